// Screenshots of the annuity form, both pages, with a calculated loan, at
// the desktop's font and at one 1.5 times larger, for a person to look at.
// Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/kalvo_skaermbilleder_ann /tmp/kalvo
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <cstdio>

#include "doc/vebodoc.h"
#include "res/annuitetsform.h"
#include "views/annview.h"

namespace {

void Gem(QWidget& w, const QString& strMappe, const QString& strNavn)
{
    QApplication::processEvents();
    const QString sti = strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), w.grab().save(sti) ? "gemt" : "FEJL");
}

void Form(const QString& strMappe, const QString& strNavn)
{
    CVeboDoc doc;
    CAnn& m = doc.m_ann;
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 12;
    m.m_dtStart = CDato(2007, 1, 1);
    m.m_dtFoersteTermin = CDato(2007, 1, 20);
    m.m_bForud = false;
    m.m_dGebyr = 25;
    m.m_dStartgebyr = 500;
    m.m_arrRenter.push_back({CDato(2007, 6, 1), 6.5});
    m.BeregnAnnuitet();
    m.m_strKreditor = "Andelskassen";
    QMdiArea mdi;
    mdi.resize(1400, 860);
    mdi.show();
    auto* pRamme = new QMdiSubWindow;
    auto* pForm = new CAnnView(doc, pRamme);
    pRamme->setWidget(pForm);
    mdi.addSubWindow(pRamme);
    pForm->IndledendeOpdatering();
    pRamme->show();
    pRamme->setWindowTitle(QStringLiteral("Annuitetslån - Lån1"));
    Gem(mdi, strMappe, strNavn + QStringLiteral("_0"));
    pForm->Kontrol<QTabWidget>(ID_ANN_FANEBLAD)->setCurrentIndex(1);
    Gem(mdi, strMappe, strNavn + QStringLiteral("_1"));
}

// The borrower's loan after the amount was changed and calculate pressed
// again with the old payment: the warning under the list.
void Advarsel(const QString& strMappe)
{
    CVeboDoc doc;
    CAnn& m = doc.m_ann;
    m.m_dBeloeb = 2500000;
    m.m_dRentesats = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_dtStart = m.m_dtFoersteTermin = CDato(2027, 1, 1);
    m.m_bForud = false;
    m.BeregnAnnuitet();
    m.m_dBeloeb = 5000000;
    m.BeregnAnnuitet();
    QMdiArea mdi;
    mdi.resize(1400, 860);
    mdi.show();
    auto* pRamme = new QMdiSubWindow;
    auto* pForm = new CAnnView(doc, pRamme);
    pRamme->setWidget(pForm);
    mdi.addSubWindow(pRamme);
    pForm->IndledendeOpdatering();
    pRamme->show();
    pRamme->setWindowTitle(QStringLiteral("Annuitetslån - Boliglån"));
    Gem(mdi, strMappe, QStringLiteral("ann_advarsel"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(strMappe);
    Form(strMappe, QStringLiteral("ann"));
    Advarsel(strMappe);
    QFont f = QApplication::font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    QApplication::setFont(f);
    Form(strMappe, QStringLiteral("ann_stor"));
    return 0;
}
