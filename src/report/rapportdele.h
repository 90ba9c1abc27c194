#pragma once
// What the loan and leasing reports share: one layout run's lines, table
// rows built cell by cell, the notes and the term of the contract.

#include <functional>
#include <string>
#include <vector>

#include "core/talformat.h"
#include "report/aarstabel.h"
#include "report/udskrift.h"

class CBeregning;

class CRapportLinjer {
public:
    CRapportLinjer(CUdskrift& u, int& nSide, int nAktuelSide) : m_u(u), m_nSide(nSide), m_nAktuel(nAktuelSide) {}

    CUdskrift& u() { return m_u; }
    int W() const { return m_u.Skrivebredde(); }
    bool ErSide1() const { return m_nAktuel == 1; }

    void Linje(const std::string& s, int x = 0, int nHoejre = -1, bool bOmbryd = false)
    {
        m_u.SkrivLinje(s, m_nSide, m_nAktuel, x, nHoejre, bOmbryd);
    }
    void Streg() { m_u.TegnStreg(m_nSide, m_nAktuel); }
    void TyndStreg() { m_u.TegnTyndStreg(m_nSide, m_nAktuel); }
    void Delstreg(int x1, int x2, bool bTop) { m_u.TegnDelstreg(m_nSide, m_nAktuel, x1, x2, bTop); }
    void Spring(int n) { m_u.SpringLinjer(n, m_nSide); }
    // A section's heading, underlined; it goes to the next page with the
    // section when fewer than nLinjerEfter lines would follow it here.
    void Overskrift(const std::string& s, int nLinjerEfter)
    {
        m_u.HoldSammen((1 + nLinjerEfter) * m_u.Linjehoejde(), m_nSide);
        Linje(s);
        Delstreg(0, m_u.Tekstbredde(s), true);
    }
    void Tabstop(std::vector<int> arr) { m_u.SaetTabstop(static_cast<int>(arr.size()), arr.data()); }

    // A cell right-aligned at nHoejre: k tab stops from arrKanter set and
    // k + 1 tabs before the value, so the value is the right-aligned field.
    // The line does not move down.
    void Celle(const std::vector<int>& arrKanter, int k, const std::string& strVaerdi, int nHoejre);
    // The last cell of a row, at the printable width; moves down.
    void SidsteCelle(const std::string& strVaerdi);

    // "Label:\tvalue" lines: the labels at the margin, the values at nKolonne.
    // Then the notes beside "Andre oplysninger:", wrapped, the user's line
    // breaks kept.
    void Noter(const std::string& strNoter, int nKolonne);
    // Each warning on lines of its own, "Advarsel: " first, wrapped to the
    // printable width.
    void Advarsler(const std::vector<std::string>& arrAdvarsler);
    // "Løbetid: …" from the term count and term frequency.
    void Loebetid(const CBeregning& m);

    // The year table columns [nFra, nTil] of t at the right edges kanter()
    // gives at the current font size (kanter[k] for column k; the column
    // whose edge is W ends each line). Column 0 is the year label at the
    // margin when nFra is 0. Where a figure or header word would not fit
    // its column, the table is laid out at a smaller font size.
    void Aarstabel(const CAarstabel& t, const std::function<std::vector<int>()>& kanter, int nFra, int nTil);

    // Before a table's last row: its row, the rule under it and the totals
    // row go to the next page together rather than the totals alone.
    void HoldSammenMedTotal();

private:
    void AarstabelCeller(const std::vector<int>& arrKanter, int nFra, int nTil,
                         const std::vector<std::string>& arrTekster, const std::string& strEtiket);

    CUdskrift& m_u;
    int& m_nSide;
    int m_nAktuel;
};

// Right edges of table columns laid side by side from nVenstre (column k
// ends at arrKanter[k]), given the width of each column's widest text. Where
// every text has its room with a gap of nMellemrum before it, the edges stay
// as given; where one would run into its neighbour, each column gets the room
// its text needs and the rest of the row is shared evenly, the last edge
// staying where it was. A row too narrow for all of them keeps its edges.
std::vector<int> TilpasKanter(std::vector<int> arrKanter, int nVenstre, const std::vector<int>& arrBehov, int nMellemrum);

// True when every column k has room for arrBehov[k] and a gap of
// nMellemrum between its left neighbour's edge (nVenstre for column 0) and
// its own edge.
bool KanterPasser(const std::vector<int>& arrKanter, int nVenstre, const std::vector<int>& arrBehov, int nMellemrum);

// The font size a table is laid out at: the report's own size, or the
// largest smaller one (down to MINDSTE_TABELPUNKT) at which passer(), which
// measures the columns at the current size, says every text fits. The
// caller puts the report's size back after the table.
constexpr int MINDSTE_TABELPUNKT = 4;
void VaelgTabelstoerrelse(CUdskrift& u, const std::function<bool()>& passer);

// The widest amount a column of values between dMin and dMax shows.
int BeloebsBredde(CUdskrift& u, double dMin, double dMax);

// One amount column of a schedule table: the range of its values, its
// total and its heading.
struct CBeloebskolonne {
    double dMin = 0, dMax = 0, dTotal = 0;
    const char* szOverskrift = "";
};
// The left edges of a schedule table's term label (0), its two dates (s1,
// s2 after s0) and the right edges of its amount columns.
struct CForloebskanter {
    int s0 = 0, s1 = 0, s2 = 0;
    std::vector<int> arrKant;
};
// Lays out a schedule table: the term label column as wide as "min", the
// last row's label strSidsteEtiket and, with an irregular first row,
// "Skæv"; two date columns; then the amount columns at the edges forslag
// proposes from s2 at the current font. Where the figures are wider than
// those columns give room for, the columns are widened so no two amounts
// run together, and where the row cannot hold them all the table is set in
// a smaller font (VaelgTabelstoerrelse). The last column's heading row
// also holds "Samlet".
CForloebskanter TilpasForloebstabel(CUdskrift& u, const std::string& strSidsteEtiket, bool bSkaev,
                                    const std::vector<CBeloebskolonne>& arrKolonner,
                                    const std::function<std::vector<int>(int s2)>& forslag);

// Term labels: "Skæv" for an irregular first row, otherwise 1, 2, … counted
// from the first regular row.
std::string Terminsetiket(bool bSkaev, size_t nIndeks, bool bFoersteSkaev);
