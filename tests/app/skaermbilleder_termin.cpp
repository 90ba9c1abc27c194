// Takes screenshots of the dialogs around a schedule for a person to look
// at: the row editor (loan and serial wording), the choice for each kind,
// equal payments (also refusing a term outside the range), the first
// payment, and both payout dialogs with an amount and with the outside
// message. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/kalvo_skaermbilleder_termin /tmp/kalvo

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "ui/dialogbygger.h"
#include "ui/ikoner.h"
#include "res/terminsdialoger.h"
#include "terminfixtur.h"
#include "views/ensdlg.h"
#include "views/foersteydelsedlg.h"
#include "views/termindlg.h"
#include "views/udbetaldlg.h"
#include "views/valgdlg.h"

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

void Vis(QDialog& dlg, const QString& strNavn)
{
    dlg.show();
    Fotografer(&dlg, strNavn);
    dlg.hide();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ProgramIkon());
    g_strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/kalvo-skaermbilleder");
    QDir().mkpath(g_strMappe);
    SaetIDag(CDato(2007, 6, 15));

    CAnn ann = Annuitetslaan(false, CDato(2007, 1, 20));
    ann.m_arrTerminer[3].m_strInformation = "Ekstra afdrag";
    {
        CTerminDlg dlg(ann, 3, false);
        Vis(dlg, QStringLiteral("t1-termin"));
    }
    {
        CSer ser = Serielaan();
        CTerminDlg dlg(ser, 0, true);
        Vis(dlg, QStringLiteral("t2-termin-serie"));
    }
    for (int nArt : {1, 2, 3}) {
        CValgDlg dlg(nArt);
        Vis(dlg, QStringLiteral("t3-valg-%1").arg(nArt));
    }
    {
        CEnsDlg dlg(5, 12, false);
        Vis(dlg, QStringLiteral("t4-ens"));
        CEnsDlg dlgSerie(1, 12, true);
        Vis(dlgSerie, QStringLiteral("t4-ens-serie"));
    }
    {
        // The refusal of a term past the schedule, over its dialog.
        CEnsDlg dlg(5, 12, false);
        dlg.show();
        KontrolMedId<QLineEdit>(dlg, ID_ENS_TERMIN)->setText(QStringLiteral("40"));
        QTimer::singleShot(500, [&dlg] {
            if (QWidget* p = QApplication::activeModalWidget(); p && p != &dlg) {
                Fotografer(p, QStringLiteral("t4-ens-fejl"));
                static_cast<QDialog*>(p)->accept();
            }
        });
        dlg.accept();
        dlg.hide();
    }
    {
        CFoersteYdelseDlg dlg(8606.64, 0);
        Vis(dlg, QStringLiteral("t5-foerste-ydelse"));
    }
    {
        CUdbetalDlg dlg(ann, false);
        Vis(dlg, QStringLiteral("t6-udbetal-laan"));
        dlg.SaetDato(CDato(2008, 6, 1));
        Vis(dlg, QStringLiteral("t6-udbetal-laan-udenfor"));
        CSer ser = Serielaan();
        CUdbetalDlg dlgSerie(ser, true);
        Vis(dlgSerie, QStringLiteral("t6-udbetal-serie"));
        CLeasing leasing = Leasing();
        CUdbetalDlg dlgLeasing(leasing);
        Vis(dlgLeasing, QStringLiteral("t7-udbetal-leasing"));
    }
    return 0;
}
