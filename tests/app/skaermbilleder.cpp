// Takes screenshots of the real program for a person to look at: the File
// New chooser, the main window with a document and each of its menus (an
// item highlighted, so the status bar shows its prompt), a toolbar tooltip,
// the settings and the About dialog (also with the mouse over a link), and
// the menus shown while no document is open. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/kalvo_skaermbilleder /tmp/kalvo
// Settings go to a temporary folder; the user's own are not touched.

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QDir>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "app/childframe.h"
#include "ui/ikoner.h"
#include "ui/linkfelt.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/vebodoc.h"
#include "res/kommandoer.h"

namespace {

QString g_strMappe;

void Vent(int nMs)
{
    QElapsedTimer ur;
    ur.start();
    while (ur.elapsed() < nMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Outside app.exec() closed windows are only deleted when asked to.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Fotografer(QWidget* p, const QString& strNavn)
{
    Vent(400);
    const QRect r = p->frameGeometry();
    QPixmap billede = p->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const QString sti = g_strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), billede.save(sti) ? "gemt" : "FEJL");
}

// From inside a modal dialog's loop: photograph it, then run svar.
void VedNaesteDialog(const QString& strNavn, std::function<void(QWidget*)> svar)
{
    auto* pUr = new QTimer;
    QObject::connect(pUr, &QTimer::timeout, [pUr, strNavn, svar] {
        QWidget* p = QApplication::activeModalWidget();
        if (!p || !p->isVisible()) return;
        pUr->stop();
        pUr->deleteLater();
        Fotografer(p, strNavn);
        svar(p);
    });
    pUr->start(50);
}

// Opens menu number nMenu of the menu bar with item nPunkt highlighted,
// photographs the window and closes the menu again.
void FotograferMenu(QMainWindow* pHoved, int nMenu, int nPunkt, const QString& strNavn)
{
    QAction* pMenuHandling = pHoved->menuBar()->actions().value(nMenu);
    if (!pMenuHandling || !pMenuHandling->menu()) return;
    QMenu* pMenu = pMenuHandling->menu();
    pHoved->menuBar()->setActiveAction(pMenuHandling);
    Vent(300);
    if (QAction* pPunkt = pMenu->actions().value(nPunkt)) pMenu->setActiveAction(pPunkt);
    Fotografer(pHoved, strNavn);
    pMenu->close();
    Vent(100);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ProgramIkon());
    g_strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/kalvo-skaermbilleder");
    QDir().mkpath(g_strMappe);
    QTemporaryDir indst;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, indst.path());

    CVeboApp kalvo(QStringLiteral("Kalvo Class skaermbilleder"));
    VedNaesteDialog(QStringLiteral("1-vaelger"), [](QWidget* p) {
        // Alt+N: "&Nyt annuitetslån".
        QKeyEvent ned(QEvent::KeyPress, Qt::Key_N, Qt::AltModifier, QStringLiteral("n"));
        QApplication::sendEvent(p, &ned);
    });
    if (!kalvo.Start()) return 1;
    CMainFrame* pHoved = kalvo.HovedVindue();
    CChildFrame* pVindue = kalvo.NytDokument(CVeboDoc::leasing);
    Fotografer(pHoved, QStringLiteral("2-hovedvindue"));
    // A change not saved yet: "*" after the name in the title bar and in
    // the Vindue menu below.
    pVindue->Dokument().m_bAendret = true;
    pVindue->OpdaterTitel();
    Fotografer(pHoved, QStringLiteral("2b-hovedvindue-aendret"));

    QMenu* pFil = pHoved->menuBar()->actions().front()->menu();
    pHoved->menuBar()->setActiveAction(pHoved->menuBar()->actions().front());
    Vent(300);
    Fotografer(pHoved, QStringLiteral("3-filmenu"));
    pFil->close();
    // Park the mouse where it touches nothing, so no link is drawn hovered by chance.
    QCursor::setPos(pHoved->screen()->geometry().bottomRight());

    FotograferMenu(pHoved, 1, 0, QStringLiteral("3a-rediger"));
    FotograferMenu(pHoved, 2, 0, QStringLiteral("3b-funktioner"));
    FotograferMenu(pHoved, 3, 1, QStringLiteral("3c-vis"));
    FotograferMenu(pHoved, 4, 0, QStringLiteral("3d-vindue"));
    FotograferMenu(pHoved, 5, 0, QStringLiteral("3e-hjaelp"));

    // The tooltip of the toolbar's "Gem" button, asked for as the mouse would.
    for (QToolButton* pKnap : pHoved->Vaerktoejslinje()->findChildren<QToolButton*>()) {
        if (pKnap->defaultAction() != pHoved->Handling(KMD_GEM)) continue;
        const QPoint midt = pKnap->rect().center();
        QHelpEvent tip(QEvent::ToolTip, midt, pKnap->mapToGlobal(midt));
        QApplication::sendEvent(pKnap, &tip);
        Fotografer(pHoved, QStringLiteral("3f-vaerktoejstip"));
    }

    VedNaesteDialog(QStringLiteral("4-indstillinger"), [](QWidget* p) { static_cast<QDialog*>(p)->reject(); });
    pHoved->UdfoerKommando(KMD_INDSTILLINGER);
    VedNaesteDialog(QStringLiteral("5-om"), [](QWidget* p) { static_cast<QDialog*>(p)->reject(); });
    pHoved->UdfoerKommando(KMD_OM);
    VedNaesteDialog(QStringLiteral("5b-om-musen-over-link"), [](QWidget* p) {
        if (auto* pLink = p->findChild<CLinkFelt*>(QStringLiteral("1000"))) {
            QCursor::setPos(pLink->mapToGlobal(pLink->rect().center()));
            Fotografer(p, QStringLiteral("5b-om-musen-over-link"));
        }
        static_cast<QDialog*>(p)->reject();
    });
    pHoved->UdfoerKommando(KMD_OM);
    QCursor::setPos(pHoved->screen()->geometry().bottomRight());

    for (CChildFrame* p : pHoved->Vinduer()) p->Dokument().m_bAendret = false;
    pHoved->MdiOmraade()->closeAllSubWindows();
    Vent(300);
    FotograferMenu(pHoved, 0, 0, QStringLiteral("6-uden-dokument-fil"));
    FotograferMenu(pHoved, 1, 0, QStringLiteral("6b-uden-dokument-vis"));
    FotograferMenu(pHoved, 2, 0, QStringLiteral("6c-uden-dokument-hjaelp"));

    pHoved->close();
    return 0;
}
