// Screenshots of the help window for a person to look at: opened by F1 on
// the annuity form's amount field, and with a search typed; and the Fil
// menu with "Eksportér låneforløb..." highlighted; the export's file
// dialog, and the workbook it writes (h5-forloeb.xlsx). Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/kalvo_skaermbilleder_hjaelp /tmp/kalvo
// Settings go to a temporary folder; the user's own are not touched.

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/childframe.h"
#include "views/formvisning.h"
#include "ui/hjaelpvindue.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/vebodoc.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"

namespace {

QString g_strMappe;

void Vent(int nMs)
{
    QElapsedTimer ur;
    ur.start();
    while (ur.elapsed() < nMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Skriv(CFormvisning* pForm, int nId, const QString& str)
{
    pForm->Kontrol<QLineEdit>(nId)->setText(str);
    pForm->GemFelt(nId);
    Vent(50);
}

void Fotografer(QWidget* p, const QString& strNavn)
{
    Vent(400);
    const QRect r = p->frameGeometry();
    QPixmap billede = p->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const QString sti = g_strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), billede.save(sti) ? "gemt" : "FEJL");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    g_strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/kalvo-skaermbilleder");
    QDir().mkpath(g_strMappe);
    QTemporaryDir indst;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, indst.path());

    CVeboApp kalvo(QStringLiteral("Kalvo Class skaermbilleder hjaelp"));
    // The File New chooser of the start is turned down; the loan comes next.
    QTimer::singleShot(300, [] {
        if (QWidget* p = QApplication::activeModalWidget()) static_cast<QDialog*>(p)->reject();
    });
    if (!kalvo.Start()) return 1;
    CMainFrame* pHoved = kalvo.HovedVindue();
    CChildFrame* pVindue = kalvo.NytDokument(CVeboDoc::annuitet);
    auto* pForm = qobject_cast<CFormvisning*>(pVindue->Visning());
    Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("100.000,00"));
    Skriv(pForm, ID_ANN_ANTAL, QStringLiteral("24"));
    Skriv(pForm, ID_ANN_RENTE, QStringLiteral("6,00"));
    pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    QCursor::setPos(pHoved->screen()->geometry().bottomRight());
    Vent(300);

    // The Fil menu with the export highlighted, its prompt in the status bar.
    QAction* pFil = pHoved->menuBar()->actions().front();
    pHoved->menuBar()->setActiveAction(pFil);
    Vent(300);
    for (QAction* p : pFil->menu()->actions())
        if (p->text().startsWith(QStringLiteral("&Eksportér"))) pFil->menu()->setActiveAction(p);
    Fotografer(pHoved, QStringLiteral("h1-filmenu-eksport"));
    pFil->menu()->close();
    Vent(200);

    // F1 on the amount field.
    if (QWidget* pBeloeb = pForm->Kontrol<QLineEdit>(ID_ANN_BELOEB)) {
        pHoved->activateWindow();
        pBeloeb->setFocus();
        Vent(200);
        QTest::keyClick(pBeloeb, Qt::Key_F1);
    }
    Vent(500);
    CHjaelpVindue* pHjaelp = CHjaelpVindue::Instans();
    if (!pHjaelp) {
        std::printf("F1 opened no help window\n");
        return 1;
    }
    Fotografer(pHjaelp, QStringLiteral("h2-hjaelp-beloeb"));
    pHjaelp->Soegefelt()->setFocus();
    QTest::keyClicks(pHjaelp->Soegefelt(), QStringLiteral("indfri"));
    Fotografer(pHjaelp, QStringLiteral("h3-hjaelp-soeg"));
    pHjaelp->close();

    // The export's file dialog, answered with a workbook in the folder of
    // the pictures (to be read back there).
    QTimer::singleShot(500, [] {
        auto* pDlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!pDlg) return;
        Fotografer(pDlg, QStringLiteral("h4-eksport-dialog"));
        pDlg->setDirectory(g_strMappe);
        if (auto* pNavn = pDlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            pNavn->setText(QStringLiteral("h5-forloeb.xlsx"));
        QMetaObject::invokeMethod(pDlg, "accept");
    });
    pHoved->UdfoerKommando(KMD_EKSPORT_FORLOEB);
    Vent(300);
    Fotografer(pHoved, QStringLiteral("h5-eksporteret"));
    for (CChildFrame* p : pHoved->Vinduer()) p->Dokument().m_bAendret = false;
    pHoved->close();
    return 0;
}
