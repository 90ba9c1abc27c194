/*
 * Builds events of two kinds (an extra repayment on one date, an interest-only span between two
 * dates), gives their display text and sorts them by start date. The schedule engines ask per row
 * which extra repayments fall in it and whether it is interest-only; the irregular first row never
 * takes an event. KontrollerEn checks one event against the loan's term dates and the other
 * interest-only spans, returning a message or an empty string. Kontroller runs that check over the
 * whole list, each event against the earlier ones only.
 */
#include "model/haendelse.h"

#include <algorithm>
#include <cmath>

#include "model/beregning.h"
#include "model/forloebsdel.h"

namespace {

std::string DatoTekst(CDato dt) { return dt.Format("%d/%m-%y"); }

// The first and last regular row's dates of the loan as its parameters
// stand; false when the term count is not known yet or a date is invalid.
bool SidsteTermin(const CBeregning& m, CTermin& sidste)
{
    if (m.m_nAntalTerminer <= 0 || m.m_nAntalTerminer > MAKS_TERMINER || !m.m_dtFoersteTermin.ErGyldig())
        return false;
    const int nMaaneder = MaanederForKode(m.m_nTermin);
    CTermin t;
    const CTermin* pForrige = nullptr;
    // The dates are chained from the first-term date just as the schedule chains its regular rows,
    // so with 120 terms this runs 120 times and keeps only the last row.
    for (int i = 0; i < m.m_nAntalTerminer; ++i) {
        CTermin ny;
        if (!forloebsdel::SaetDatoer(ny, pForrige, m.m_dtFoersteTermin, nMaaneder)) return false;
        // pForrige points at t, so ny is built from the old t first and then copied over it.
        t = ny;
        pForrige = &t;
    }
    sidste = t;
    return true;
}

std::string Navn(const CHaendelse& h, bool bSerie)
{
    return "Hændelsen \"" + h.Tekst(bSerie) + "\" ";
}

bool Overlapper(const CHaendelse& a, const CHaendelse& b)
{
    // Both ends count, so spans sharing a single day overlap.
    return !(a.m_dtTil < b.m_dtFra) && !(b.m_dtTil < a.m_dtFra);
}

} // namespace

CHaendelse CHaendelse::Ekstra(CDato dt, double dBeloeb, bool bBeholdYdelse)
{
    CHaendelse h;
    h.m_nType = HAENDELSE_EKSTRA_AFDRAG;
    h.m_dtFra = dt;
    h.m_dtTil = dt;
    h.m_dBeloeb = dBeloeb;
    h.m_bBeholdYdelse = bBeholdYdelse;
    return h;
}

CHaendelse CHaendelse::Afdragsfri(CDato dtFra, CDato dtTil)
{
    CHaendelse h;
    h.m_nType = HAENDELSE_AFDRAGSFRIHED;
    h.m_dtFra = dtFra;
    h.m_dtTil = dtTil;
    return h;
}

std::string CHaendelse::Tekst(bool bSerie) const
{
    if (m_nType == HAENDELSE_AFDRAGSFRIHED)
        return DatoTekst(m_dtFra) + "  afdragsfri til " + DatoTekst(m_dtTil);
    const char* szBehold = m_bBeholdYdelse ? (bSerie ? "behold terminsafdraget" : "behold ydelsen") : "behold løbetiden";
    return DatoTekst(m_dtFra) + "  ekstraordinært afdrag " + FormatBeloeb(m_dBeloeb) + ", " + szBehold;
}

void OrdnHaendelser(std::vector<CHaendelse>& arr)
{
    // Stable, so events on the same date keep the order they were entered in.
    std::stable_sort(arr.begin(), arr.end(),
                     [](const CHaendelse& x, const CHaendelse& y) { return x.m_dtFra < y.m_dtFra; });
}

namespace haendelser {

double EkstraAfdrag(const CBeregning& m, const CTermin& t)
{
    double x = 0;
    if (t.m_bSkaev) return x;
    for (const CHaendelse& h : m.m_arrHaendelser)
        if (h.m_nType == HAENDELSE_EKSTRA_AFDRAG && t.m_dtFra <= h.m_dtFra && h.m_dtFra <= t.m_dtTil) x += h.m_dBeloeb;
    return x;
}

bool ErAfdragsfri(const CBeregning& m, const CTermin& t)
{
    if (t.m_bSkaev) return false;
    return std::any_of(m.m_arrHaendelser.begin(), m.m_arrHaendelser.end(), [&](const CHaendelse& h) {
        // Only the row's start date is tested, so a span that starts inside a row takes effect
        // from the next row.
        return h.m_nType == HAENDELSE_AFDRAGSFRIHED && h.m_dtFra <= t.m_dtFra && t.m_dtFra <= h.m_dtTil;
    });
}

std::string KontrollerEn(const CBeregning& m, const CHaendelse& h, int nErstatter, bool bSerie)
{
    const std::string strNavn = Navn(h, bSerie);
    if (h.m_nType != HAENDELSE_EKSTRA_AFDRAG && h.m_nType != HAENDELSE_AFDRAGSFRIHED)
        return "En hændelse af ukendt art (" + std::to_string(h.m_nType) + ") kan ikke bruges. Fjern hændelsen.";
    const bool bSpan = h.m_nType == HAENDELSE_AFDRAGSFRIHED;
    if (!h.m_dtFra.ErGyldig() || (bSpan && !h.m_dtTil.ErGyldig()))
        return strNavn + "har en ugyldig dato. Ret eller fjern hændelsen.";
    if (!bSpan && !(std::isfinite(h.m_dBeloeb) && h.m_dBeloeb > 0))
        return strNavn + "skal have et beløb større end 0. Ret eller fjern hændelsen.";
    if (bSpan && h.m_dtTil < h.m_dtFra) return strNavn + "slutter før den begynder. Ret eller fjern hændelsen.";

    const CDato dtSlut = bSpan ? h.m_dtTil : h.m_dtFra;
    CTermin sidste;
    // With no term count yet, the end checks are skipped; the start check still applies.
    const bool bKendtSlut = SidsteTermin(m, sidste);
    if (h.m_dtFra < m.m_dtFoersteTermin || (bKendtSlut && sidste.m_dtTil < dtSlut))
        return strNavn + "ligger uden for lånets løbetid (fra første termin til sidste termins slutning). "
                         "Ret eller fjern hændelsen.";
    // A span must end before the last row starts, because that row has to repay the remaining
    // debt.
    if (bSpan && bKendtSlut && !(dtSlut < sidste.m_dtFra))
        return strNavn + "omfatter lånets sidste termin, som skal afdrage restgælden. Ret eller fjern hændelsen.";
    if (bSpan) {
        for (size_t i = 0; i < m.m_arrHaendelser.size(); ++i) {
            const CHaendelse& a = m.m_arrHaendelser[i];
            if (static_cast<int>(i) == nErstatter || a.m_nType != HAENDELSE_AFDRAGSFRIHED) continue;
            if (Overlapper(a, h))
                return strNavn + "overlapper den afdragsfrie periode \"" + a.Tekst(bSerie)
                       + "\". Ret eller fjern en af dem.";
        }
    }
    return "";
}

std::string Kontroller(const CBeregning& m, bool bSerie)
{
    for (size_t i = 0; i < m.m_arrHaendelser.size(); ++i) {
        // Each span is compared with the ones before it only, so that a pair
        // is named once, by its later member.
        CBeregning kun;
        // The copy holds only the fields KontrollerEn reads, with the events before i. h is not in
        // that list, so nothing is replaced.
        kun.m_nAntalTerminer = m.m_nAntalTerminer;
        kun.m_nTermin = m.m_nTermin;
        kun.m_dtFoersteTermin = m.m_dtFoersteTermin;
        kun.m_arrHaendelser.assign(m.m_arrHaendelser.begin(), m.m_arrHaendelser.begin() + static_cast<long>(i));
        if (std::string s = KontrollerEn(kun, m.m_arrHaendelser[i], -1, bSerie); !s.empty()) return s;
    }
    return "";
}

} // namespace haendelser
