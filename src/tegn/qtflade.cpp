/*
 * Implements the drawing surface on a QPainter. OpretSkrifter saves the painter's current font and
 * builds the normal and heading fonts, each with a QFontMetrics on the measuring device.
 * VaelgSkrift then switches the painter's font together with the metrics that Maal returns. Sizes
 * and widths come from the measuring device, either the painter's own device or a separate one,
 * while drawing always goes through the painter. OpretSkrifter must run before any measuring,
 * since the metrics are empty until then.
 */
#include "tegn/qtflade.h"

#include <QFontDatabase>
#include <QPainter>

CQtFlade::CQtFlade(QPainter& painter) : m_painter(painter), m_pEnhed(painter.device())
{
}

CQtFlade::CQtFlade(QPainter& painter, QPaintDevice& maal) : m_painter(painter), m_pEnhed(&maal)
{
}

QFont CQtFlade::Skrift(const std::string& strNavn, int nPunkter)
{
    QString navn = QString::fromStdString(strNavn);
    // The twins are used only when the named face is missing, and names match without regard to
    // case.
    if (!QFontDatabase::hasFamily(navn)) {
        static const std::pair<const char*, const char*> arrTvillinger[] = {
            {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}};
        for (const auto& [szNavn, szTvilling] : arrTvillinger)
            if (navn.compare(QLatin1String(szNavn), Qt::CaseInsensitive) == 0) navn = QLatin1String(szTvilling);
    }
    QFont f(navn);
    // A size of zero or less falls back to 12 points.
    f.setPointSize(nPunkter > 0 ? nPunkter : 12);
    return f;
}

void CQtFlade::OpretSkrifter(const std::string& strNavn, int nPunkter)
{
    // Each call overwrites the saved font, so GenskabSkrift restores the font that was current at
    // the latest call.
    m_forrige = m_painter.font();
    m_normal = Skrift(strNavn, nPunkter);
    m_overskrift = Skrift(strNavn, nPunkter + 4);
    m_maalNormal.emplace(m_normal, m_pEnhed);
    m_maalOverskrift.emplace(m_overskrift, m_pEnhed);
    VaelgSkrift(false);
}

void CQtFlade::VaelgSkrift(bool bOverskrift)
{
    m_bOverskrift = bOverskrift;
    m_painter.setFont(bOverskrift ? m_overskrift : m_normal);
}

void CQtFlade::GenskabSkrift()
{
    m_painter.setFont(m_forrige);
}

int CQtFlade::Tekstbredde(const std::string& strTekst)
{
    return Maal().horizontalAdvance(QString::fromStdString(strTekst));
}

int CQtFlade::Tegnhoejde()
{
    return Maal().ascent() + Maal().descent();
}

int CQtFlade::OploesningX()
{
    return m_pEnhed->width();
}

int CQtFlade::OploesningY()
{
    return m_pEnhed->height();
}

int CQtFlade::StoerrelseXMm()
{
    return m_pEnhed->widthMM();
}

int CQtFlade::StoerrelseYMm()
{
    return m_pEnhed->heightMM();
}

void CQtFlade::TegnTekst(int x, int y, const std::string& strTekst)
{
    // The layout gives the top-left corner; adding the ascent gives the baseline that Qt draws
    // text on.
    m_painter.drawText(QPoint(x, y + Maal().ascent()), QString::fromStdString(strTekst));
}

void CQtFlade::TegnLinje(int x1, int y1, int x2, int y2)
{
    // A line from a point to itself shows nothing, and in a PDF it would
    // be a path closed that was never begun.
    if (x1 == x2 && y1 == y2) return;
    m_painter.drawLine(x1, y1, x2, y2);
}
