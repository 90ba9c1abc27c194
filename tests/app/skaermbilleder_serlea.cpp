// Screenshots of the serial-loan and leasing forms, calculated, on both
// pages, in the real main window, for a person to look at. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/kalvo_skaermbilleder_serlea /tmp/kalvo
// Settings go to a temporary folder; the user's own are not touched.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/childframe.h"
#include "ui/dialogbygger.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "ui/visning.h"
#include "doc/vebodoc.h"
#include "res/serieleasingformer.h"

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
    Vent(300);
    const QRect r = p->frameGeometry();
    QPixmap billede = p->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const QString sti = g_strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), billede.save(sti) ? "gemt" : "FEJL");
}

// Types into field nId and leaves it, as a person does.
void Skriv(QWidget* pVisning, int nId, const QString& strTekst)
{
    auto* p = KontrolMedId<QLineEdit>(*pVisning, nId);
    if (!p) return;
    p->setFocus();
    Vent(20);
    p->setText(strTekst);
    // Tab leaves the field, which stores it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(p, &tab);
    Vent(20);
}

void Klik(QWidget* pVisning, int nId)
{
    if (auto* p = KontrolMedId<QAbstractButton>(*pVisning, nId)) p->click();
    Vent(20);
}

void BeggeSider(CMainFrame* pHoved, QWidget* pVisning, int nFaneblad, const QString& strNavn)
{
    auto* pFaner = KontrolMedId<QTabWidget>(*pVisning, nFaneblad);
    Fotografer(pHoved, strNavn + QStringLiteral("-datagrundlag"));
    pFaner->setCurrentIndex(1);
    Fotografer(pHoved, strNavn + QStringLiteral("-beskrivelse"));
    pFaner->setCurrentIndex(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    g_strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/kalvo-skaermbilleder");
    QDir().mkpath(g_strMappe);
    QTemporaryDir indst;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, indst.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, indst.path());

    CVeboApp kalvo(QStringLiteral("Kalvo Class skaermbilleder serlea"));
    // The File New chooser at start is closed unanswered.
    QTimer::singleShot(300, [] {
        if (auto* p = qobject_cast<QDialog*>(QApplication::activeModalWidget())) p->reject();
    });
    if (!kalvo.Start()) return 1;
    CMainFrame* pHoved = kalvo.HovedVindue();
    pHoved->resize(1400, 900);

    // The new user's lease: 300000 with 20000 down, 36 monthly terms at 6 %
    // in arrears, residual value 100000.
    CChildFrame* pLeasing = kalvo.NytDokument(CVeboDoc::leasing);
    pLeasing->showMaximized();
    QWidget* v = pLeasing->Visning();
    Fotografer(pHoved, QStringLiteral("leasing-ny"));
    Klik(v, ID_LEA_BAGUD);
    Skriv(v, ID_LEA_BELOEB, QStringLiteral("300000"));
    Skriv(v, ID_LEA_UDBETALING, QStringLiteral("20000"));
    Skriv(v, ID_LEA_ANTAL, QStringLiteral("36"));
    Skriv(v, ID_LEA_RENTE, QStringLiteral("6"));
    Skriv(v, ID_LEA_RESTVAERDI, QStringLiteral("100000"));
    Skriv(v, ID_LEA_LESSOR, QStringLiteral("Leasingselskabet A/S"));
    Skriv(v, ID_LEA_LESSEE, QStringLiteral("Jensens Tømrerfirma ApS"));
    Klik(v, ID_LEA_BEREGN);
    BeggeSider(pHoved, v, ID_LEA_FANEBLAD, QStringLiteral("leasing"));
    // "forudbetalt" drops the down payment, and the form says so.
    Klik(v, ID_LEA_FORUD);
    Fotografer(pHoved, QStringLiteral("leasing-forud-bortfald"));

    // A serial loan of 120000 over 12 monthly terms.
    CChildFrame* pSerie = kalvo.NytDokument(CVeboDoc::serie);
    pSerie->showMaximized();
    v = pSerie->Visning();
    Skriv(v, ID_SER_BELOEB, QStringLiteral("120000"));
    Skriv(v, ID_SER_ANTAL, QStringLiteral("12"));
    Skriv(v, ID_SER_RENTE, QStringLiteral("6"));
    Skriv(v, ID_SER_STARTGEBYR, QStringLiteral("1000"));
    Skriv(v, ID_SER_KREDITOR, QStringLiteral("Banken"));
    Klik(v, ID_SER_BEREGN);
    BeggeSider(pHoved, v, ID_SER_FANEBLAD, QStringLiteral("serie"));
    return 0;
}
