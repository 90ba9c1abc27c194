#include "tegn/grafbillede.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>

#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "report/graftegning.h"
#include "tegn/qtflade.h"
#include "tegn/svgflade.h"

namespace {

// An image page of 1600 × 1100 px at 96 px per inch: about A4 landscape
// on screen.
constexpr int BILLEDE_BREDDE = 1600;
constexpr int BILLEDE_HOEJDE = 1100;

// The page with margins of a twentieth of its width.
void Tegn(CTegneflade& f, const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel)
{
    const int nMargen = f.OploesningX() / 20;
    TegnGrafside(f, doc, strTitel.toStdString(), ind.m_strFontName, ind.m_nFontPointSize, nMargen, nMargen,
                 f.OploesningX() - 2 * nMargen, f.OploesningY() - 2 * nMargen, &ind.m_skattetabel);
}

bool SkrivPdf(QIODevice& fil, const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel)
{
    QPdfWriter pdf(&fil);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(1200);
    pdf.setTitle(strTitel);
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    QPen pen = painter.pen();
    pen.setWidth(3);
    painter.setPen(pen);
    CQtFlade flade(painter);
    Tegn(flade, doc, ind, strTitel);
    return painter.end();
}

bool SkrivPng(QIODevice& fil, const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel)
{
    QImage billede(BILLEDE_BREDDE, BILLEDE_HOEJDE, QImage::Format_RGB32);
    billede.fill(Qt::white);
    {
        QPainter painter(&billede);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        CQtFlade flade(painter);
        Tegn(flade, doc, ind, strTitel);
    }
    return billede.save(&fil, "PNG");
}

bool SkrivSvg(QIODevice& fil, const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel)
{
    CSvgFlade flade(BILLEDE_BREDDE, BILLEDE_HOEJDE);
    Tegn(flade, doc, ind, strTitel);
    const QByteArray b = flade.Dokument(strTitel);
    return fil.write(b) == b.size();
}

} // namespace

bool SkrivGrafFil(const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel,
                  const QString& strSti, QString& strFejl)
{
    // Made in memory, then saved as a document is: Qt's writers do not
    // report a write that falls short, so a file they wrote directly could
    // be cut off at a full disk without a word.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString strEndelse = strSti.right(4).toLower();
    bool bOk = false;
    if (strEndelse == QLatin1String(".pdf")) bOk = SkrivPdf(buffer, doc, ind, strTitel);
    else if (strEndelse == QLatin1String(".png")) bOk = SkrivPng(buffer, doc, ind, strTitel);
    else bOk = SkrivSvg(buffer, doc, ind, strTitel);
    buffer.close();
    if (!bOk || bytes.isEmpty()) {
        strFejl = QStringLiteral("Grafen til %1 kunne ikke laves. Filen er ikke ændret.").arg(strSti);
        return false;
    }
    std::string strFejlTekst;
    if (!SkrivFilSikkert(strSti.toStdString(), bytes.toStdString(), strFejlTekst)) {
        strFejl = QString::fromStdString(strFejlTekst);
        return false;
    }
    return true;
}
