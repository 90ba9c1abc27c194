/*
 * Reads and writes CIndstillinger and the recent-file list through a QSettings the caller passes
 * in. Laes takes the report part from LaesRapportIndstillinger and then each window value, and
 * Skriv writes them back in the same way and flushes.
 */
#include "ui/indstillinger.h"

#include <QSettings>

#include "tegn/rapportindstillinger.h"

namespace {

int LaesTal(QSettings& s, const char* szNavn, int nStandard)
{
    bool bOk = false;
    // A missing key or a text that is not a number fails toInt, and the default is returned.
    int n = s.value(szNavn).toInt(&bOk);
    return bOk ? n : nStandard;
}

QString SidsteNoegle(int i)
{
    // With i = 0 the key is INDST_SIDSTE_FILER followed by "1".
    return QLatin1String(INDST_SIDSTE_FILER) + QString::number(i + 1);
}

} // namespace

void CIndstillinger::Laes(QSettings& s)
{
    // The placement defaults come from a default-built object, so they follow the member
    // initialisers.
    CIndstillinger std;
    static_cast<CRapportIndstillinger&>(*this) = LaesRapportIndstillinger(s);
    m_bMaximizeWindow = LaesTal(s, INDST_MAKSIMERET, 0) != 0;
    m_nX = LaesTal(s, INDST_X, std.m_nX);
    m_nY = LaesTal(s, INDST_Y, std.m_nY);
    m_nCX = LaesTal(s, INDST_BREDDE, std.m_nCX);
    m_nCY = LaesTal(s, INDST_HOEJDE, std.m_nCY);
    m_bToolbarOn = LaesTal(s, INDST_VAERKTOEJSLINJE, 1) != 0;
    m_bStatusbarOn = LaesTal(s, INDST_STATUSLINJE, 1) != 0;
}

void CIndstillinger::Skriv(QSettings& s) const
{
    SkrivRapportIndstillinger(s, *this);
    s.setValue(INDST_MAKSIMERET, m_bMaximizeWindow ? 1 : 0);
    s.setValue(INDST_X, m_nX);
    s.setValue(INDST_Y, m_nY);
    s.setValue(INDST_BREDDE, m_nCX);
    s.setValue(INDST_HOEJDE, m_nCY);
    s.setValue(INDST_VAERKTOEJSLINJE, m_bToolbarOn ? 1 : 0);
    s.setValue(INDST_STATUSLINJE, m_bStatusbarOn ? 1 : 0);
    s.sync();
}

QStringList LaesSidsteFiler(QSettings& s)
{
    QStringList arr;
    for (int i = 0; i < ANTAL_SIDSTE_FILER; ++i) {
        QString sti = s.value(SidsteNoegle(i)).toString();
        // Blank entries are skipped, so with File1 empty and File2 set the list has one entry.
        if (!sti.isEmpty()) arr << sti;
    }
    return arr;
}

void SkrivSidsteFiler(QSettings& s, const QStringList& arrFiler)
{
    for (int i = 0; i < ANTAL_SIDSTE_FILER; ++i) {
        // Keys beyond the list are removed, so a shorter list leaves no stale entries; entries
        // past ANTAL_SIDSTE_FILER are not written.
        if (i < arrFiler.size())
            s.setValue(SidsteNoegle(i), arrFiler[i]);
        else
            s.remove(SidsteNoegle(i));
    }
    s.sync();
}
