// Screenshots of the events page of the annuity and serial forms, with ten
// interest-only years and an extra repayment, at the desktop's font and at
// one 1.5 times larger, for a person to look at. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/kalvo_skaermbilleder_haendelser /tmp/kalvo
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableView>
#include <cstdio>

#include "doc/vebodoc.h"
#include "views/annview.h"
#include "views/serview.h"

namespace {

// Lets pending events run so the latest layout is drawn, then renders the widget itself with
// grab(), without reading the screen, and saves the result as <folder>/<name>.png.
void Gem(QWidget& w, const QString& strMappe, const QString& strNavn)
{
    QApplication::processEvents();
    const QString sti = strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), w.grab().save(sti) ? "gemt" : "FEJL");
}

// V is the view class. The same loan is written through CAnn's fields into the document's active
// model, whichever kind the document is, and is then calculated by that kind's own routine.
template <class V>
void Form(CVeboDoc& doc, const QString& strMappe, const QString& strNavn)
{
    CAnn& m = *static_cast<CAnn*>(doc.AktivModel());
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_dtStart = CDato(2025, 1, 1);
    m.m_dtFoersteTermin = CDato(2025, 1, 1);
    m.m_bForud = false;
    m.m_strKreditor = "Andelskassen";
    // An interest-only span of ten whole years, followed by an extra repayment of 100000 just over
    // a year after the span ends.
    CHaendelse fri;
    fri.m_nType = HAENDELSE_AFDRAGSFRIHED;
    fri.m_dtFra = CDato(2025, 1, 1);
    fri.m_dtTil = CDato(2034, 12, 31);
    CHaendelse ekstra;
    ekstra.m_dtFra = CDato(2036, 1, 15);
    ekstra.m_dBeloeb = 100000;
    ekstra.m_bBeholdYdelse = false;
    m.m_arrHaendelser = {fri, ekstra};
    if (doc.m_nType == CVeboDoc::serie) doc.m_ser.BeregnSerie();
    else doc.m_ann.BeregnAnnuitet();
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
    // Tab index 2 is the events page; row 1 of its list is the extra repayment, the second event
    // set above.
    pForm->template findChild<QTabWidget*>()->setCurrentIndex(2);
    pForm->template findChild<QListWidget*>(QStringLiteral("haendelsesliste"))->setCurrentRow(1);
    // The rows around the end of the span and the extra repayment.
    pForm->VaelgRaekke(132);
    // Row 116 is scrolled to the top, so the selected row 132 stands 16 rows below it.
    pForm->Liste()->scrollTo(pForm->Liste()->model()->index(116, 0), QAbstractItemView::PositionAtTop);
    Gem(mdi, strMappe, strNavn);
}

// Builds each document afresh for its view; strTillaeg keeps the pictures of the two font sizes
// apart.
void Alle(const QString& strMappe, const QString& strTillaeg)
{
    CVeboDoc ann;
    ann.m_nType = CVeboDoc::annuitet;
    Form<CAnnView>(ann, strMappe, QStringLiteral("haendelser_ann") + strTillaeg);
    CVeboDoc ser;
    ser.m_nType = CVeboDoc::serie;
    Form<CSerView>(ser, strMappe, QStringLiteral("haendelser_ser") + strTillaeg);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(strMappe);
    Alle(strMappe, QString());
    // The application font is made 1.5 times larger before the second pass (for example, 10 pt
    // becomes 15 pt), so the forms built afterwards use the larger font.
    QFont f = QApplication::font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    QApplication::setFont(f);
    Alle(strMappe, QStringLiteral("_stor"));
    return 0;
}
