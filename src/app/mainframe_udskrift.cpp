// The main window's printing commands: "&Udskriv...", "&Vis udskrift" and
// "Gem som PDF...". Each asks the active view to draw its document's
// report, so print, preview and PDF show the same pages.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "app/childframe.h"
#include "app/kommando.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/vebodoc.h"
#include "report/rapport.h"
#include "res/kommandoer.h"
#include "tegn/rapportpdf.h"

// Prints the active view's report through the application's shared printer, so the printer and
// range chosen in the dialog are still set for the next print or preview.
void CMainFrame::Udskriv()
{
    CChildFrame* pVindue = AktivtVindue();
    // With no active window, or a view that cannot print, the command does nothing.
    if (!pVindue || !pVindue->Visning()->KanUdskrive()) return;
    QPrinter& printer = m_app.Printer();
    QPrintDialog dlg(&printer, this);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange);
    // Without an active model the dialog keeps its default range. With one, the upper bound is the
    // page count of a report of the document under the settings' cost-price method, laid out for
    // this printer. It is at least 1, so an empty report still gives the valid range 1 to 1.
    if (pVindue->Dokument().AktivModel())
        dlg.setMinMax(1, std::max(1, TaelSider(CRapport(pVindue->Dokument(), m_app.RapportIndstillinger().m_kostprismetode),
                                                m_app.RapportIndstillinger(), printer)));
    if (dlg.exec() != QDialog::Accepted) return;
    pVindue->Visning()->Udskriv(printer);
    // A printer that cannot be opened, or a job that fails, is not a
    // finished print.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        // Output sent to a file names the file in the message; otherwise it names the printer.
        QString strHvor = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        QMessageBox::warning(this, QStringLiteral("Fejl"),
            QStringLiteral("Udskriften kunne ikke laves på %1.").arg(QDir::toNativeSeparators(strHvor)));
    }
}

// Each time the preview needs its pages, it calls the view's Udskriv on the dialog's printer,
// which is the same routine that printing uses.
void CMainFrame::VisUdskrift(CVisning* pVisning)
{
    if (!pVisning || !pVisning->KanUdskrive()) return;
    QPrinter& printer = m_app.Printer();
    // The preview shows every page, whatever range was printed last.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog dlg(&printer, this);
    dlg.setObjectName(QStringLiteral("visUdskrift"));
    dlg.setWindowTitle(QStringLiteral("Vis udskrift"));
    // pVisning is the connection's context, so the connection ends if the view is destroyed.
    connect(&dlg, &QPrintPreviewDialog::paintRequested, pVisning, [pVisning](QPrinter* p) { pVisning->Udskriv(*p); });
    // "&Luk" ends the preview, as Esc does.
    if (auto* pLinje = dlg.findChild<QToolBar*>()) {
        // The action is owned by the dialog and goes with it. Only the first toolbar found gets
        // the button; a preview without one gets none.
        auto* pLuk = new QAction(QStringLiteral("&Luk"), &dlg);
        SaetKommandoId(pLuk, KMD_LUK_VIS_UDSKRIFT);
        auto [prompt, tip] = KommandoStreng(KMD_LUK_VIS_UDSKRIFT);
        pLuk->setStatusTip(prompt);
        pLuk->setToolTip(tip);
        connect(pLuk, &QAction::triggered, &dlg, &QDialog::reject);
        pLinje->addSeparator();
        pLinje->addAction(pLuk);
    }
    dlg.exec();
}

// The suggested name is the document's path with its last suffix swapped for ".pdf", so
// "/a/b/lån.v2.kv" gives "/a/b/lån.v2.pdf". An unsaved document, with an empty path, uses its
// title plus ".pdf".
void CMainFrame::GemSomPdf()
{
    CChildFrame* pVindue = AktivtVindue();
    if (!pVindue || !pVindue->Visning()->KanUdskrive()) return;
    CVeboDoc& doc = pVindue->Dokument();
    QString start = QString::fromStdString(doc.m_strSti);
    if (start.isEmpty()) start = QString::fromStdString(doc.Titel());
    else start = QFileInfo(start).path() + QLatin1Char('/') + QFileInfo(start).completeBaseName();
    start += QStringLiteral(".pdf");
    QFileDialog dlg(this, QStringLiteral("Gem som PDF"), start, QStringLiteral("PDF (*.pdf);;Alle filer (*)"));
    dlg.setObjectName(QStringLiteral("gemSomPdf"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix is saved with ".pdf" added.
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    dlg.selectFile(start);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString sti = dlg.selectedFiles().front();
    QString fejl;
    // SkrivPdf may fill fejl with its own message; when it leaves it empty, a general message
    // naming the path is shown instead.
    if (!pVindue->Visning()->SkrivPdf(sti, fejl)) {
        QMessageBox::warning(this, QStringLiteral("Fejl"),
            fejl.isEmpty() ? QStringLiteral("Filen %1 kan ikke skrives.").arg(sti) : fejl);
        return;
    }
    // Success is reported only in the status bar, with the path in the platform's separators.
    VisStatus(QStringLiteral("Udskriften er gemt som %1").arg(QDir::toNativeSeparators(sti)));
}
