// Takes screenshots of the real program for a person to look at: the File
// New chooser, the main window with a document and its "Fil" menu, the
// settings and the About dialog. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/kalvo_skaermbilleder /tmp/kalvo
// Settings go to a temporary folder; the user's own are not touched.

#include <QApplication>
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
#include <cstdio>

#include "app/childframe.h"
#include "app/ikoner.h"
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
    while (ur.elapsed() < nMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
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
    kalvo.NytDokument(CVeboDoc::leasing);
    Fotografer(pHoved, QStringLiteral("2-hovedvindue"));

    QMenu* pFil = pHoved->menuBar()->actions().front()->menu();
    pHoved->menuBar()->setActiveAction(pHoved->menuBar()->actions().front());
    Vent(300);
    Fotografer(pHoved, QStringLiteral("3-filmenu"));
    pFil->close();

    VedNaesteDialog(QStringLiteral("4-indstillinger"), [](QWidget* p) { static_cast<QDialog*>(p)->reject(); });
    pHoved->UdfoerKommando(KMD_INDSTILLINGER);
    VedNaesteDialog(QStringLiteral("5-om"), [](QWidget* p) { static_cast<QDialog*>(p)->reject(); });
    pHoved->UdfoerKommando(KMD_OM);

    for (CChildFrame* p : pHoved->Vinduer()) p->Dokument().m_bAendret = false;
    pHoved->close();
    return 0;
}
