// Screenshots of undo and redo for a person to look at: the "Rediger" menu
// naming the step it takes back, the toolbar's tooltip, and the menu after
// the step was undone. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/kalvo_skaermbilleder_fortryd /tmp/kalvo
// Settings go to a temporary folder; the user's own are not touched.

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "app/childframe.h"
#include "app/fortrydelse.h"
#include "ui/ikoner.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/vebodoc.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"
#include "views/formvisning.h"

namespace {

QString g_strMappe;

// Runs the event loop in slices of at most 20 ms until nMs have passed, so painting, timers and
// menu pop-ups happen while main works outside app.exec().
void Vent(int nMs)
{
    QElapsedTimer ur;
    ur.start();
    while (ur.elapsed() < nMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits 400 ms for drawing to settle, then takes the screen's pixels under the window's frame
// geometry, title bar included, saves them as <folder>/<name>.png and prints the path with "gemt"
// or "FEJL".
void Fotografer(QWidget* p, const QString& strNavn)
{
    Vent(400);
    const QRect r = p->frameGeometry();
    QPixmap billede = p->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const QString sti = g_strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), billede.save(sti) ? "gemt" : "FEJL");
}

// Opens the menu bar's second menu (the "Rediger" menu of the header comment) and highlights item
// nPunkt so the status bar shows its prompt, then photographs the main window and closes the menu;
// the 300 ms wait lets the menu appear before the highlight is set.
void FotograferRediger(CMainFrame* pHoved, int nPunkt, const QString& strNavn)
{
    QAction* pMenuHandling = pHoved->menuBar()->actions().value(1);
    QMenu* pMenu = pMenuHandling->menu();
    pHoved->menuBar()->setActiveAction(pMenuHandling);
    Vent(300);
    pMenu->setActiveAction(pMenu->actions().value(nPunkt));
    Fotografer(pHoved, strNavn);
    pMenu->close();
    Vent(100);
}

// Puts the text in without keystrokes; since setText emits no editingFinished signal, the field is
// then passed to GemFelt by its id.
void Skriv(CFormvisning* pForm, int nId, const QString& str)
{
    pForm->Kontrol<QLineEdit>(nId)->setText(str);
    pForm->GemFelt(nId);
    Vent(50);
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

    CVeboApp kalvo(QStringLiteral("Kalvo Class skaermbilleder fortryd"));
    // Set before Start because the File New chooser that Start shows runs its own event loop; the
    // timer fires inside that loop and rejects whatever modal widget is active at that moment.
    QTimer::singleShot(300, [] {
        if (QWidget* p = QApplication::activeModalWidget()) static_cast<QDialog*>(p)->reject();
    });
    if (!kalvo.Start()) return 1;
    CMainFrame* pHoved = kalvo.HovedVindue();
    CChildFrame* pVindue = kalvo.NytDokument(CVeboDoc::annuitet);
    auto* pForm = qobject_cast<CFormvisning*>(pVindue->Visning());
    // Amounts in Danish form: a period for thousands and a comma for decimals.
    Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("100.000,00"));
    Skriv(pForm, ID_ANN_ANTAL, QStringLiteral("24"));
    Skriv(pForm, ID_ANN_RENTE, QStringLiteral("6,00"));
    pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    Vent(100);
    // The mouse is parked in the screen's corner so nothing in the pictures is drawn hovered.
    QCursor::setPos(pHoved->screen()->geometry().bottomRight());
    FotograferRediger(pHoved, 0, QStringLiteral("fortryd-1-rediger"));

    // Only the button whose action is KMD_FORTRYD gets a ToolTip help event at its centre, the
    // event hovering would send.
    for (QToolButton* pKnap : pHoved->Vaerktoejslinje()->findChildren<QToolButton*>()) {
        if (pKnap->defaultAction() != pHoved->Handling(KMD_FORTRYD)) continue;
        const QPoint midt = pKnap->rect().center();
        QHelpEvent tip(QEvent::ToolTip, midt, pKnap->mapToGlobal(midt));
        QApplication::sendEvent(pKnap, &tip);
        Fotografer(pHoved, QStringLiteral("fortryd-2-vaerktoejstip"));
    }

    // After the undo, the menu is shown with item 1 highlighted instead of item 0.
    pHoved->UdfoerKommando(KMD_FORTRYD);
    FotograferRediger(pHoved, 1, QStringLiteral("fortryd-3-efter-fortryd"));

    // The document is marked unchanged before its window closes, so closing meets no unsaved
    // change.
    pVindue->Dokument().m_bAendret = false;
    pHoved->MdiOmraade()->closeAllSubWindows();
    Vent(200);
    pHoved->close();
    return 0;
}
