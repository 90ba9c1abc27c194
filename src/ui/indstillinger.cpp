#include "ui/indstillinger.h"

#include <QSettings>

namespace {

int LaesTal(QSettings& s, const char* szNavn, int nStandard)
{
    bool bOk = false;
    int n = s.value(szNavn).toInt(&bOk);
    return bOk ? n : nStandard;
}

QString SidsteNoegle(int i)
{
    return QStringLiteral("Recent File List/File%1").arg(i + 1);
}

} // namespace

void CIndstillinger::Laes(QSettings& s)
{
    CIndstillinger std;
    m_nTopMargin = LaesTal(s, "TopMargin", std.m_nTopMargin);
    m_nBottomMargin = LaesTal(s, "BottomMargin", std.m_nBottomMargin);
    m_nLeftMargin = LaesTal(s, "LeftMargin", std.m_nLeftMargin);
    m_nRightMargin = LaesTal(s, "RightMargin", std.m_nRightMargin);
    m_bMaximizeWindow = LaesTal(s, "MaximizeWindow", 0) != 0;
    m_nX = LaesTal(s, "X", std.m_nX);
    m_nY = LaesTal(s, "Y", std.m_nY);
    m_nCX = LaesTal(s, "CX", std.m_nCX);
    m_nCY = LaesTal(s, "CY", std.m_nCY);
    m_bToolbarOn = LaesTal(s, "ToolbarOn", 1) != 0;
    m_bStatusbarOn = LaesTal(s, "StatusbarOn", 1) != 0;
    m_nFontPointSize = LaesTal(s, "FontPointSize", std.m_nFontPointSize);
    QVariant navn = s.value("FontName");
    m_strFontName = navn.isValid() ? navn.toString() : std.m_strFontName;
    bool bOk = false;
    const double d = s.value("Skattesats").toDouble(&bOk);
    m_dSkattesats = bOk && d >= 0 && d <= 100 ? d : std.m_dSkattesats;
}

void CIndstillinger::Skriv(QSettings& s) const
{
    s.setValue("TopMargin", m_nTopMargin);
    s.setValue("BottomMargin", m_nBottomMargin);
    s.setValue("LeftMargin", m_nLeftMargin);
    s.setValue("RightMargin", m_nRightMargin);
    s.setValue("MaximizeWindow", m_bMaximizeWindow ? 1 : 0);
    s.setValue("X", m_nX);
    s.setValue("Y", m_nY);
    s.setValue("CX", m_nCX);
    s.setValue("CY", m_nCY);
    s.setValue("ToolbarOn", m_bToolbarOn ? 1 : 0);
    s.setValue("StatusbarOn", m_bStatusbarOn ? 1 : 0);
    s.setValue("FontPointSize", m_nFontPointSize);
    s.setValue("FontName", m_strFontName);
    if (m_dSkattesats != CIndstillinger().m_dSkattesats)
        s.setValue("Skattesats", m_dSkattesats);
    else
        s.remove("Skattesats");
    s.sync();
}

QStringList LaesSidsteFiler(QSettings& s)
{
    QStringList arr;
    for (int i = 0; i < ANTAL_SIDSTE_FILER; ++i) {
        QString sti = s.value(SidsteNoegle(i)).toString();
        if (!sti.isEmpty()) arr << sti;
    }
    return arr;
}

void SkrivSidsteFiler(QSettings& s, const QStringList& arrFiler)
{
    for (int i = 0; i < ANTAL_SIDSTE_FILER; ++i) {
        if (i < arrFiler.size())
            s.setValue(SidsteNoegle(i), arrFiler[i]);
        else
            s.remove(SidsteNoegle(i));
    }
    s.sync();
}
