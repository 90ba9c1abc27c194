#include "tegn/rapportpdf.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>

#include "core/version.h"
#include "doc/dokumentfil.h"
#include "tegn/qtflade.h"

int TegnRapport(const CRapport& rapport, const CRapportIndstillinger& ind, QPainter& painter,
                QPagedPaintDevice& enhed, int nFra, int nTil)
{
    CQtFlade flade(painter);
    const int nSider = rapport.Tegn(flade, ind, -1);
    const int nSidste = nTil > 0 ? std::min(nTil, nSider) : nSider;
    for (int k = std::max(nFra, 1); k <= nSidste; ++k) {
        if (k > std::max(nFra, 1)) enhed.newPage();
        rapport.Tegn(flade, ind, k);
    }
    return nSider;
}

int TaelSider(const CRapport& rapport, const CRapportIndstillinger& ind, QPaintDevice& enhed)
{
    QImage billede(1, 1, QImage::Format_Mono);
    QPainter painter(&billede);
    CQtFlade flade(painter, enhed);
    return rapport.Tegn(flade, ind, -1);
}

bool SkrivRapportPdf(const CRapport& rapport, const CRapportIndstillinger& ind, const QString& strTitel,
                     const QString& strSti, QString& strFejl)
{
    // The whole PDF is made in memory and then saved as a document is: the
    // writer does not report a write that falls short, so a file written
    // by it directly could be cut off at a full disk without a word.
    QByteArray pdfBytes;
    {
        QBuffer buffer(&pdfBytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Kalvo " KALVO_VERSION));
        pdf.setTitle(strTitel);
        QPainter painter;
        bool bOk = painter.begin(&pdf);
        if (bOk) {
            TegnRapport(rapport, ind, painter, pdf);
            bOk = painter.end();
        }
        if (!bOk || pdfBytes.isEmpty()) {
            strFejl = QStringLiteral("Udskriften til %1 kunne ikke laves. Filen er ikke ændret.").arg(strSti);
            return false;
        }
    }
    std::string strFejlTekst;
    if (!SkrivFilSikkert(strSti.toStdString(), pdfBytes.toStdString(), strFejlTekst)) {
        strFejl = QString::fromStdString(strFejlTekst);
        return false;
    }
    return true;
}
