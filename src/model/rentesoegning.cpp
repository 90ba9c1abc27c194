// The key-value solving of every loan and lease (CBeregning): the payment,
// the amount and the term count from the other key values, and the rate
// searches — the plain one of SoegTerminsrente and the one around a first
// row of its own.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "model/rentesoegning.h"
#include "model/rodsoegning.h"

namespace {

// Prepaid accumulation: what n payments x made in advance repay when S is
// left at the end.
double Opsparing(const CBeregning& m, double x, double r)
{
    double v = m.m_dRestvaerdi;
    for (int k = 0; k < m.m_nAntalTerminer; ++k) v = v + (x - v * r);
    return v;
}

// Arrears run-down: the debt left after n payments x in arrears.
double Restgaeld(const CBeregning& m, double x, double r)
{
    double v = m.m_dBeloeb;
    for (int k = 0; k < m.m_nAntalTerminer; ++k) v = v - (x - v * r);
    return v;
}

// The rate is searched from 0 up to RENTE_GRAENSE per term. Prepaid, the
// interest is charged in advance on the debt after the payment: at 100 % per
// term it would take the whole of it, so the search ends just below that
// rate.
constexpr double RENTE_GRAENSE = 10;   // 1 000 % per term
constexpr double RENTE_GRAENSE_FORUD = 1 - 0x1p-20;
constexpr double RENTE_SKRIDT = 0.01;

bool ForMangeTerminer(const CBeregning& m) { return m.m_nAntalTerminer > MAKS_TERMINER; }

// A value of the function whose root is searched, and its slope.
struct CHaeldning {
    double f;
    double df;
};

// Newton's method kept inside a bracket. The function rises through its root
// (f(lo) < 0 < f(hi)); every evaluation narrows the bracket to the side the
// root is on. A step that would leave the bracket, or that is not at most
// half the step before the last, halves the bracket instead, so that a poor
// start costs no more than halving. It ends where a step moves the point by
// no more than a few units in its last place, or where the bracket is two
// adjacent doubles: the root to the precision of a double. A value that is
// not a finite number counts as above the root (an overflow at a high rate).
// m_bFundet false only at the pass bound.
struct CNewtonSvar {
    bool m_bFundet = false;
    double m_dX = 0;
    int m_nSkridt = 0;
};

constexpr int MAKS_NEWTON_SKRIDT = 200;

template <class F>
CNewtonSvar NewtonIInterval(const F& fdf, double lo, double hi, double x)
{
    CNewtonSvar svar;
    if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
    double dSkridt = hi - lo, dForrige = dSkridt;
    while (svar.m_nSkridt < MAKS_NEWTON_SKRIDT) {
        ++svar.m_nSkridt;
        const CHaeldning v = fdf(x);
        const bool bEndelig = std::isfinite(v.f);
        if (v.f == 0) {
            svar.m_bFundet = true;
            svar.m_dX = x;
            return svar;
        }
        if (bEndelig && v.f < 0) lo = x;
        else hi = x;
        const double xNewton = bEndelig && std::isfinite(v.df) && v.df != 0 ? x - v.f / v.df : lo - 1;
        double xNy;
        if (!(xNewton > lo && xNewton < hi) || std::fabs(2 * v.f) > std::fabs(dForrige * v.df)) {
            xNy = lo + (hi - lo) / 2;
        } else {
            xNy = xNewton;
        }
        dForrige = dSkridt;
        dSkridt = xNy - x;
        if (std::fabs(dSkridt) <= 4 * DBL_EPSILON * std::fabs(x) || !(xNy > lo && xNy < hi)) {
            svar.m_bFundet = true;
            svar.m_dX = std::clamp(xNy, lo, hi);
            return svar;
        }
        x = xNy;
    }
    svar.m_dX = x;
    return svar;
}

// The root near x, where x is already close (a root of nearly the same
// function): a bracket from x outward, the step doubling, within [lo, hi];
// then Newton inside it. Where the function is noise at the scale of a
// double (a debt that moves by more than an øre from one double to the
// next) that costs a few halvings, not those of the whole range.
template <class F>
CNewtonSvar NewtonNaer(const F& fdf, double lo, double hi, double x, double dFoersteSkridt = 0)
{
    CNewtonSvar svar;
    auto Under = [](const CHaeldning& v) { return std::isfinite(v.f) && v.f < 0; };
    const CHaeldning v = fdf(x);
    svar.m_nSkridt = 1;
    if (v.f == 0) {
        svar.m_bFundet = true;
        svar.m_dX = x;
        return svar;
    }
    const bool bUnder = Under(v);
    // The first step outward is twice Newton's step from x, so that one
    // more value usually closes the bracket; at least a few units in the
    // last place.
    double a = x, d = dFoersteSkridt > 0 ? dFoersteSkridt : 8 * DBL_EPSILON * std::max(std::fabs(x), DBL_MIN);
    if (std::isfinite(v.f) && std::isfinite(v.df) && v.df != 0) d = std::max(d, 2 * std::fabs(v.f / v.df));
    for (;;) {
        const double b = bUnder ? std::min(x + d, hi) : std::max(x - d, lo);
        if (b == a) return svar;
        ++svar.m_nSkridt;
        const CHaeldning w = fdf(b);
        if (w.f == 0) {
            svar.m_bFundet = true;
            svar.m_dX = b;
            return svar;
        }
        if (Under(w) != bUnder) {
            const CNewtonSvar indre = NewtonIInterval(fdf, std::min(a, b), std::max(a, b), a + (b - a) / 2);
            svar.m_bFundet = indre.m_bFundet;
            svar.m_dX = indre.m_dX;
            svar.m_nSkridt += indre.m_nSkridt;
            return svar;
        }
        if (svar.m_nSkridt > MAKS_NEWTON_SKRIDT) return svar;
        a = b;
        d *= 2;
    }
}

// The sums of regular terms at one period rate r, in closed form with their
// slopes in r. In arrears a payment P at the end of each of n terms is worth
// P·a(r) now, a(r) = (1 − (1 + r)^−n) / r; what is left after them, S, is
// worth S·(1 + r)^−n. Prepaid the payments repay P·b(r) + S·(1 − r)^n of the
// debt, b(r) = (1 − (1 − r)^n) / r: the interest in advance is charged on the
// debt after each payment. Near r = 0 the slopes come from their series,
// where the closed form would subtract nearly equal numbers.
struct CAnnuitetsled {
    double dSum, dSumHaeldning;    // a(r) or b(r) and its slope
    double dRest, dRestHaeldning;  // (1 + r)^−n or (1 − r)^n and its slope
};

CAnnuitetsled Annuitetsled(int n, double r, bool bForud)
{
    const double N = n;
    const double L = bForud ? std::log1p(-r) : -std::log1p(r);
    const double dRest = std::exp(N * L);
    CAnnuitetsled a{};
    a.dRest = dRest;
    if (bForud) {
        a.dRestHaeldning = -N * dRest / (1 - r);
        if (std::fabs(r) * N < 1e-4) {
            a.dSum = N - r * N * (N - 1) / 2;
            a.dSumHaeldning = -N * (N - 1) / 2 + r * (N - 1) * N * (N + 1) / 3;
        } else {
            a.dSum = -std::expm1(N * L) / r;
            a.dSumHaeldning = (N * dRest / (1 - r) - a.dSum) / r;
        }
    } else {
        a.dRestHaeldning = -N * dRest / (1 + r);
        if (std::fabs(r) * N < 1e-4) {
            a.dSum = N - r * N * (N + 1) / 2;
            a.dSumHaeldning = -N * (N + 1) / 2 + r * N * (N + 1) * (N + 2) / 3;
        } else {
            a.dSum = -std::expm1(N * L) / r;
            a.dSumHaeldning = (N * dRest / (1 + r) - a.dSum) / r;
        }
    }
    return a;
}

// The debt D at the start of n regular terms less what their payments P and
// the end value S are worth, at the period rate r: rises through 0 at the
// rate that repays D. dD is the slope of D in r.
CHaeldning RegulaerRest(double D, double dD, double P, double S, int n, double r, bool bForud)
{
    const CAnnuitetsled a = Annuitetsled(n, r, bForud);
    return {D - P * a.dSum - S * a.dRest, dD - P * a.dSumHaeldning - S * a.dRestHaeldning};
}

// The same row by row as the schedule runs, the slope carried along in the
// same loop: in arrears the debt left after n payments less S, prepaid D
// less what the payments repay.
CHaeldning RegulaerRestRaekkevis(double D, double dD, double P, double S, int n, double r, bool bForud)
{
    if (bForud) {
        double v = S, dv = 0;
        for (int k = 0; k < n; ++k) {
            dv = dv - (dv * r + v);
            v = v + (P - v * r);
        }
        return {D - v, dD - dv};
    }
    double v = D, dv = dD;
    for (int k = 0; k < n; ++k) {
        dv = dv + (dv * r + v);
        v = v - (P - v * r);
    }
    return {v - S, dv};
}

} // namespace

bool CBeregning::BeregnYdelse()
{
    if (ForMangeTerminer(*this)) return false;
    SaetTerminsrente(m_dRentesats);
    const double i = m_dTerminsrente, A = m_dBeloeb, S = m_dRestvaerdi;
    double P;
    if (m_bForud) {
        // G is linear in the payment: interpolate the payment that repays A.
        double u0 = Opsparing(*this, 0, i), u1 = Opsparing(*this, A, i);
        P = Afrund(A * (A - u0) / (u1 - u0));
    } else if (S != 0) {
        double a = Restgaeld(*this, 0, i), b = Restgaeld(*this, A, i);
        P = Afrund((a - S) / (a - b) * A);
    } else {
        double q = std::pow(1 + i, m_nAntalTerminer);
        P = Afrund(q * A * i / (q - 1));
    }
    if (!std::isfinite(P)) return false;
    m_dYdelse = P;
    return true;
}

bool CBeregning::BeregnHovedstol()
{
    if (ForMangeTerminer(*this)) return false;
    SaetTerminsrente(m_dRentesats);
    const double i = m_dTerminsrente, P = m_dYdelse;
    double A;
    if (m_bForud) {
        A = Afrund(Opsparing(*this, P, i));
    } else if (m_dRestvaerdi != 0) {
        // Discounted back from the residual value; left unrounded.
        A = m_dRestvaerdi;
        for (int k = 0; k < m_nAntalTerminer; ++k) A = (A + P) / (1 + i);
    } else {
        double q = std::pow(1 + i, m_nAntalTerminer);
        A = Afrund(P / (q * i / (q - 1)));
    }
    if (!std::isfinite(A)) return false;
    m_dBeloeb = A;
    return true;
}

bool CBeregning::BeregnAntalTerminer()
{
    SaetTerminsrente(m_dRentesats);
    const double i = m_dTerminsrente, A = m_dBeloeb, P = m_dYdelse, S = m_dRestvaerdi;
    // A count past MAKS_TERMINER is no usable schedule; it also ends the
    // loop when the debt falls by less than a double can show.
    int nAntal;
    if (m_bForud) {
        double v = S != 0 ? S : P;
        nAntal = S != 0 ? 0 : 1;
        // What the payments repay creeps towards P / i: when that is no more
        // than the amount (the payment no more than the interest on it) the
        // debt never falls and no count repays it.
        if (v < A && P <= A * i) {
            m_nAntalTerminer = -1;
            return true;
        }
        while (v < A) {
            double d = P - v * i;
            v = v + d;
            if (d <= 0) {
                m_nAntalTerminer = -1;
                return true;
            }
            if (!(d > 0) || ++nAntal > MAKS_TERMINER) return false;
        }
        if (std::isnan(v)) return false;
    } else {
        double v = A;
        nAntal = 1;
        if (v <= S) {
            m_nAntalTerminer = 0;
            return true;
        }
        do {
            double d = P - v * i;
            v = v - d;
            if (d <= 0) {
                m_nAntalTerminer = -1;
                return true;
            }
            if (!(d > 0) || ++nAntal > MAKS_TERMINER + 1) return false;
        } while (!(v <= S));
        nAntal -= 1;
    }
    m_nAntalTerminer = nAntal;
    return true;
}

CTerminsrentesoegning SoegTerminsrente(const CBeregning& m)
{
    CTerminsrentesoegning svar;
    const double A = m.m_dBeloeb, P = m.m_dYdelse, S = m.m_dRestvaerdi;
    const int n = m.m_nAntalTerminer;
    const bool bForud = m.m_bForud;
    auto F = [&](double r) { return bForud ? Opsparing(m, P, r) : Restgaeld(m, P, r) - S; };
    const double dMaal = bForud ? Afrund(A) : 0;
    auto Centtest = [&](double r) { return Afrund(F(r)) == dMaal; };
    const double dGraense = bForud ? RENTE_GRAENSE_FORUD : RENTE_GRAENSE;
    auto Fundet = [&](double r) {
        svar.m_bFundet = true;
        svar.m_dTerminsrente = r;
        return svar;
    };

    // The amount less what the payments and the end value are worth rises
    // with the rate for any loan or lease (a positive payment and end
    // value): one root, found by Newton's method on the closed form from the
    // step at the rate 0, where the simple-interest estimate lies.
    auto H = [&](double r) { return RegulaerRest(A, 0, P, S, n, r, bForud); };
    const CHaeldning h0 = H(0), hGraense = H(dGraense);
    if (n > 0 && std::isfinite(h0.f) && h0.f >= 0) {
        // No rate above 0 makes the payments worth less: the rate 0 where
        // it passes the cents test (the payments add up to the amount).
        if (Centtest(0)) return Fundet(0);
    } else if (n > 0 && h0.f < 0 && hGraense.f > 0) {
        double x0 = h0.df > 0 ? -h0.f / h0.df : dGraense / 2, dHoejre = dGraense;
        // The payments are worth less than P / r, so the rate P / A is above
        // the root when there is no end value. With many terms the root lies
        // close below it, and Newton's step from there (the function is
        // concave) lands just below the root: a start with a narrow bracket,
        // where the step from 0 would have to double its way up.
        int nSkridt = 0;
        if (S == 0 && P > 0 && A > 0 && P / A < dGraense) {
            const CHaeldning hP = H(P / A);
            ++nSkridt;
            if (hP.f > 0) {
                dHoejre = P / A;
                if (hP.df > 0 && P / A - hP.f / hP.df > x0) x0 = P / A - hP.f / hP.df;
            }
        }
        const CNewtonSvar lukket = NewtonIInterval(H, 0, dHoejre, x0);
        svar.m_nNewtonSkridt = nSkridt + lukket.m_nSkridt;
        // The answer passes the cents test on the rows as the schedule runs
        // them.
        if (lukket.m_bFundet && Centtest(lukket.m_dX)) return Fundet(lukket.m_dX);
        // Where the closed form and the rows differ by more than an øre (an
        // amount so large that an øre is below a double's precision, a debt
        // that moves by more than an øre from one double to the next): the
        // root of the rows themselves, the slope carried along the same loop.
        // It is the best a double can do also where no double passes the
        // cents test.
        svar.m_bRaekkevis = true;
        const CNewtonSvar raekkevis =
            NewtonNaer([&](double r) { return RegulaerRestRaekkevis(A, 0, P, S, n, r, bForud); }, 0, dGraense,
                       lukket.m_bFundet ? lukket.m_dX : x0);
        svar.m_nNewtonSkridt += raekkevis.m_nSkridt;
        if (raekkevis.m_bFundet) return Fundet(raekkevis.m_dX);
    } else if (n > 0 && bForud && std::isfinite(hGraense.f) && hGraense.f <= 0 && P > A && A > 0) {
        // Prepaid, a first payment above the amount repays it only at a rate
        // above 100 % per term, where the interest in advance exceeds the
        // debt it is charged on. There the payments repay about P / r, and
        // the closed form's powers of a negative 1 − r are not taken: Newton
        // on the rows from r = P / A, bracketed by steps outward, up to the
        // bound in arrears.
        svar.m_bRaekkevis = true;
        const double x0 = std::clamp(P / A, 1 + 0x1p-20, RENTE_GRAENSE / 2);
        const CNewtonSvar over = NewtonNaer(
            [&](double r) { return RegulaerRestRaekkevis(A, 0, P, S, n, r, bForud); }, 1, RENTE_GRAENSE, x0, 1e-3);
        svar.m_nNewtonSkridt = over.m_nSkridt;
        if (over.m_bFundet && Centtest(over.m_dX)) return Fundet(over.m_dX);
    }

    // Where neither holds (a payment or end value below 0, no sign change up
    // to the bound, a value that is not a number): the bracketing search
    // from 0 upward on the rows and the cents test.
    svar.m_bInterval = true;
    double dSidste = 0;
    const CRod rod = SoegRodOpad(
        [&](double r) {
            dSidste = F(r);
            return dSidste - dMaal;
        },
        0, RENTE_SKRIDT, dGraense, [&](double, double) { return Afrund(dSidste) == dMaal; });
    svar.m_nIntervalGennemloeb = rod.m_nGennemloeb;
    svar.m_bFundet = rod.HarRod();
    svar.m_dTerminsrente = rod.m_dX;
    return svar;
}

bool CBeregning::BeregnRentesats()
{
    if (ForMangeTerminer(*this)) return false;
    const CTerminsrentesoegning svar = SoegTerminsrente(*this);
    if (!svar.m_bFundet) return false;
    RentesatsFraTerminsrente(svar.m_dTerminsrente * 100);
    double R = m_dTerminsrente * 100;
    if (!std::isfinite(R)) return false;
    m_dRentesats = R;
    return true;
}

Udfald CBeregning::SoegRenteEfterFoersteRaekke(CDato dtFra, CDato dtTil, bool bSkaev, double dFoersteYdelse)
{
    const double P = m_dYdelse, S = m_dRestvaerdi, FP = dFoersteYdelse;
    const double A0 = m_dBeloeb;
    const int n = m_nAntalTerminer;
    // The rows after row 0: all n terms after an irregular row 0, the other
    // n − 1 when row 0 is the first regular term.
    const int nEfter = bSkaev ? n : n - 1;
    // The interest of row 0's span on an amount at the current test rate.
    auto Rente = [&](double dBeloeb) {
        return bSkaev ? RenteForPeriode(dtFra, dtTil, dBeloeb, m_dTerminsrente)
                      : RenteMedRenteforloeb(dtFra, dtTil, dBeloeb);
    };
    // The debt after row 0 at the rate R; prepaid, row 0's payment already
    // includes its interest in advance.
    auto GaeldEfterRaekke0 = [&](double R) {
        m_dRentesats = R;
        SaetTerminsrente(R);
        if (m_bForud) {
            const double f = Rente(100000) * 0.00001;
            return (FP - A0) / (f - 1);
        }
        return A0 - (FP - Rente(A0));
    };

    // The bounds are per term; the rate is per rate period, the period rate
    // c·R.
    SaetTerminsrente(1);
    const double c = m_dTerminsrente;
    const double dGraense = (m_bForud ? RENTE_GRAENSE_FORUD : RENTE_GRAENSE) / c;

    // The debt after row 0 less what the later payments and the end value
    // are worth: rises through 0 at the rate of the whole schedule. Prepaid,
    // the debt after row 0 is (A0 − FP) / (1 − g), g row 0's interest in
    // advance per krone, and it is compared times 1 − g: the same root, but
    // no pole where g reaches 1 (beyond it the value stays above 0). The
    // slope of row 0's interest, which runs by calendar fractions and the
    // rate list, by a central difference; the later rows' in closed form
    // (bLukket) or carried along their loop.
    auto Foersterente = [&](double R, double dBeloeb) {
        m_dRentesats = R;
        SaetTerminsrente(R);
        return Rente(dBeloeb);
    };
    auto Rest = [&](double R, bool bLukket) -> CHaeldning {
        const double h = 1e-6 * std::max(1.0, std::fabs(R));
        const double X = m_bForud ? 100000 : A0;
        const double dI = (Foersterente(R + h, X) - Foersterente(R - h, X)) / (2 * h);
        const double I = Foersterente(R, X);
        const double i = m_dTerminsrente;
        if (m_bForud) {
            const double g = I * 0.00001, dg = dI * 0.00001;
            const CHaeldning v = bLukket ? RegulaerRest(0, 0, P, S, nEfter, i, true)
                                         : RegulaerRestRaekkevis(0, 0, P, S, nEfter, i, true);
            const double G = -v.f, dG = -v.df * c;
            return {(A0 - FP) - (1 - g) * G, dg * G - (1 - g) * dG};
        }
        const CHaeldning v = bLukket ? RegulaerRest(A0 - (FP - I), dI / c, P, S, nEfter, i, false)
                                     : RegulaerRestRaekkevis(A0 - (FP - I), dI / c, P, S, nEfter, i, false);
        return {v.f, v.df * c};
    };
    // The cents test on the rows as the schedule runs them: in arrears the
    // debt left is S to the øre, prepaid the debt after row 0 is what the
    // later payments repay to the øre.
    double dVenstre = 0, dHoejre = 0;
    auto Slutvaerdi = [&](double R) {
        const double D1 = GaeldEfterRaekke0(R);
        SaetTerminsrente(R);
        const double i = m_dTerminsrente;
        if (m_bForud) {
            double v = S;
            for (int k = 0; k < nEfter; ++k) v = v + (P - v * i);
            dVenstre = D1;
            dHoejre = v;
        } else {
            double v = D1;
            for (int k = 0; k < nEfter; ++k) v = v - (P - v * i);
            dVenstre = v - S;
            dHoejre = 0;
        }
        return dVenstre - dHoejre;
    };
    auto Centtest = [&](double R) {
        Slutvaerdi(R);
        return Afrund(dVenstre) == Afrund(dHoejre);
    };
    auto Fundet = [&](double R) {
        m_dRentesats = R;
        return Udfald::beregnet;
    };

    if (nEfter >= 0 && std::isfinite(c) && c > 0) {
        const CHaeldning h0 = Rest(0, true);
        // The later payments add up to no more than the debt left at the
        // rate 0: no rate above 0 repays it, and the rate is 0.
        if (std::isfinite(h0.f) && h0.f >= 0) return Fundet(0);
        const CHaeldning hGraense = Rest(dGraense, true);
        if (h0.f < 0 && hGraense.f > 0) {
            const double x0 = h0.df > 0 ? -h0.f / h0.df : dGraense / 2;
            const CNewtonSvar lukket = NewtonIInterval([&](double R) { return Rest(R, true); }, 0, dGraense, x0);
            if (lukket.m_bFundet && Centtest(lukket.m_dX)) return Fundet(lukket.m_dX);
            const CNewtonSvar raekkevis = NewtonNaer([&](double R) { return Rest(R, false); }, 0, dGraense,
                                                     lukket.m_bFundet ? lukket.m_dX : x0);
            if (raekkevis.m_bFundet) return Fundet(raekkevis.m_dX);
        }
    }

    // Prepaid, the rate may lie above 100 % per term, where the interest in
    // advance exceeds the debt it is charged on and the powers of 1 − i are
    // negative: the bracketing search on the rows from there to the bound
    // in arrears, the answer only where it passes the cents test.
    if (m_bForud && nEfter >= 0 && std::isfinite(c) && c > 0) {
        const CRod over = SoegRodOpad([&](double R) { return Rest(R, false).f; }, 1 / c, RENTE_SKRIDT / c,
                                      RENTE_GRAENSE / c,
                                      [&](double R, double) { return Centtest(R); });
        if (over.HarRod() && Centtest(over.m_dX)) return Fundet(over.m_dX);
    }

    // Where that does not hold (a negative payment or end value, no sign
    // change up to the bound, a value that is not a number): the bracketing
    // search from 0 upward on the rows and the cents test.
    const CRod rod = SoegRodOpad(Slutvaerdi, 0, RENTE_SKRIDT / c, dGraense,
                                 [&](double, double) { return Afrund(dVenstre) == Afrund(dHoejre); });
    if (!rod.HarRod() || !std::isfinite(c)) return Udfald::ikkeFundet;
    return Fundet(rod.m_dX);
}
