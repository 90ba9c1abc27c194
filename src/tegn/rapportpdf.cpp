#include "tegn/rapportpdf.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "core/version.h"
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
    QSaveFile fil(strSti);
    if (!fil.open(QIODevice::WriteOnly)) {
        strFejl = QStringLiteral("Filen %1 kan ikke skrives. Vælg en mappe, du har adgang til.").arg(strSti);
        return false;
    }
    {
        QPdfWriter pdf(&fil);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Kalvo " KALVO_VERSION));
        pdf.setTitle(strTitel);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            strFejl = QStringLiteral("Filen %1 kan ikke skrives. Vælg en mappe, du har adgang til.").arg(strSti);
            return false;
        }
        TegnRapport(rapport, ind, painter, pdf);
        painter.end();
    }
    if (!fil.commit()) {
        strFejl = QStringLiteral("Filen %1 kan ikke skrives. Vælg en mappe, du har adgang til.").arg(strSti);
        return false;
    }
    return true;
}
