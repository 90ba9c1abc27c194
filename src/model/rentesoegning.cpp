// The key-value solving of every loan and lease (CBeregning): the payment,
// the amount and the term count from the other key values, and the rate
// searches — the plain one of SoegTerminsrente and the one around a first
// row of its own.

#include <array>
#include <cmath>
#include <limits>

#include "model/rentesoegning.h"
#include "model/rodsoegning.h"

namespace {

// The rate search is a secant search on a polynomial of degree n, started
// at 10 % and 15 % per term. Over 20 000 random loans (1..1200 terms of
// every frequency, 0.1..150 % a year, amounts 1 000..1e8, both payment
// kinds, the payment solved from the rate) the secants that reach the cents
// test did so within 8 passes for most and within 256 for all but 8 in
// 14 000; those 8 wandered for up to 6 871 passes first. 300 passes keep
// nearly every one that settles and leave the rest to the bracketing search
// below, so that one search of 1 200 terms ends within a few milliseconds.
// Where the secant gives up early: in arrears with many terms or high rates
// the value at 15 % is so far above the one at 10 % that the new point falls
// below 0, is lifted to 0, and the next pair is (0, 0) with the slope 0/0.
constexpr int MAKS_GENNEMLOEB_RENTE = 300;

// The damped search around a first row of its own (an annuity loan's
// irregular first term, a lease's first payment). Over random contracts
// (1..600 terms of every frequency, rates up to 30 % per rate period, the
// first term up to 300 days after or 100 before the start, both payment
// kinds) those that converge did so within 4786 passes, most within 30.
// The others repeat a cycle of three or more values that the two-value
// rule does not catch (the nested search stops anywhere within its cents
// test, so the values jitter); they are caught by the repeat check below.
// 10000 passes cover the slow ones with a margin and stop the rest.
constexpr int MAKS_GENNEMLOEB_SKAEV = 10000;
// How many earlier rates the repeat check remembers.
constexpr size_t SKAEV_HUKOMMELSE = 64;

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

// Where the secant gives up, the rate is searched in a bracket: from 0
// upward to RENTE_GRAENSE per term until the end value F(r) − target changes
// sign, then narrowed on the secant's own cents test. In arrears the end
// debt rises with the rate and is at most 0 at the rate 0 when the payments
// add up to the amount, so a rate exists unless the end debt stays below the
// target up to the bound; prepaid the amount repaid falls with the rate
// likewise. Where no double meets the cents test (the end debt jumps by more
// than an øre between adjacent rates) the bracket's last two doubles are the
// answer. None when F has no sign change up to the bound or is not a number.
// Prepaid, the interest is charged in advance on the debt after the
// payment: at 100 % per term it would take the whole of it, so the bracket
// ends just below that rate.
constexpr double RENTE_GRAENSE = 10;   // 1 000 % per term
constexpr double RENTE_GRAENSE_FORUD = 1 - 0x1p-20;
constexpr double RENTE_SKRIDT = 0.01;

bool ForMangeTerminer(const CBeregning& m) { return m.m_nAntalTerminer > MAKS_TERMINER; }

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
    auto F = [&](double r) { return m.m_bForud ? Opsparing(m, P, r) : Restgaeld(m, P, r) - S; };
    const double dMaal = m.m_bForud ? Afrund(A) : 0;

    // The secant on the pair (a, b); each point's value is kept, so a pass
    // evaluates F once, at its new point.
    double a = 0.1, b = 0.15;
    double fa = F(a), fb = F(b);
    while (svar.m_nSekantGennemloeb < MAKS_GENNEMLOEB_RENTE) {
        ++svar.m_nSekantGennemloeb;
        const double s = (fb - fa) / (b - a);
        if (s == 0 || !std::isfinite(s)) break;
        const double k = fa - s * a;
        double t = m.m_bForud ? (A - k) / s : -k / s;
        if (!std::isfinite(t)) break;
        if (t < 0) t = 0;
        const double ft = F(t);

        // Keep the pair ordered and drop the point farther from t; a tie
        // drops a.
        if (std::fabs(t - b) > std::fabs(t - a)) {
            if (a < t) {
                b = t;
                fb = ft;
            } else {
                b = a;
                fb = fa;
                a = t;
                fa = ft;
            }
        } else if (b > t) {
            a = t;
            fa = ft;
        } else {
            a = b;
            fa = fb;
            b = t;
            fb = ft;
        }
        if (Afrund(ft) == dMaal) {
            svar.m_bFundet = true;
            svar.m_dTerminsrente = t;
            return svar;
        }
    }

    svar.m_bInterval = true;
    double dSidste = 0;
    const CRod rod = SoegRodOpad(
        [&](double r) {
            dSidste = F(r);
            return dSidste - dMaal;
        },
        0, RENTE_SKRIDT, m.m_bForud ? RENTE_GRAENSE_FORUD : RENTE_GRAENSE,
        [&](double, double) { return Afrund(dSidste) == dMaal; });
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
    // The interest of row 0's span on an amount at the current test rate.
    auto Rente = [&](double dBeloeb) {
        return bSkaev ? RenteForPeriode(dtFra, dtTil, dBeloeb, m_dTerminsrente)
                      : RenteMedRenteforloeb(dtFra, dtTil, dBeloeb);
    };
    // The debt after row 0 at the rate m_dRentesats; prepaid, row 0's
    // payment already includes its interest in advance.
    auto GaeldEfterRaekke0 = [&] {
        SaetTerminsrente(m_dRentesats);
        if (m_bForud) {
            const double f = Rente(100000) * 0.00001;
            return (FP - A0) / (f - 1);
        }
        return A0 - (FP - Rente(A0));
    };

    // The damped search: true when it settles, with the rate in
    // m_dRentesats.
    auto Daempet = [&] {
        m_dRentesats = 0;
        double M1 = -1, M2 = -1, u = 0;
        std::array<double, SKAEV_HUKOMMELSE> arrTidligere;
        arrTidligere.fill(std::numeric_limits<double>::quiet_NaN());
        int nGennemloeb = 0;
        for (;;) {
            if (++nGennemloeb > MAKS_GENNEMLOEB_SKAEV) return false;
            const double r0 = m_dRentesats;
            m_dBeloeb = GaeldEfterRaekke0();
            // The payments after row 0: all n terms after an irregular row
            // 0, the other n − 1 when row 0 is the first regular term. Only
            // when their plain sum exceeds the debt left is there a rate to
            // search for; otherwise the rate is lowered. (Counting n − 1
            // after an irregular row too would stop a short loan at the rate
            // 0 at once.)
            const double dEfter = bSkaev ? static_cast<double>(n) : static_cast<double>(n) - 1;
            if (dEfter * P > m_dBeloeb - S) {
                if (!bSkaev && n > std::numeric_limits<int>::min()) m_nAntalTerminer = n - 1;
                bool bFundet = BeregnRentesats();
                m_nAntalTerminer = n;
                if (!bFundet) return false;
            } else {
                m_dRentesats = m_dRentesats * 0.5;
            }
            m_dRentesats = (r0 + m_dRentesats) / 2;
            // Two values that keep swapping places: end at their midpoint.
            if (M1 == r0 && M2 == m_dRentesats) {
                m_dRentesats = (r0 + m_dRentesats) / 2;
                u = m_dRentesats;
            } else {
                u = r0;
            }
            M2 = u;
            M1 = m_dRentesats;
            if (!std::isfinite(m_dRentesats) || !std::isfinite(m_dBeloeb)) return false;
            if (std::fabs(m_dRentesats - u) <= 0.0000001) return true;
            // The same rate again means the same passes again, for ever.
            for (double r : arrTidligere)
                if (r == m_dRentesats) return false;
            arrTidligere[nGennemloeb % SKAEV_HUKOMMELSE] = m_dRentesats;
        }
    };
    const bool bDaempet = Daempet();
    m_dBeloeb = A0;
    m_nAntalTerminer = n;
    if (bDaempet) return Udfald::beregnet;

    // Where it does not settle: the rate itself in a bracket, on the end
    // value of the whole schedule, row 0 paying FP and the later rows P, and
    // on the nested search's cents test. The end value rises with the rate:
    // in arrears the debt left less S, prepaid the debt after row 0 less
    // what the later payments repay.
    const int nEfter = bSkaev ? n : n - 1;
    double dVenstre = 0, dHoejre = 0;
    auto Slutvaerdi = [&](double R) {
        m_dRentesats = R;
        const double D1 = GaeldEfterRaekke0();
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
    // The bounds and step are per term; the rate is per rate period.
    SaetTerminsrente(1);
    const double dPrTerminsrente = 1 / m_dTerminsrente;
    const CRod rod = SoegRodOpad(Slutvaerdi, 0, RENTE_SKRIDT * dPrTerminsrente,
                                 (m_bForud ? RENTE_GRAENSE_FORUD : RENTE_GRAENSE) * dPrTerminsrente,
                                 [&](double, double) { return Afrund(dVenstre) == Afrund(dHoejre); });
    if (!rod.HarRod() || !std::isfinite(dPrTerminsrente)) return Udfald::ikkeFundet;
    m_dRentesats = rod.m_dX;
    return Udfald::beregnet;
}
