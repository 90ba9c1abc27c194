// Screenshots of the serial-loan and leasing forms, both pages, for a person
// to look at. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/kalvo_skaermbilleder_serlea /tmp/kalvo
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdio>

#include "app/dialogbygger.h"
#include "res/serieleasingformer.h"

namespace {

void Gem(QWidget& w, const QString& strMappe, const QString& strNavn)
{
    QApplication::processEvents();
    const QString sti = strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), w.grab().save(sti) ? "gemt" : "FEJL");
}

template <std::size_t N>
void Skabelon(const SDialogSkabelon& s, const int (&arrSkjul)[N], const QString& strMappe, const QString& strNavn)
{
    QWidget w;
    ByggKontroller(w, s);
    for (int nId : arrSkjul)
        if (QWidget* p = KontrolMedId<QWidget>(w, nId)) p->hide();
    const QSize e = DialogGrundenheder(w.font());
    w.resize(DialogenhederTilPixels(QRect(0, 0, s.m_cx, s.m_cy), e).size());
    w.show();
    Gem(w, strMappe, strNavn);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(strMappe);
    Skabelon(DLG_SERIE, SER_SIDE_BESKRIVELSE, strMappe, QStringLiteral("skabelon_113_0"));
    Skabelon(DLG_SERIE, SER_SIDE_DATA, strMappe, QStringLiteral("skabelon_113_1"));
    Skabelon(DLG_LEASING, LEA_SIDE_BESKRIVELSE, strMappe, QStringLiteral("skabelon_103_0"));
    Skabelon(DLG_LEASING, LEA_SIDE_DATA, strMappe, QStringLiteral("skabelon_103_1"));
    return 0;
}
