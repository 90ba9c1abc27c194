// The main window's export: "&Eksportér låneforløb..." and "Eksportér
// &regnskabsår...". The schedule or the accounting years of the active
// document go to a spreadsheet as .xlsx or as CSV; the CSV starts with a
// byte order mark, so a Danish spreadsheet reads æ, ø and å as UTF-8.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/childframe.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "core/platform.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "eksport/csv.h"
#include "eksport/eksporttabel.h"
#include "eksport/xlsx.h"

// Returns at once unless the active window's view can print, and warns when the active model is
// missing or has no terms. The proposed name is the document's folder and base name, or its title
// when it has no path, plus " regnskabsår" for years and .xlsx when available, else .csv; choosing
// a filter switches the default suffix. A name ending in .csv means CSV, one ending in .xlsx means
// .xlsx, and any other follows the chosen filter, so "plan.XLSX" under the CSV filter is still
// written as .xlsx. A failed write shows its reason; success shows the native path in the status
// bar.
void CMainFrame::Eksporter(bool bAar)
{
    CChildFrame* pVindue = AktivtVindue();
    if (!pVindue || !pVindue->Visning()->KanUdskrive()) return;
    const CVeboDoc& doc = pVindue->Dokument();
    const CBeregning* pModel = doc.AktivModel();
    if (!pModel || pModel->m_arrTerminer.empty()) {
        QMessageBox::warning(this, QStringLiteral("Fejl"),
            QStringLiteral("Der er intet forløb at eksportere. Beregn forløbet først."));
        return;
    }
    const QString strXlsx = QStringLiteral("Excel-regneark (*.xlsx)");
    const QString strCsv = QStringLiteral("CSV, semikolon mellem felterne (*.csv)");
    QString start = QString::fromStdString(doc.m_strSti);
    if (start.isEmpty()) start = QString::fromStdString(doc.Titel());
    else start = QFileInfo(start).path() + QLatin1Char('/') + QFileInfo(start).completeBaseName();
    if (bAar) start += QStringLiteral(" regnskabsår");
    start += XlsxMulig() ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    const QString strTitel = bAar                             ? QStringLiteral("Eksportér regnskabsår")
                             : doc.m_nType == CVeboDoc::leasing ? QStringLiteral("Eksportér leasingforløb")
                                                                : QStringLiteral("Eksportér låneforløb");
    QFileDialog dlg(this, strTitel, start,
                    XlsxMulig() ? strXlsx + QStringLiteral(";;") + strCsv : strCsv);
    dlg.setObjectName(QStringLiteral("eksport"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(XlsxMulig() ? QStringLiteral("xlsx") : QStringLiteral("csv"));
    // The suffix follows the type chosen.
    connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, strCsv](const QString& strFilter) {
        dlg.setDefaultSuffix(strFilter == strCsv ? QStringLiteral("csv") : QStringLiteral("xlsx"));
    });
    dlg.selectFile(start);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString sti = dlg.selectedFiles().front();
    const bool bCsv = sti.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                      || (!sti.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) && dlg.selectedNameFilter() == strCsv);
    const CEksportTabel tabel = bAar ? RegnskabsaarsTabel(doc, m_app.m_indstillinger.m_dSkattesats,
                                                        m_app.m_indstillinger.m_kostprismetode) : LaaneforloebsTabel(doc);
    std::string strFejl;
    bool bOk = false;
    if (bCsv) {
        bool bFandtes = false;
        const int nFejl = platform::ErstatFil(sti.toStdString(), UTF8_BOM + TabelSomCsv(tabel), bFandtes);
        bOk = nFejl == 0;
        if (!bOk) strFejl = "Filen " + sti.toStdString() + " kunne ikke skrives: " + FejlAarsag(nFejl);
    } else {
        bOk = SkrivXlsx(tabel, sti.toStdString(), strFejl);
    }
    if (!bOk) {
        QMessageBox::warning(this, QStringLiteral("Fejl"), QString::fromStdString(strFejl));
        return;
    }
    VisStatus((bAar ? QStringLiteral("Regnskabsårene er eksporteret til %1") : QStringLiteral("Forløbet er eksporteret til %1"))
                  .arg(QDir::toNativeSeparators(sti)));
}
