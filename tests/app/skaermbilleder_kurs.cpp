// Screenshots of the loan forms' page "Kurs og skat" with a mortgage loan
// asked for by its proceeds (1.000.000 kr. at kurs 99,47, 30 years of
// quarterly terms, 5 % a year, contribution 0,74 % a year), at the
// desktop's font and at one 1.5 times larger, for a person to look at. Run
// under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/kalvo_skaermbilleder_kurs /tmp/kalvo
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <cstdio>

#include "doc/vebodoc.h"
#include "model/kurs.h"
#include "views/annview.h"
#include "views/serview.h"

namespace {

void Gem(QWidget& w, const QString& strMappe, const QString& strNavn)
{
    QApplication::processEvents();
    const QString sti = strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), w.grab().save(sti) ? "gemt" : "FEJL");
}

template <class V, class M>
void Form(CVeboDoc& doc, M& m, const QString& strMappe, const QString& strNavn)
{
    m.m_kurs.m_dProvenu = 1000000;
    m.m_kurs.m_dKurs = 99.47;
    m.m_dRentesats = 5;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 2;
    m.m_nAntalTerminer = 120;
    m.m_dBidragPromille = BidragPromilleForSats(0.74, 2);
    m.m_dtStart = CDato(2027, 1, 1);
    m.m_dtFoersteTermin = CDato(2027, 1, 1);
    m.m_bForud = false;
    m.m_strKreditor = "Realkreditinstituttet";
    BeregnMedKurs(m);
    QMdiArea mdi;
    mdi.resize(1400, 860);
    mdi.show();
    auto* pRamme = new QMdiSubWindow;
    auto* pForm = new V(doc, pRamme);
    pRamme->setWidget(pForm);
    mdi.addSubWindow(pRamme);
    pForm->IndledendeOpdatering();
    pRamme->show();
    pRamme->setWindowTitle(doc.m_nType == CVeboDoc::serie ? QStringLiteral("Serielån - Lån1")
                                                          : QStringLiteral("Annuitetslån - Lån1"));
    auto* pFaneblad = pForm->template findChild<QTabWidget*>();
    auto Side = [pFaneblad](const QString& strFane) {
        for (int i = 0; i < pFaneblad->count(); ++i)
            if (pFaneblad->tabText(i) == strFane) pFaneblad->setCurrentIndex(i);
    };
    Side(QStringLiteral("Kurs og skat"));
    Gem(mdi, strMappe, strNavn);
    // The Graf page at the payments before and after tax.
    Side(QStringLiteral("Graf"));
    if (auto* pValg = pForm->template findChild<QComboBox*>(QStringLiteral("grafvalg"))) {
        pValg->setCurrentIndex(2);
        Gem(mdi, strMappe, strNavn + QStringLiteral("_graf"));
    }
    pFaneblad->setCurrentIndex(0);
    Gem(mdi, strMappe, strNavn + QStringLiteral("_data"));
}

void Alle(const QString& strMappe, const QString& strTillaeg)
{
    CVeboDoc ann;
    ann.m_nType = CVeboDoc::annuitet;
    Form<CAnnView>(ann, ann.m_ann, strMappe, QStringLiteral("kurs_ann") + strTillaeg);
    CVeboDoc ser;
    ser.m_nType = CVeboDoc::serie;
    Form<CSerView>(ser, ser.m_ser, strMappe, QStringLiteral("kurs_ser") + strTillaeg);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(strMappe);
    Alle(strMappe, QString());
    QFont f = QApplication::font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    QApplication::setFont(f);
    Alle(strMappe, QStringLiteral("_stor"));
    return 0;
}
