/*
 * Collects the report's drawing as SVG markup in one string: each text and line call appends an
 * element, and Dokument wraps that string in a page header when asked. Fonts are sized in pixels,
 * so measurements match the 96 px per inch page. The constructor sets a 10-point Arial before
 * anything is measured, and VaelgSkrift and GenskabSkrift only switch which of the two fonts
 * Skrift returns.
 */
#include "tegn/svgflade.h"

#include "tegn/qtflade.h"

namespace {

// 96 px per inch over 72 points per inch: 10 pt is 13.33 px.
constexpr double PX_PR_PUNKT = 96.0 / 72.0;

// Escapes &, <, > and quotes, so a font name or text cannot break the markup.
QString Tegnsikker(const QString& s) { return s.toHtmlEscaped(); }

} // namespace

CSvgFlade::CSvgFlade(int nBredde, int nHoejde) : m_nBredde(nBredde), m_nHoejde(nHoejde)
{
    OpretSkrifter("Arial", 10);
}

void CSvgFlade::OpretSkrifter(const std::string& strNavn, int nPunkter)
{
    // Pixel sizes: the metrics then hold whatever the screen's resolution is.
    m_normal = CQtFlade::Skrift(strNavn, nPunkter);
    // Rounded half up and at least 1 px: 10 pt gives 13 px, and the heading's 14 pt gives 18.67,
    // so 19 px.
    m_normal.setPixelSize(std::max(1, static_cast<int>(nPunkter * PX_PR_PUNKT + 0.5)));
    m_overskrift = CQtFlade::Skrift(strNavn, nPunkter + 4);
    m_overskrift.setPixelSize(std::max(1, static_cast<int>((nPunkter + 4) * PX_PR_PUNKT + 0.5)));
    m_overskrift.setBold(true);
    m_bOverskrift = false;
}

void CSvgFlade::VaelgSkrift(bool bOverskrift) { m_bOverskrift = bOverskrift; }

void CSvgFlade::GenskabSkrift() { m_bOverskrift = false; }

int CSvgFlade::Tekstbredde(const std::string& strTekst)
{
    return QFontMetrics(Skrift()).horizontalAdvance(QString::fromStdString(strTekst));
}

int CSvgFlade::Tegnhoejde()
{
    const QFontMetrics m(Skrift());
    return m.ascent() + m.descent();
}

// The page width in mm at 96 px per inch, truncated: 794 px gives 210.07, so 210.
int CSvgFlade::StoerrelseXMm() { return static_cast<int>(m_nBredde * 25.4 / 96); }

int CSvgFlade::StoerrelseYMm() { return static_cast<int>(m_nHoejde * 25.4 / 96); }

void CSvgFlade::TegnTekst(int x, int y, const std::string& strTekst)
{
    const QFont& f = Skrift();
    // The surface's y is the top of the text, while SVG places text by its baseline, so the ascent
    // is added.
    const int nGrundlinje = y + QFontMetrics(f).ascent();
    m_strIndhold += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\"%5>%6</text>\n")
                        .arg(x)
                        .arg(nGrundlinje)
                        .arg(Tegnsikker(f.family()))
                        .arg(f.pixelSize())
                        .arg(f.bold() ? QStringLiteral(" font-weight=\"bold\"") : QString())
                        .arg(Tegnsikker(QString::fromStdString(strTekst)));
}

void CSvgFlade::TegnLinje(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2) return;   // a line of no length shows nothing
    m_strIndhold += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n").arg(x1).arg(y1).arg(x2).arg(y2);
}

QByteArray CSvgFlade::Dokument(const QString& strTitel) const
{
    // The group's black stroke and fill apply to every line and text element appended inside it.
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                               "viewBox=\"0 0 %1 %2\">\n<title>%3</title>\n"
                               "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
                               "<g stroke=\"black\" stroke-width=\"1\" fill=\"black\">\n")
                    .arg(m_nBredde)
                    .arg(m_nHoejde)
                    .arg(Tegnsikker(strTitel));
    s += m_strIndhold;
    s += QStringLiteral("</g>\n</svg>\n");
    return s.toUtf8();
}
