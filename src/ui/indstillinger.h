#pragma once
// The desktop program's settings store: the report font, margins, tax
// rate and tax table (the part kalvo-tegn reads too), the main window's placement and the
// visibility of the two bars, and the recent-file list. The names they are
// stored under, and where a new setting goes, are in
// core/indstillingsnoegler.h.

#include <QString>
#include <QStringList>

#include "core/indstillingsnoegler.h"
#include "report/tegneflade.h"

class QSettings;

inline constexpr int ANTAL_SIDSTE_FILER = 4;

// The report part is the base: the views print with it as it is.
struct CIndstillinger : CRapportIndstillinger {
    bool m_bMaximizeWindow = false;
    int m_nX = 0;                   // main window, screen pixels; all 0 = never placed
    int m_nY = 0;
    int m_nCX = 0;
    int m_nCY = 0;
    bool m_bToolbarOn = true;
    bool m_bStatusbarOn = true;

    // A missing or unreadable value gives its default.
    void Laes(QSettings& s);
    // Writes all thirteen values, and "Skattesats" and the tax table of the
    // deductions when they are not the default (a settings file of a user
    // who never changed them stays as it was).
    void Skriv(QSettings& s) const;

    bool operator==(const CIndstillinger&) const = default;
};

// The recent-file list, most recent first, at most ANTAL_SIDSTE_FILER entries
// ("Recent File List/File1".."File4": the names stored settings already
// carry, so they stay).
QStringList LaesSidsteFiler(QSettings& s);
void SkrivSidsteFiler(QSettings& s, const QStringList& arrFiler);
