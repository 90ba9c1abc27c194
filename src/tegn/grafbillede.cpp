#include "tegn/grafbillede.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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

QString KanIkkeSkrives(const QString& strSti)
{
    return QStringLiteral("Filen %1 kan ikke skrives. Vælg en mappe, du har adgang til.").arg(strSti);
}

bool SkrivPdf(QSaveFile& fil, const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel)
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

bool SkrivPng(QSaveFile& fil, const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel)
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

bool SkrivSvg(QSaveFile& fil, const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel)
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
    QSaveFile fil(strSti);
    if (!fil.open(QIODevice::WriteOnly)) {
        strFejl = KanIkkeSkrives(strSti);
        return false;
    }
    const QString strEndelse = strSti.right(4).toLower();
    bool bOk = false;
    if (strEndelse == QLatin1String(".pdf")) bOk = SkrivPdf(fil, doc, ind, strTitel);
    else if (strEndelse == QLatin1String(".png")) bOk = SkrivPng(fil, doc, ind, strTitel);
    else bOk = SkrivSvg(fil, doc, ind, strTitel);
    if (!bOk || !fil.commit()) {
        strFejl = KanIkkeSkrives(strSti);
        return false;
    }
    return true;
}
