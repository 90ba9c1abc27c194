/*
 * Lays out a report as lines on a CTegneflade, keeping the vertical position m_nY within the
 * printable area. When a line would reach the bottom margin it starts a new page: it raises the
 * caller's counter and sets y to 0. The constructor creates the fonts and turns the millimetre
 * margins into device units; AfslutUdskrift, also run by the destructor, restores the earlier font
 * once. Each writing call reserves its height before drawing and draws only when the caller's page
 * is the current one, so a counting run and a drawing run break pages alike. Text is measured, cut
 * and wrapped at UTF-8 character boundaries.
 */
#include "report/udskrift.h"

#include <algorithm>
#include <vector>

namespace {

// Byte offsets where the characters of UTF-8 text begin, and the end: text
// is measured and cut by characters, never inside one.
std::vector<size_t> Tegngraenser(const std::string& s)
{
    // A byte starts a character unless its top two bits are 10: "æb" (C3 A6 62) gives 0, 2 and
    // then the end, 3.
    std::vector<size_t> arr;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) arr.push_back(i);
    arr.push_back(s.size());
    return arr;
}

// Device units per millimetre, truncated before the margin is multiplied.
int Enheder(int nOploesning, int nMm, int nMargin)
{
    // A zero millimetre size gives no margin rather than a division by zero; 4960 units over 210
    // mm with a 10 mm margin give 23 × 10 = 230.
    return nMm > 0 ? nOploesning / nMm * nMargin : 0;
}

} // namespace

CUdskrift::CUdskrift(CTegneflade& flade, const CRapportIndstillinger& ind)
    : m_flade(flade), m_strSkrift(ind.m_strFontName), m_nGrundPunkter(ind.m_nFontPointSize), m_nPunkter(ind.m_nFontPointSize)
{
    m_flade.OpretSkrifter(ind.m_strFontName, ind.m_nFontPointSize);
    // The line pitch is a tenth more than the font's height: 50 units give 55.
    m_nLinjehoejde = static_cast<int>(m_flade.Tegnhoejde() * 1.1);
    const int nX = m_flade.OploesningX(), nY = m_flade.OploesningY();
    m_nTop = Enheder(nY, m_flade.StoerrelseYMm(), ind.m_nTopMargin);
    m_nBund = Enheder(nY, m_flade.StoerrelseYMm(), ind.m_nBottomMargin);
    m_nVenstre = Enheder(nX, m_flade.StoerrelseXMm(), ind.m_nLeftMargin);
    m_nHoejre = Enheder(nX, m_flade.StoerrelseXMm(), ind.m_nRightMargin);
    m_nBredde = nX - m_nVenstre - m_nHoejre;
    m_nHoejde = nY - m_nTop - m_nBund;
}

CUdskrift::~CUdskrift()
{
    // Restores the font when the caller did not end the run; the flag in AfslutUdskrift keeps this
    // to once.
    AfslutUdskrift();
}

void CUdskrift::AfslutUdskrift()
{
    if (m_bAfsluttet) return;
    m_bAfsluttet = true;
    m_flade.GenskabSkrift();
}

void CUdskrift::SaetSkriftstoerrelse(int nPunkter)
{
    // The same size or a finished run changes nothing, so the fonts are not rebuilt.
    if (nPunkter == m_nPunkter || m_bAfsluttet) return;
    // The font that was there before the report is put back first, so that
    // the end of the run restores it and not a font of the report.
    m_flade.GenskabSkrift();
    m_flade.OpretSkrifter(m_strSkrift, nPunkter);
    m_nPunkter = nPunkter;
    // Only later lines use the new height; lines already laid out keep their positions.
    m_nLinjehoejde = static_cast<int>(m_flade.Tegnhoejde() * 1.1);
}

void CUdskrift::HoldSammen(int nHoejde, int& nSide)
{
    // At the top of a page nothing moves, so a block taller than the page starts where it is. With
    // a height of 1000, y at 900 and a block of 100, the sum reaches 1000 and the page turns.
    if (m_nY > 0 && m_nY + nHoejde >= m_nHoejde) {
        ++nSide;
        m_nY = 0;
    }
}

int CUdskrift::Tekstbredde(const std::string& strTekst)
{
    return m_flade.Tekstbredde(strTekst);
}

void CUdskrift::SaetTabstop(int nAntal, const int* arrPositioner)
{
    // A negative count gives no stops and one above MAKS_TABSTOP is cut to it; arrPositioner must
    // hold at least the clamped count.
    m_nTabstop = std::clamp(nAntal, 0, MAKS_TABSTOP);
    std::copy(arrPositioner, arrPositioner + m_nTabstop, m_arrTabstop.begin());
}

int CUdskrift::AntalFelter(const std::string& strTekst, const std::string& strSkille)
{
    // An empty separator gives one field, and so does text without the separator. The search
    // resumes after each separator, so "a\tb\t" counts 3 fields, the last one empty.
    if (strSkille.empty()) return 1;
    int n = 1;
    for (size_t i = strTekst.find(strSkille); i != std::string::npos; i = strTekst.find(strSkille, i + strSkille.size()))
        ++n;
    return n;
}

std::string CUdskrift::HentFelt(const std::string& strTekst, const std::string& strSkille, int nIndeks)
{
    // An index outside the fields gives an empty string.
    if (nIndeks < 0 || nIndeks >= AntalFelter(strTekst, strSkille)) return {};
    if (strSkille.empty()) return strTekst;
    size_t nStart = 0;
    // Each step skips one separator: for "a\tb\tc" and index 1 the start is 2 and the end 3,
    // giving "b". The last field runs to the end of the text.
    for (int i = 0; i < nIndeks; ++i) nStart = strTekst.find(strSkille, nStart) + strSkille.size();
    const size_t nSlut = strTekst.find(strSkille, nStart);
    return strTekst.substr(nStart, nSlut == std::string::npos ? std::string::npos : nSlut - nStart);
}

std::string CUdskrift::TilpasTekst(const std::string& strTekst, int nBredde)
{
    // Text that fits comes back whole. Otherwise prefixes are tried from one character shorter
    // down to the first character, and an empty string comes back when not even that fits.
    if (strTekst.empty() || m_flade.Tekstbredde(strTekst) <= nBredde) return strTekst;
    const std::vector<size_t> arr = Tegngraenser(strTekst);
    for (size_t n = arr.size() - 2; n > 0; --n) {
        std::string s = strTekst.substr(0, arr[n]);
        if (m_flade.Tekstbredde(s) <= nBredde) return s;
    }
    return {};
}

int CUdskrift::OmbrydTekst(const std::string& strInd, int nBredde, int nLinje, std::string& strLinje)
{
    std::string s;
    s.reserve(strInd.size());
    for (size_t i = 0; i < strInd.size(); ++i)
        if (!(strInd[i] == '\r' && i + 1 < strInd.size() && strInd[i + 1] == '\n')) s += strInd[i];
    const std::vector<size_t> g = Tegngraenser(s);
    const size_t n = g.size() - 1;     // characters
    auto del = [&](size_t a, size_t b) { return s.substr(g[a], g[b] - g[a]); };   // characters a..b-1

    int nLinjer = 0;
    size_t d = 0;
    // A do-while, so empty text still counts one empty line; a \n at the very end adds no line.
    do {
        std::string strDenne;
        size_t nNaeste = n;
        size_t i = d;
        long long nMellemrum = -1;
        int nMaalt = 0;
        bool bLinjeskift = false;
        // Each step measures the whole line so far, character i included, and stops at the first
        // character that reaches the width. A width exactly equal to nBredde ends the line with
        // that character kept.
        for (; i < n; ++i) {
            if (s[g[i]] == '\n') {
                bLinjeskift = true;
                break;
            }
            if (s[g[i]] == ' ') nMellemrum = static_cast<long long>(i);
            nMaalt = m_flade.Tekstbredde(del(d, i + 1));
            if (nMaalt >= nBredde) break;
        }
        if (bLinjeskift) {
            strDenne = del(d, i);
            nNaeste = i + 1;
        } else if (i < n && nMaalt > nBredde && nMellemrum >= 0 && static_cast<long long>(i) - nMellemrum < 14) {
            // Breaks after the space, which stays on the line.
            strDenne = del(d, static_cast<size_t>(nMellemrum) + 1);
            // Overflowing at character 12 with the last space at 9 (12 − 9 = 3 < 14) keeps
            // characters d..9, and the next line starts at 10.
            nNaeste = static_cast<size_t>(nMellemrum) + 1;
        } else if (i < n && nMaalt > nBredde) {
            // No space near the end: hyphenate, keeping at least one character
            // so that a column narrower than "x-" still moves on.
            size_t e = i > d ? i - 1 : d;
            while (e > d && m_flade.Tekstbredde(del(d, e + 1) + "-") >= nBredde) --e;
            // The loop above stops at d at the latest, so the line holds at least one character
            // plus the hyphen, even when that is wider than nBredde.
            strDenne = del(d, e + 1) + "-";
            nNaeste = e + 1;
        } else {
            // Either the text ended (i = n) or the line is exactly the width: the line runs
            // through character i, never past the text.
            const size_t nSlut = std::min(i + 1, n);
            strDenne = del(d, nSlut);
            nNaeste = nSlut;
        }
        ++nLinjer;
        // Only line nLinje is copied; with 0 nothing is copied and the call just counts.
        if (nLinjer == nLinje) strLinje = strDenne;
        d = nNaeste;
    } while (d < n);
    return nLinjer;
}

int CUdskrift::KolonneSlut() const
{
    return (m_nTabstop > 0 ? m_arrTabstop[0] : m_nBredde) - 5;
}

int CUdskrift::ReserverLinje(const std::string& strTekst, int& nSide, int x, bool bOmbryd)
{
    // Without wrapping, or with no tab, a line takes one line height; text without tabs is never
    // wrapped.
    int h = m_nLinjehoejde;
    if (bOmbryd && strTekst.find('\t') != std::string::npos) {
        std::string strIngen;
        // Wrapped field 0 takes one height per line at the width from x to KolonneSlut: three
        // lines at 55 take 165.
        h = m_nLinjehoejde * OmbrydTekst(HentFelt(strTekst, "\t", 0), KolonneSlut() - x, 0, strIngen);
    }
    // Reaching the bottom exactly also turns the page; y is then 0, and SkrivLinje adds h from
    // there.
    if (m_nY + h >= m_nHoejde) {
        ++nSide;
        m_nY = 0;
    }
    return h;
}

void CUdskrift::Tegn(int x, int y, const std::string& strTekst)
{
    // The margins are added only here; empty text draws nothing.
    if (!strTekst.empty()) m_flade.TegnTekst(m_nVenstre + x, m_nTop + y, strTekst);
}

void CUdskrift::TegnVandret(int x1, int x2, int y)
{
    m_flade.TegnLinje(m_nVenstre + x1, m_nTop + y, m_nVenstre + x2, m_nTop + y);
}

void CUdskrift::SkrivLinje(const std::string& strTekst, int& nSide, int nAktuelSide, int x, int nHoejre, bool bOmbryd)
{
    // The page check comes before drawing, so a line that turns the page is drawn at the top of
    // the new one.
    const int h = ReserverLinje(strTekst, nSide, x, bOmbryd);
    if (nSide == nAktuelSide) {
        // Without tabs the text is drawn whole at x, neither cut nor wrapped.
        if (strTekst.find('\t') == std::string::npos) {
            Tegn(x, m_nY, strTekst);
        } else {
            const int c0 = KolonneSlut();
            const int nFelter = AntalFelter(strTekst, "\t");
            const std::string strFelt0 = HentFelt(strTekst, "\t", 0);
            int ySidste = m_nY;
            if (bOmbryd) {
                std::string strLinje;
                const int nLinjer = OmbrydTekst(strFelt0, c0 - x, 0, strLinje);
                // Each wrapped line is fetched by wrapping again, then cut to the column, since a
                // one-character line can still be wider than it.
                for (int k = 1; k <= nLinjer; ++k) {
                    OmbrydTekst(strFelt0, c0 - x, k, strLinje);
                    Tegn(x, m_nY + (k - 1) * m_nLinjehoejde, TilpasTekst(strLinje, c0 - x));
                }
                // The other fields line up with the last line of field 0.
                ySidste = m_nY + (nLinjer - 1) * m_nLinjehoejde;
            } else {
                Tegn(x, m_nY, TilpasTekst(strFelt0, c0 - x));
            }
            // Field i + 1 starts at stop i and is cut 5 units before the next stop, or at the
            // printable width after the last stop.
            for (int i = 0; i < m_nTabstop && i + 1 < nFelter; ++i) {
                const int nSlut = i + 1 < m_nTabstop ? m_arrTabstop[i + 1] - 5 : m_nBredde;
                Tegn(m_arrTabstop[i], ySidste, TilpasTekst(HentFelt(strTekst, "\t", i + 1), nSlut - m_arrTabstop[i]));
            }
            // Only the field just after the last stop is right-aligned; any later fields are not
            // drawn. With two stops, "a\tb\tc\td" puts b and c at the stops and right-aligns d.
            if (nFelter > m_nTabstop + 1) {
                const std::string strHoejre = HentFelt(strTekst, "\t", m_nTabstop + 1);
                const int r = nHoejre == -1 ? m_nBredde : nHoejre;
                if (!strHoejre.empty()) Tegn(r - Tekstbredde(strHoejre), ySidste, strHoejre);
            }
        }
    }
    // A call with another nHoejre may still have turned the page in ReserverLinje, yet it leaves y
    // unchanged for the rest of the row.
    if (nHoejre == -1) m_nY += h;
}

void CUdskrift::SkrivOverskrift(const std::string& strTekst, bool bTegn)
{
    // The height is measured in the heading font, and the normal font is selected again before
    // returning.
    m_flade.VaelgSkrift(true);
    const int nHoejde = m_flade.Tegnhoejde();
    if (bTegn) Tegn(0, m_nY, strTekst);
    m_flade.VaelgSkrift(false);
    // The heading takes a fifth more than its font's height.
    m_nY += static_cast<int>(nHoejde * 1.2);
}

void CUdskrift::TegnStreg(int& nSide, int nAktuelSide)
{
    // Reserving one line may turn the page; y is then 0 and the rule is dropped, the same as a
    // rule at the top of a page.
    ReserverLinje({}, nSide, 0, false);
    if (m_nY == 0) return;
    // The rule is drawn through the middle of a full line height.
    if (nSide == nAktuelSide) TegnVandret(0, m_nBredde, m_nY + m_nLinjehoejde / 2);
    m_nY += m_nLinjehoejde;
}

void CUdskrift::TegnTyndStreg(int& nSide, int nAktuelSide)
{
    TegnDelstreg(nSide, nAktuelSide, 0, m_nBredde, false);
}

void CUdskrift::TegnDelstreg(int& nSide, int nAktuelSide, int x1, int x2, bool bTop)
{
    ReserverLinje({}, nSide, 0, false);
    if (m_nY == 0) return;
    // The rule takes half a line: at its top with bTop, otherwise a quarter line down, the middle
    // of that half.
    if (nSide == nAktuelSide) TegnVandret(x1, x2, bTop ? m_nY : m_nY + m_nLinjehoejde / 4);
    m_nY += m_nLinjehoejde / 2;
}

void CUdskrift::SpringLinjer(int nAntal, int& nSide)
{
    // The skip is added first and then one line is reserved. With a height of 1000, y at 900 and
    // two lines of 55, y becomes 1010, the next line cannot fit, and the page turns with y 0; the
    // skipped space is not carried over.
    m_nY += nAntal * m_nLinjehoejde;
    ReserverLinje({}, nSide, 0, false);
}
