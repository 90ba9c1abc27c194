#pragma once
// The drawing surface a report is laid out on: a printer page, a PDF page,
// a preview page, or a test's recorder. All sizes are whole device units of
// the surface. Text is UTF-8.

#include <string>

#include "model/effektivrentemetode.h"
#include "model/efterskat.h"

// The report font, page margins and deferred-tax rate of the user's
// settings: the one type the reports, kalvo-tegn and the desktop program's
// settings store (which extends it) share. The names they are stored under
// are in core/indstillingsnoegler.h.
struct CRapportIndstillinger {
    std::string m_strFontName = "Arial";
    int m_nFontPointSize = 12;
    int m_nTopMargin = 10;      // mm
    int m_nBottomMargin = 10;
    int m_nLeftMargin = 10;
    int m_nRightMargin = 10;
    // Percent; the rate of the deferred tax in the leasing statement.
    double m_dSkattesats = 22;
    // The tax value of a loan's deductions, for the figures after tax.
    CSkattetabel m_skattetabel = StandardSkattetabel();
    // A last page with the charts of the schedule (the debt, interest and
    // principal per accounting year).
    bool m_bGrafside = false;
    // How the year table carries amortised cost ("Amortiseret kostpris
    // beregnes"): yearly as always, or by the effective-interest method.
    Kostprismetode m_kostprismetode = Kostprismetode::aarlig;

    bool operator==(const CRapportIndstillinger&) const = default;
};

class CTegneflade {
public:
    virtual ~CTegneflade() = default;

    // Creates the normal font (nPunkter points) and the heading font
    // (nPunkter + 4) and selects the normal one; the font selected before
    // is kept until GenskabSkrift.
    virtual void OpretSkrifter(const std::string& strNavn, int nPunkter) = 0;
    virtual void VaelgSkrift(bool bOverskrift) = 0;
    // Selects the font that was selected before OpretSkrifter.
    virtual void GenskabSkrift() = 0;

    // In the selected font.
    virtual int Tekstbredde(const std::string& strTekst) = 0;
    // Ascent plus descent of the selected font.
    virtual int Tegnhoejde() = 0;

    // The printable area in device units and in whole millimetres.
    virtual int OploesningX() = 0;
    virtual int OploesningY() = 0;
    virtual int StoerrelseXMm() = 0;
    virtual int StoerrelseYMm() = 0;

    // Text with its top-left corner at (x, y); a line with the current pen.
    virtual void TegnTekst(int x, int y, const std::string& strTekst) = 0;
    virtual void TegnLinje(int x1, int y1, int x2, int y2) = 0;
};
