/*
 * Lays out the parts the loan and leasing reports share, through CUdskrift. CRapportLinjer wraps
 * one layout run: every line goes out with the shared page counter and the page being drawn, and
 * table rows are built cell by cell from tab stops and right edges. The year table and the
 * schedule tables size themselves through VaelgTabelstoerrelse. It tries font sizes from the
 * report's size downward, and at each size the caller measures its texts, spreads the column edges
 * with TilpasKanter and checks them with KanterPasser. Aarstabel puts the base size back itself,
 * while TilpasForloebstabel leaves the chosen size set for its caller.
 */
#include "report/rapportdele.h"

#include "model/beregning.h"

#include <algorithm>

// Only the first k edges become stops. Example: k = 3 sets stops at arrKanter[0…2] and writes
// "\t\t\t" plus the value.
void CRapportLinjer::Celle(const std::vector<int>& arrKanter, int k, const std::string& strVaerdi, int nHoejre)
{
    m_u.SaetTabstop(k, arrKanter.data());
    Linje(std::string(static_cast<size_t>(k) + 1, '\t') + strVaerdi, 0, nHoejre);
}

// Clearing the stops first keeps stops set by an earlier cell from moving the value. Passing no
// right edge makes the line move down.
void CRapportLinjer::SidsteCelle(const std::string& strVaerdi)
{
    m_u.SaetTabstop(0, nullptr);
    Linje("\t" + strVaerdi);
}

// The heading gets a right edge, so it does not move the line down; the wrapped notes then start
// at nKolonne on the same line.
void CRapportLinjer::Noter(const std::string& strNoter, int nKolonne)
{
    Linje("Andre oplysninger:", 0, W());
    Tabstop({W()});
    Linje(strNoter + "\t", nKolonne, -1, true);
}

// The single stop is set again for every warning, because the lines before it may have left other
// stops.
void CRapportLinjer::Advarsler(const std::vector<std::string>& arrAdvarsler)
{
    for (const std::string& a : arrAdvarsler) {
        Tabstop({W()});
        Linje("Advarsel: " + a + "\t", 0, -1, true);
    }
}

// M is the term in months, computed in 64 bits so a large term count cannot overflow. Termin code
// 4 prints the count in years alone. Example: with 3 months per code, 30 terms give M = 90, and 90
// % 12 = 6 prints "(7 år og 6 måneder)".
void CRapportLinjer::Loebetid(const CBeregning& m)
{
    const int n = m.m_nAntalTerminer;
    const long long M = static_cast<long long>(n) * MaanederForKode(m.m_nTermin);
    const std::string strN = std::to_string(n), strM = std::to_string(M);
    if (m.m_nTermin == 4)
        Linje("Løbetid: " + strN + " år");
    else if (M % 12 != 0)
        Linje("Løbetid: " + strN + " terminer = " + strM + " måneder (" + std::to_string(M / 12) + " år og " +
              std::to_string(M % 12) + " måneder)");
    else
        Linje("Løbetid: " + strN + " terminer = " + strM + " måneder (" + std::to_string(M / 12) + " år)");
}

// arrTekster is indexed by column, and its entry 0 is unused because the label comes in strEtiket.
// Empty cells in the middle are skipped. The last column always ends the line: when its text is
// empty, an empty line still moves down.
void CRapportLinjer::AarstabelCeller(const std::vector<int>& arrKanter, int nFra, int nTil,
                                     const std::vector<std::string>& arrTekster, const std::string& strEtiket)
{
    if (nFra == 0 && !strEtiket.empty()) Linje(strEtiket, 0, arrKanter[0]);
    for (int k = std::max(nFra, 1); k <= nTil; ++k) {
        const std::string& s = arrTekster[static_cast<size_t>(k)];
        if (k == nTil)
            s.empty() ? Linje("") : SidsteCelle(s);
        else if (!s.empty())
            Celle(arrKanter, k, s, arrKanter[static_cast<size_t>(k)]);
    }
}

// Example: a line height of 40 asks for 2·40 + 20 = 100 units left on the page.
void CRapportLinjer::HoldSammenMedTotal()
{
    const int lh = m_u.Linjehoejde();
    // The row, a thin rule (checked as a whole line, taking half) and the totals.
    m_u.HoldSammen(2 * lh + lh / 2, m_nSide);
}

void CRapportLinjer::Aarstabel(const CAarstabel& t, const std::function<std::vector<int>()>& kanter, int nFra, int nTil)
{
    const size_t nKolonner = t.m_arrKolonner.size();
    // Columns 1 … nTil make room for their widest header word or figure.
    std::vector<int> arrKanter;
    // maal fetches the edges again at each font size, because kanter() may give size-dependent
    // edges. It writes the adjusted edges back into arrKanter, so after VaelgTabelstoerrelse they
    // belong to the chosen size. It reports a fit when there are no figure columns to measure.
    auto maal = [&] {
        arrKanter = kanter();
        if (nTil < 1 || static_cast<size_t>(nTil) >= arrKanter.size()) return true;
        // A year label wider than its column pushes the first figures right.
        int nVenstre = arrKanter[0];
        if (nFra == 0)
            for (const std::string& e : t.m_arrEtiketter) nVenstre = std::max(nVenstre, m_u.Tekstbredde(e));
        // The value rows and the totals have no entry for the label column, so column k reads
        // index k − 1.
        std::vector<int> arrDel(arrKanter.begin() + 1, arrKanter.begin() + nTil + 1);
        std::vector<int> arrBehov;
        for (int k = 1; k <= nTil; ++k) {
            const CAarsKolonne& kol = t.m_arrKolonner[static_cast<size_t>(k)];
            int b = std::max(m_u.Tekstbredde(kol.m_strLinje1), m_u.Tekstbredde(kol.m_strLinje2));
            const size_t i = static_cast<size_t>(k) - 1;
            for (const auto& arrRaekke : t.m_arrVaerdier)
                if (i < arrRaekke.size()) b = std::max(b, m_u.Tekstbredde(HeleKroner(arrRaekke[i])));
            if (i < t.m_arrTotaler.size() && t.m_arrTotaler[i])
                b = std::max(b, m_u.Tekstbredde(HeleKroner(*t.m_arrTotaler[i])));
            arrBehov.push_back(b);
        }
        const int nMellemrum = m_u.Tekstbredde(" ");
        arrDel = TilpasKanter(arrDel, nVenstre, arrBehov, nMellemrum);
        std::copy(arrDel.begin(), arrDel.end(), arrKanter.begin() + 1);
        return KanterPasser(arrDel, nVenstre, arrBehov, nMellemrum);
    };
    VaelgTabelstoerrelse(m_u, maal);
    // Header words have no tab stops set: one tab before each word.
    for (int nLinje = 1; nLinje <= 2; ++nLinje) {
        if (nFra == 0) {
            const CAarsKolonne& k0 = t.m_arrKolonner[0];
            const std::string& s0 = nLinje == 1 ? k0.m_strLinje1 : k0.m_strLinje2;
            if (!s0.empty()) Linje(s0, 0, arrKanter[0]);
        }
        for (int k = std::max(nFra, 1); k <= nTil; ++k) {
            const CAarsKolonne& kol = t.m_arrKolonner[static_cast<size_t>(k)];
            const std::string s = nLinje == 1 ? kol.m_strLinje1 : kol.m_strLinje2;
            // The stops are cleared for each word, so one tab puts the word right-aligned at the
            // edge passed as nHoejre, or at the printable width for the last column.
            m_u.SaetTabstop(0, nullptr);
            if (k == nTil)
                Linje("\t" + s);
            else if (!s.empty())
                Linje("\t" + s, 0, arrKanter[static_cast<size_t>(k)]);
        }
    }
    TyndStreg();
    std::vector<std::string> arrTekster(nKolonner);
    for (size_t i = 0; i < t.m_arrVaerdier.size(); ++i) {
        // Only the last data row holds room for itself, the rule and the totals.
        if (i + 1 == t.m_arrVaerdier.size()) HoldSammenMedTotal();
        // arrTekster is reused for every row; each column is overwritten, so no text carries over.
        for (size_t k = 1; k < nKolonner; ++k) arrTekster[k] = HeleKroner(t.m_arrVaerdier[i][k - 1]);
        AarstabelCeller(arrKanter, nFra, nTil, arrTekster, t.m_arrEtiketter[i]);
    }
    TyndStreg();
    for (size_t k = 1; k < nKolonner; ++k)
        arrTekster[k] = t.m_arrTotaler[k - 1] ? HeleKroner(*t.m_arrTotaler[k - 1]) : std::string();
    AarstabelCeller(arrKanter, nFra, nTil, arrTekster, {});
    // The table may have been set smaller, so the following lines return to the report's size.
    m_u.SaetSkriftstoerrelse(m_u.Grundstoerrelse());
}

// Example: nVenstre 100, edges {200, 300, 600}, needs {150, 50, 50}, gap 10. Column 0 needs 160
// but has 100, so the edges do not fit. nSum = 280 and nPlads = 500, so nEkstra = 220/3 = 73. The
// new edges are 333 and 466, and the last stays at 600, which takes the division's remainder.
std::vector<int> TilpasKanter(std::vector<int> arrKanter, int nVenstre, const std::vector<int>& arrBehov, int nMellemrum)
{
    const size_t n = std::min(arrKanter.size(), arrBehov.size());
    // With no columns or no needs there is nothing to check, and the edges come back unchanged.
    if (n == 0) return arrKanter;
    bool bPasser = true;
    long long nSum = 0;
    for (size_t k = 0; k < n; ++k) {
        const int nFra = k == 0 ? nVenstre : arrKanter[k - 1];
        if (arrBehov[k] + nMellemrum > arrKanter[k] - nFra) bPasser = false;
        nSum += arrBehov[k] + nMellemrum;
    }
    const long long nPlads = static_cast<long long>(arrKanter[n - 1]) - nVenstre;
    // When the edges already fit they are left alone. When the row cannot hold every column, they
    // are also returned as given, and the caller then tries a smaller font.
    if (bPasser || nSum > nPlads) return arrKanter;
    const long long nEkstra = (nPlads - nSum) / static_cast<long long>(n);
    long long x = nVenstre;
    for (size_t k = 0; k + 1 < n; ++k) {
        x += arrBehov[k] + nMellemrum + nEkstra;
        arrKanter[k] = static_cast<int>(x);
    }
    return arrKanter;
}

// Applies the same test as TilpasKanter's first loop, so it decides after the adjustment whether a
// smaller font is still needed. Empty input passes.
bool KanterPasser(const std::vector<int>& arrKanter, int nVenstre, const std::vector<int>& arrBehov, int nMellemrum)
{
    const size_t n = std::min(arrKanter.size(), arrBehov.size());
    for (size_t k = 0; k < n; ++k) {
        const int nFra = k == 0 ? nVenstre : arrKanter[k - 1];
        if (arrBehov[k] + nMellemrum > arrKanter[k] - nFra) return false;
    }
    return true;
}

// The loop stops at the first size that fits, or at MINDSTE_TABELPUNKT, where that size stays set
// even if nothing fits. A base size at or below the minimum is the only size tried. passer runs
// once per size, so its side effects reflect the last size tried.
void VaelgTabelstoerrelse(CUdskrift& u, const std::function<bool()>& passer)
{
    for (int p = u.Grundstoerrelse();; --p) {
        u.SaetSkriftstoerrelse(p);
        if (passer() || p <= MINDSTE_TABELPUNKT) return;
    }
}

CForloebskanter TilpasForloebstabel(CUdskrift& u, const std::string& strSidsteEtiket, bool bSkaev,
                                    const std::vector<CBeloebskolonne>& arrKolonner,
                                    const std::function<std::vector<int>(int s2)>& forslag)
{
    // k is captured by reference and rewritten on every try, so the returned edges belong to the
    // font size left set.
    CForloebskanter k;
    VaelgTabelstoerrelse(u, [&] {
        k.s0 = std::max({u.Tekstbredde("min  "), u.Tekstbredde(strSidsteEtiket + " "),
                         bSkaev ? u.Tekstbredde("Skæv ") : 0});
        // Each date column is as wide as a sample date text plus two spaces at the current size.
        const int nDato = u.Tekstbredde("12/12-02  ");
        k.s1 = k.s0 + nDato;
        k.s2 = k.s1 + nDato;
        std::vector<int> arrBehov;
        for (size_t i = 0; i < arrKolonner.size(); ++i) {
            const CBeloebskolonne& c = arrKolonner[i];
            // A column needs room for the wider of its extreme values, its total and its heading.
            // The last column also needs room for "Samlet".
            arrBehov.push_back(std::max({BeloebsBredde(u, c.dMin, c.dMax), BeloebsBredde(u, c.dTotal, c.dTotal),
                                         u.Tekstbredde(c.szOverskrift),
                                         i + 1 == arrKolonner.size() ? u.Tekstbredde("Samlet") : 0}));
        }
        const int nMellemrum = u.Tekstbredde(" ");
        // forslag gets s2 so its proposed edges start after the date columns; the adjustment
        // measures from s2 too.
        k.arrKant = TilpasKanter(forslag(k.s2), k.s2, arrBehov, nMellemrum);
        return KanterPasser(k.arrKant, k.s2, arrBehov, nMellemrum);
    });
    return k;
}

// Only the formatted texts of the two ends are measured.
int BeloebsBredde(CUdskrift& u, double dMin, double dMax)
{
    return std::max(u.Tekstbredde(FormatBeloeb(dMin)), u.Tekstbredde(FormatBeloeb(dMax)));
}

// Example: with an irregular first row and bFoersteSkaev set, index 0 is "Skæv" and index 1 is
// "1". Without one and with bFoersteSkaev false, index 0 is "1".
std::string Terminsetiket(bool bSkaev, size_t nIndeks, bool bFoersteSkaev)
{
    if (bSkaev && nIndeks == 0) return "Skæv";
    return std::to_string(static_cast<long long>(nIndeks) + (bFoersteSkaev ? 0 : 1));
}
