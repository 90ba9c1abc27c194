#pragma once
// Charts of a schedule as figures, before any drawing: the points, the axis
// ranges and the tick labels. A chart's drawn points are the schedule's own
// figures; the drawing (graftegning.h) only maps them onto a surface.
//
//   - the remaining debt over time, one line per document;
//   - interest and principal per accounting year, stacked bars;
//   - for a loan with price data, the payments per calendar year after tax
//     with the tax value stacked on top, together the payments before tax.
// Amount ticks read as the program shows amounts in whole kroner
// (1.000.000), date ticks as the schedule shows dates (01/01-30).

#include <string>
#include <vector>

#include "core/dato.h"

class CBeregning;
class CVeboDoc;
struct CEfterSkat;
struct CSkattetabel;

struct CGrafPunkt {
    double m_dX = 0;    // a day number on a date axis
    double m_dY = 0;
};

struct CGrafSerie {
    std::string m_strNavn;
    std::vector<CGrafPunkt> m_arrPunkter;
};

struct CAkseMaerke {
    double m_dVaerdi = 0;
    std::string m_strTekst;
};

// Invariant: m_dMin < m_dMax, the ticks lie within and ascend.
struct CAkse {
    double m_dMin = 0;
    double m_dMax = 1;
    std::vector<CAkseMaerke> m_arrMaerker;
};

// One bar: its label and the parts stacked from the bottom, in the order of
// CGraf::m_arrDelnavne.
struct CSoejle {
    std::string m_strEtiket;
    std::vector<double> m_arrDele;
};

struct CGraf {
    enum Art { linjer, soejler };
    Art m_art = linjer;
    std::string m_strTitel;
    std::string m_strYTitel;            // "kr."
    CAkse m_x;                          // linjer only; bars are placed side by side
    CAkse m_y;
    std::vector<CGrafSerie> m_arrSerier;        // linjer
    std::vector<std::string> m_arrDelnavne;     // soejler: "Rente", "Afdrag"
    std::vector<CSoejle> m_arrSoejler;          // soejler
};

// An amount axis from 0 (or below, when dMin < 0) to dMax or just past it in
// 1, 2 or 5 times a power of ten, three to seven ticks. dMax ≤ dMin gives 0..1 000.
CAkse BeloebsAkse(double dMin, double dMax);
// A date axis from dtFra to dtTil with ticks on 1 January, every 1, 2, 5,
// 10, ... years, so that at most eight fall within; a span within one year
// gets ticks on the first of every month, quarter or half-year instead.
CAkse DatoAkse(CDato dtFra, CDato dtTil);

// One line per model: the amount on its start date, then each row's debt
// on the row's last day. Models without rows give no line.
CGraf GaeldsGraf(const std::vector<const CBeregning*>& arrModeller, const std::vector<std::string>& arrNavne);
// Interest and principal of each accounting year of doc's live model, as the
// report's year table distributes them (a lease: principal is the payment
// less interest). Years with neither are left out.
CGraf RenteAfdragsGraf(const CVeboDoc& doc);

// The payments of each calendar year after tax, and the tax value on top:
// the bar's height is the year's payments before tax.
CGraf EfterSkatGraf(const CEfterSkat& e);
// The charts of a document's chart page and "Graf" page: the remaining
// debt, interest and principal per accounting year, and, for a loan with
// price data and a usable tax table pTabel, the payments before and after tax.
std::vector<CGraf> DokumentGrafer(const CVeboDoc& doc, const CSkattetabel* pTabel);

// The chart's figures as a table for reading aloud or copying: one header
// line, then a line per point or bar, fields separated by tabs.
std::string GrafSomTekst(const CGraf& g);
