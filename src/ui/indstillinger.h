#pragma once
// The user's settings: report font and margins, main-window placement and
// the visibility of the two bars. They live under organisation "Mavro",
// application "Kalvo" (HKCU\Software\Mavro\Kalvo on Windows,
// ~/.config/Mavro/Kalvo.conf on Linux), directly in the application's key.

#include <QString>
#include <QStringList>

class QSettings;

inline constexpr const char* INDST_ORGANISATION = "Mavro";
inline constexpr const char* INDST_PROGRAM = "Kalvo";
inline constexpr int ANTAL_SIDSTE_FILER = 4;

struct CIndstillinger {
    int m_nTopMargin = 10;          // mm
    int m_nBottomMargin = 10;
    int m_nLeftMargin = 10;
    int m_nRightMargin = 10;
    bool m_bMaximizeWindow = false;
    int m_nX = 0;                   // main window, screen pixels; all 0 = never placed
    int m_nY = 0;
    int m_nCX = 0;
    int m_nCY = 0;
    bool m_bToolbarOn = true;
    bool m_bStatusbarOn = true;
    int m_nFontPointSize = 12;      // report font
    QString m_strFontName = QStringLiteral("Arial");
    double m_dSkattesats = 22;      // deferred tax of the leasing report, percent

    // A missing or unreadable value gives its default.
    void Laes(QSettings& s);
    // Writes all thirteen values, and "Skattesats" when it is not the
    // default (a settings file of a user who never changed it stays as it was).
    void Skriv(QSettings& s) const;

    bool operator==(const CIndstillinger&) const = default;
};

// The recent-file list, most recent first, at most ANTAL_SIDSTE_FILER entries
// ("Recent File List/File1".."File4", the names the Windows program used).
QStringList LaesSidsteFiler(QSettings& s);
void SkrivSidsteFiler(QSettings& s, const QStringList& arrFiler);
