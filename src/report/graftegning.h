#pragma once
// A chart drawn on the report's drawing surface, so the window, the
// preview, the print, the PDF and the exported image are one routine. Lines
// and text only: a chart reads in black and white, its lines told apart by
// marker shapes and a label at each line's end, its stacked parts by
// hatching, never by colour alone.

#include "report/graf.h"

class CTegneflade;
class CVeboDoc;

// Where a chart's parts fall in device units: the plot area inside the
// axis labels. Open for tests.
struct CGrafomraade {
    int m_nVenstre = 0, m_nTop = 0, m_nHoejre = 0, m_nBund = 0;
    int X(const CAkse& a, double x) const;
    int Y(const CAkse& a, double y) const;
};

// Draws g into the rectangle (x, y, nBredde, nHoejde) in the surface's
// selected font and returns the plot area it used.
CGrafomraade TegnGraf(CTegneflade& f, const CGraf& g, int x, int y, int nBredde, int nHoejde);

// The chart page of a document, for the printed report, kalvo-cli chart and
// the form's "Graf" page: a heading with strTitel, then DokumentGrafer's
// charts one below the other in equal shares of the rectangle (the payments
// after tax only with a tax table). Creates and restores the fonts (report
// font, nPunkter points).
void TegnGrafside(CTegneflade& f, const CVeboDoc& doc, const std::string& strTitel, const std::string& strSkrift,
                  int nPunkter, int x, int y, int nBredde, int nHoejde, const CSkattetabel* pTabel = nullptr);
// The same in the fonts the surface has made already (a report's).
void TegnGrafsideIndhold(CTegneflade& f, const CVeboDoc& doc, const std::string& strTitel, int x, int y,
                         int nBredde, int nHoejde, const CSkattetabel* pTabel = nullptr);
