#pragma once
// The report layout engine: one report as a continuous stream of lines from
// the top of page 1 down, broken into pages by the engine itself.
//
// A line is text whose fields are separated by tabs and placed at the tab
// stops the caller sets; the field after the last tab stop is right-aligned
// at any x; field 0 may be word-wrapped. Every layout run starts again at
// page 1: the caller owns a page counter that starts at 1 and passes the page
// being drawn, and the engine draws only the lines that fall on that page.
// Drawing never changes the layout, so a counting run (a page that never
// matches, −1) gives the page count of every later run.
//
// Positions are device units of the surface, x from the left margin and y
// from the top margin; y is 0 at the top of every page.

#include <array>
#include <string>

#include "report/tegneflade.h"

class CUdskrift {
public:
    static constexpr int MAKS_TABSTOP = 50;

    // Creates the fonts and selects the normal one, converts the margins.
    CUdskrift(CTegneflade& flade, const CRapportIndstillinger& indstillinger);
    ~CUdskrift();
    CUdskrift(const CUdskrift&) = delete;
    CUdskrift& operator=(const CUdskrift&) = delete;

    // Selects the font that was there before; ends the layout run.
    void AfslutUdskrift();

    int Skrivebredde() const { return m_nBredde; }
    int Skrivehoejde() const { return m_nHoejde; }
    int Linjehoejde() const { return m_nLinjehoejde; }
    int Y() const { return m_nY; }
    int Tekstbredde(const std::string& strTekst);

    // The point size of the normal font. A table too wide for its columns at
    // the report's size is laid out at a smaller one and the size put back
    // after it; the line height follows the font. The heading font keeps
    // its 4 points more.
    int Skriftstoerrelse() const { return m_nPunkter; }
    void SaetSkriftstoerrelse(int nPunkter);
    // The report's own size, as the settings give it.
    int Grundstoerrelse() const { return m_nGrundPunkter; }

    // Moves to the next page unless a block of nHoejde still fits above the
    // bottom margin, so that a table's last row and its totals stay together.
    // Nothing at the top of a page.
    void HoldSammen(int nHoejde, int& nSide);

    // Copies nAntal (0..50) stops, x from the left margin, increasing.
    void SaetTabstop(int nAntal, const int* arrPositioner);

    // One line in the heading font, with no page-break check; it always
    // takes its height, also when not drawn.
    void SkrivOverskrift(const std::string& strTekst, bool bTegn);
    // One line of tab-separated fields at indent x; nHoejre is where the
    // right-aligned field ends (−1: the printable width). Only nHoejre = −1
    // moves down, so a table row is several calls ended by one with −1.
    void SkrivLinje(const std::string& strTekst, int& nSide, int nAktuelSide, int x = 0, int nHoejre = -1,
                    bool bOmbryd = false);
    // Rules; one at the top of a page is not drawn and takes no space.
    void TegnStreg(int& nSide, int nAktuelSide);
    void TegnTyndStreg(int& nSide, int nAktuelSide);
    void TegnDelstreg(int& nSide, int nAktuelSide, int x1, int x2, bool bTop);
    void SpringLinjer(int nAntal, int& nSide);

    // The height of a line; moves to the next page when the line would
    // reach the bottom margin (a line ending exactly on it moves too).
    int ReserverLinje(const std::string& strTekst, int& nSide, int x, bool bOmbryd);

    static int AntalFelter(const std::string& strTekst, const std::string& strSkille);
    static std::string HentFelt(const std::string& strTekst, const std::string& strSkille, int nIndeks);
    // Cut character by character from the end until it fits; no ellipsis.
    std::string TilpasTekst(const std::string& strTekst, int nBredde);
    // Breaks text without tabs into lines no wider than nBredde; returns the
    // line count and, for nLinje ≥ 1, line nLinje in strLinje. A line takes
    // at least one character, however narrow the column.
    int OmbrydTekst(const std::string& strTekst, int nBredde, int nLinje, std::string& strLinje);

private:
    // Where field 0 ends, for measuring and drawing alike: 5 units before
    // the first tab stop, or before the printable width with no stop set.
    int KolonneSlut() const;
    void Tegn(int x, int y, const std::string& strTekst);
    void TegnVandret(int x1, int x2, int y);

    CTegneflade& m_flade;
    std::string m_strSkrift;
    int m_nGrundPunkter = 0, m_nPunkter = 0;
    bool m_bAfsluttet = false;
    int m_nTop = 0, m_nBund = 0, m_nVenstre = 0, m_nHoejre = 0;
    int m_nBredde = 0, m_nHoejde = 0;
    int m_nLinjehoejde = 0;
    int m_nY = 0;
    int m_nTabstop = 0;
    std::array<int, MAKS_TABSTOP> m_arrTabstop{};
};
