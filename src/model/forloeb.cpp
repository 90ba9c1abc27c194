// The schedule engine for loans with a fixed payment per term: generating,
// recalculating, extending, re-fitting and levelling a schedule.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/beregning.h"
#include "model/forloebsdel.h"

using forloebsdel::AntalSkaeve;
using forloebsdel::SaetDatoer;

namespace {

// Interest, principal and remaining debt of a regular row paying P on a debt
// D. Prepaid terms are paid at the start, so the term's interest is charged
// on the debt left after the payment: D' = D − P + g·D' gives
// D' = (P − D) / (g − 1).
void AfdragsfriSkridt(CBeregning& m, CTermin& t, double D);

void RaekkeSkridt(CBeregning& m, CTermin& t, double P, double D)
{
    if (!m.m_arrHaendelser.empty() && haendelser::ErAfdragsfri(m, t)) return AfdragsfriSkridt(m, t, D);
    if (m.m_bForud) {
        // A row at one rate asks the rate list once for both its factor and
        // its interest, with RenteMedRenteforloeb's own arithmetic.
        const std::optional<double> dSats = m.EnSats(t.m_dtFra, t.m_dtTil);
        if (dSats) m.SaetTerminsrente(*dSats);
        const double g = (dSats ? 100000 * m.m_dTerminsrente : m.RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, 100000))
                         * 0.00001;
        m.m_dTerminsrente = g;
        const double dNy = (P - D) / (g - 1);
        t.m_dRestgaeld = dNy;
        t.m_dAfdrag = D - dNy;
        if (dSats) m.SaetTerminsrente(*dSats);
        t.m_dRente = dSats ? dNy * m.m_dTerminsrente : m.RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, dNy);
    } else {
        t.m_dRente = m.RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, D);
        t.m_dAfdrag = P - t.m_dRente;
        t.m_dRestgaeld = D - t.m_dAfdrag;
    }
}

// A row of an interest-only span repays only its extra repayment X; the
// rest of the debt stays. Prepaid, the interest is charged on the debt after
// the payment, as on any prepaid row.
void AfdragsfriSkridt(CBeregning& m, CTermin& t, double D)
{
    const double X = haendelser::EkstraAfdrag(m, t);
    const double dEfter = D - X;
    t.m_dRente = m.RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, m.m_bForud ? dEfter : D);
    t.m_dAfdrag = X;
    t.m_dRestgaeld = dEfter;
    t.m_dYdelse = t.m_dRente + X;
}

// The prepaid irregular first row paying Q: interest by calendar fractions
// of the row's span, at the starting rate.
void SkaevForudSkridt(CBeregning& m, CTermin& t, double Q)
{
    m.SaetTerminsrente(m.m_dRentesats);
    const double g = m.RenteForPeriode(t.m_dtFra, t.m_dtTil, 100000, m.m_dTerminsrente) * 0.00001;
    m.m_dTerminsrente = g;
    const double dNy = (Q - m.m_dBeloeb) / (g - 1);
    t.m_dRestgaeld = dNy;
    m.SaetTerminsrente(m.m_dRentesats);
    t.m_dRente = m.RenteForPeriode(t.m_dtFra, t.m_dtTil, dNy, m.m_dTerminsrente);
    t.m_dAfdrag = Q - t.m_dRente;
}

} // namespace

bool CBeregning::DanAnnuitetsforloeb()
{
    if (m_nAntalTerminer > MAKS_TERMINER || !m_dtStart.ErGyldig() || !m_dtFoersteTermin.ErGyldig())
        return false;
    SaetTerminsrente(m_dRentesats);
    const int nMaaneder = MaanederForKode(m_nTermin);
    const double L = m_dBeloeb;
    const double Y = m_dYdelse;

    // Built aside and swapped in, so that a failure leaves the old schedule.
    std::vector<CTermin> arr;
    arr.reserve(static_cast<size_t>(std::max(m_nAntalTerminer, 0)) + 1);

    const bool bSkaev = m_dtFoersteTermin > m_dtStart;
    if (bSkaev) {
        CTermin t;
        t.m_bSkaev = true;
        t.m_dtFra = m_dtStart;
        t.m_dtTil = m_dtFoersteTermin - 1;
        const double T = Terminsfaktor(t.m_dtFra, t.m_dtTil, 1.0);
        if (m_bForud) {
            SkaevForudSkridt(*this, t, T * Y);
            t.m_dAfdrag = T * Y - t.m_dRente;
        } else {
            SaetTerminsrente(m_dRentesats);
            t.m_dRente = RenteForPeriode(t.m_dtFra, t.m_dtTil, L, m_dTerminsrente);
            // The row pays its share of the payment, T payments for a span
            // of T terms, and its interest out of that, as a prepaid one does.
            t.m_dAfdrag = T * Y - t.m_dRente;
            t.m_dRestgaeld = L - t.m_dAfdrag;
        }
        t.m_dBidrag = 0;
        t.m_dGebyr = m_dStartgebyr;
        t.m_strInformation = forloebsdel::INFORMATION_SKAEV;
        t.m_dYdelse = Y;
        JusterTermin(t);
        if (!forloebsdel::ErAfviklingEndelig(t)) return false;
        arr.push_back(std::move(t));
    }

    for (int i = 0; i < m_nAntalTerminer; ++i) {
        // Made in its place: the room was reserved, so the row before stays put.
        const CTermin* pForrige = arr.empty() ? nullptr : &arr.back();
        CTermin& t = arr.emplace_back();
        if (!SaetDatoer(t, pForrige, m_dtFoersteTermin, nMaaneder)) return false;
        // An extra repayment is paid on top of the row's payment.
        RaekkeSkridt(*this, t, Y + haendelser::EkstraAfdrag(*this, t), pForrige ? pForrige->m_dRestgaeld : L);
        t.m_dGebyr = forloebsdel::GebyrForRaekke(*this, i, bSkaev);
        t.m_dYdelse = Y;
        JusterTermin(t);
        if (!forloebsdel::ErAfviklingEndelig(t)) return false;
    }

    m_arrTerminer.swap(arr);
    UdlignSidsteTermin();
    if (!m_arrHaendelser.empty()) return TilpasTilHaendelser();
    return true;
}

void CBeregning::GenberegnFra(int k)
{
    const int nRaekker = static_cast<int>(m_arrTerminer.size());
    if (k < 0 || k >= nRaekker) return;
    SaetTerminsrente(m_dRentesats);
    const int f = AntalSkaeve(m_arrTerminer);
    // The rows a consistent schedule has; never more than there are.
    const long long nSlut = std::min<long long>(nRaekker, static_cast<long long>(f) + m_nAntalTerminer);

    int i = k;
    if (k == 0 && f == 1) {
        CTermin& t = m_arrTerminer[0];
        const double Q = t.m_dYdelse;
        if (m_bForud) {
            SkaevForudSkridt(*this, t, Q);
        } else {
            t.m_dRente = RenteForPeriode(t.m_dtFra, t.m_dtTil, m_dBeloeb, m_dTerminsrente);
            t.m_dAfdrag = Q - t.m_dRente;
            t.m_dRestgaeld = m_dBeloeb - t.m_dAfdrag;
        }
        JusterTermin(t);
        i = 1;
    }
    for (; i < nSlut; ++i) {
        CTermin& t = m_arrTerminer[i];
        const double D = i > 0 ? m_arrTerminer[i - 1].m_dRestgaeld : m_dBeloeb;
        RaekkeSkridt(*this, t, t.m_dYdelse, D);
        JusterTermin(t);
    }
    UdlignSidsteTermin();
}

bool CBeregning::UdvidForloeb(int k)
{
    if (k < 0 || m_arrTerminer.empty()) return false;
    if (static_cast<long long>(m_nAntalTerminer) + k > MAKS_TERMINER) return false;
    if (k == 0) return true;

    const int nMaaneder = MaanederForKode(m_nTermin);
    const CTermin& sidste = m_arrTerminer.back();
    const double P = sidste.m_dYdelse;
    const double G = sidste.m_dGebyr;

    std::vector<CTermin> arrNye;
    arrNye.reserve(static_cast<size_t>(k));
    const CTermin* p = &sidste;
    for (int j = 0; j < k; ++j) {
        CTermin t;
        if (!SaetDatoer(t, p, m_dtFoersteTermin, nMaaneder)) return false;
        RaekkeSkridt(*this, t, P, p->m_dRestgaeld);
        t.m_dGebyr = G;
        t.m_dYdelse = P;
        JusterTermin(t);
        if (!forloebsdel::ErAfviklingEndelig(t)) return false;
        arrNye.push_back(std::move(t));
        p = &arrNye.back();
    }
    m_arrTerminer.insert(m_arrTerminer.end(), std::make_move_iterator(arrNye.begin()),
                         std::make_move_iterator(arrNye.end()));
    m_nAntalTerminer += k;
    return true;
}

bool CBeregning::TilpasForloeb(int k)
{
    if (k < 0 || k >= static_cast<int>(m_arrTerminer.size())) return false;
    GenberegnFra(k);

    const int f = AntalSkaeve(m_arrTerminer);
    const double S = m_dRestvaerdi;
    double D = m_arrTerminer[k].m_dRestgaeld;
    double P = m_arrTerminer[k].m_dYdelse;
    // The debt must fall on every step. The start value is above any debt
    // (a fixed start value would refuse loans above it).
    double E = std::numeric_limits<double>::infinity();
    int i = D != 0 ? k + 1 : k;

    // Payments the scan gives to rows without one; put back on failure.
    std::vector<std::pair<int, double>> arrAendret;
    auto fejl = [&] {
        for (const auto& [nIndeks, dYdelse] : arrAendret) m_arrTerminer[nIndeks].m_dYdelse = dYdelse;
        return false;
    };

    const CDato dt2070(2070, 1, 1);
    while (D > S) {
        if (!(D < E)) return fejl();
        // The new last row would hold more regular terms than the bound.
        if (static_cast<long long>(i) + 1 - f > MAKS_TERMINER) return fejl();
        E = D;
        const int nRaekker = static_cast<int>(m_arrTerminer.size());
        if (i < nRaekker && m_arrTerminer[i].m_dYdelse != 0) {
            const CTermin& t = m_arrTerminer[i];
            const double Pi = t.m_dYdelse;
            if (m_bForud) {
                const double g = RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, 100000) * 0.00001;
                m_dTerminsrente = g;
                D = (Pi - D) / (g - 1);
            } else {
                D = D - (Pi - RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, D));
            }
            P = std::max(P, Pi);
        } else {
            // Past the rows: one term's interest at the rate in effect after
            // the last rate change.
            if (m_bForud) {
                const double g = RenteMedRenteforloeb(dt2070, dt2070, 100000) * 0.00001;
                m_dTerminsrente = g;
                D = (P - D) / (g - 1);
            } else {
                D = D - (P - RenteMedRenteforloeb(dt2070, dt2070, D));
            }
            if (i < nRaekker) {
                arrAendret.emplace_back(i, m_arrTerminer[i].m_dYdelse);
                m_arrTerminer[i].m_dYdelse = P;
            }
        }
        if (std::isnan(D)) return fejl();
        if (D < S + 0.01) D = S;
        if (D > S) ++i;
    }

    const int nRaekker = static_cast<int>(m_arrTerminer.size());
    if (i < nRaekker - 1) {
        m_nAntalTerminer -= nRaekker - 1 - i;
        m_arrTerminer.resize(static_cast<size_t>(i) + 1);
    }
    if (i >= nRaekker) {
        if (!UdvidForloeb(i - nRaekker + 1)) return fejl();
        // The scan counted the new rows at P, the largest payment from row k
        // on; UdvidForloeb copies the last row's, which may be a cut one.
        for (int j = nRaekker; j <= i; ++j) m_arrTerminer[j].m_dYdelse = P;
        GenberegnFra(k);
    }
    return true;
}

bool CBeregning::LigeYdelser(int k)
{
    const int nRaekker = static_cast<int>(m_arrTerminer.size());
    if (k < 0 || k >= nRaekker) return false;
    const std::vector<CTermin> arrFoer = m_arrTerminer;
    const double S = m_dRestvaerdi;
    const double D0 = k == 0 ? m_dBeloeb : m_arrTerminer[k - 1].m_dRestgaeld;
    const int c = nRaekker - k;

    auto saetYdelse = [&](double dYdelse) {
        for (int i = k; i < nRaekker; ++i) m_arrTerminer[i].m_dYdelse = dYdelse;
    };

    // With fixed rates the end debt is linear in a level payment: two
    // recalculations give the line, one interpolation the payment.
    saetYdelse(0);
    GenberegnFra(k);
    const double U = m_arrTerminer.back().m_dRestgaeld;
    const double d = (D0 - S) / c;
    saetYdelse(d);
    GenberegnFra(k);
    const double E = m_arrTerminer.back().m_dRestgaeld;
    const double P = d + (E - S) / ((U - S - (E - S)) / d);

    if (!std::isfinite(P)) {
        m_arrTerminer = arrFoer;
        return false;
    }
    saetYdelse(P);
    return true;
}

bool CBeregning::EnderPaaSidsteTermin() const
{
    const std::vector<CTermin>& arr = m_arrTerminer;
    if (arr.empty()) return true;
    const double S = m_dRestvaerdi;
    // A row before the last that has reached S: the rows after it pay nothing.
    for (size_t i = 0; i + 1 < arr.size(); ++i)
        if (arr[i].m_dRestgaeld - S < 0.005) return false;
    const double r = arr.back().m_dRestgaeld;
    return std::fabs(r - S) < 1.0;
}

bool CBeregning::YdelseTilForloeb()
{
    const double Y0 = m_dYdelse;
    if (!DanAnnuitetsforloeb()) return false;
    if (m_arrTerminer.empty() || EnderPaaSidsteTermin() || !(m_dBeloeb > m_dRestvaerdi)) return true;
    // Where no line can be drawn the payment stays as given, and the
    // schedule shows what it repays.
    auto behold = [&] {
        m_dYdelse = Y0;
        return DanAnnuitetsforloeb();
    };

    // The end debt is linear in a level payment (an irregular first row pays
    // its share of it): the debt at no payment and at a smaller payment, one
    // whose schedule is still in debt at its end, give the line. A payment
    // that repays the debt before the end would hide how much too much it is.
    const double S = m_dRestvaerdi;
    auto slut = [&](double Y, double& E) {
        m_dYdelse = Y;
        if (!DanAnnuitetsforloeb() || m_arrTerminer.empty()) return false;
        E = m_arrTerminer.back().m_dRestgaeld;
        return std::isfinite(E);
    };
    double U = 0;
    if (!slut(0, U)) return behold();
    double d = Y0 > 0 ? Y0 : (m_dBeloeb - S) / static_cast<double>(m_arrTerminer.size());
    double E = 0;
    bool bLinje = false;
    for (int nForsoeg = 0; nForsoeg < 60 && !bLinje; ++nForsoeg) {
        d *= 0.5;
        if (!(d > 0) || !slut(d, E)) return behold();
        // Still in debt after every row: the line holds up to here.
        bLinje = std::all_of(m_arrTerminer.begin(), m_arrTerminer.end(),
                             [S](const CTermin& t) { return t.m_dRestgaeld - S >= 0.01; });
    }
    if (!bLinje || !(U > E)) return behold();
    const double P = Afrund(d * (U - S) / (U - E));
    if (!std::isfinite(P) || P <= 0) return behold();
    m_dYdelse = P;
    return DanAnnuitetsforloeb();
}

void CBeregning::JusterTermin(CTermin& t)
{
    if (t.m_dRestgaeld < 0) {
        t.m_dAfdrag = t.m_dAfdrag + t.m_dRestgaeld;
        if (t.m_dAfdrag < 0) t.m_dAfdrag = 0;
        t.m_dRestgaeld = 0;
    }
    if (t.m_dRente < 0) t.m_dRente = 0;
    t.m_dYdelse = t.m_dRente + t.m_dAfdrag;
    // Amounts below half an øre, negative ones included, are noise of the
    // arithmetic and shown as nothing; an øre left (100 000 less three
    // times 33 333,33 is 0,00999… in binary) is real and stays for the
    // last-row fold to pay.
    if (t.m_dRestgaeld < 0.005) t.m_dRestgaeld = 0;
    if (t.m_dRente < 0.005) t.m_dRente = 0;
    if (t.m_dAfdrag < 0.005) t.m_dAfdrag = 0;
    if (t.m_dYdelse < 0.005) t.m_dYdelse = 0;
}

void CBeregning::UdlignSidsteTermin()
{
    if (m_arrTerminer.empty()) return;
    CTermin& t = m_arrTerminer.back();
    const double r = t.m_dRestgaeld;
    // A remainder below one krone is paid with the last term; a residual
    // value of a krone or more stays. Without a residual value, a remainder
    // that rounding the payment to øre can leave is paid with it too; one
    // above that bound is a debt the payments do not cover, and shows.
    // The bound is at least a krone; a pass over the rows for the rounding
    // bound is only needed for a remainder of a krone or more.
    const bool bBetales = r >= 0 && (r < 1.0 || (m_dRestvaerdi == 0 && r < AfrundingsRest()));
    if (bBetales) {
        t.m_dYdelse = t.m_dYdelse + r;
        t.m_dAfdrag = t.m_dAfdrag + r;
        t.m_dRestgaeld = 0;
    }
}

double CBeregning::AfrundingsRest()
{
    // Half an øre too little on every row, grown by the interest from its
    // row to the end at the rate in force in each later row: in arrears by
    // 1 + i a term from the next row on, prepaid (the interest charged on
    // the debt after the payment) by 1 / (1 − i) a term from its own row on.
    // A rate that rises late in a long contract grows only the rows after it.
    const double dGemt = m_dTerminsrente;
    double dRest = 0;
    for (const CTermin& t : m_arrTerminer) {
        const double i = std::max(RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, 100000) * 0.00001, 0.0);
        const double q = m_bForud ? 1 / (1 - i) : 1 + i;
        if (!(q >= 1) || !std::isfinite(q)) {
            m_dTerminsrente = dGemt;
            return 0;
        }
        dRest = m_bForud ? (dRest + 0.005) * q : dRest * q + 0.005;
    }
    m_dTerminsrente = dGemt;
    return std::isfinite(dRest) ? dRest : 0;
}
