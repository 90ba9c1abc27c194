// Screenshots of the compare window, the refinancing dialog and the
// annuity form's "Graf" page, for a person to look at. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/kalvo_skaermbilleder_sammenligning /tmp/kalvo
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>

#include "doc/vebodoc.h"
#include "res/annuitetsform.h"
#include "views/annview.h"
#include "views/grafpanel.h"
#include "views/omlaegningsdlg.h"
#include "views/sammenligningsvindue.h"

namespace {

// Pending events are processed first so that layout and painting are current before the grab. The
// printed line carries the path and "gemt" or "FEJL", depending on whether the PNG could be
// written.
void Gem(QWidget& w, const QString& strMappe, const QString& strNavn)
{
    QApplication::processEvents();
    const QString sti = strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), w.grab().save(sti) ? "gemt" : "FEJL");
}

// Builds a document of type nType and calculates it. CAnn& can bind to doc.m_ser, so the serial
// part is a CAnn or derives from one. The shared fields are therefore written once, into whichever
// part matches the type.
CVeboDoc Laan(int nType, double dRente, int nTerminer, double dKurstab, CDato dtStart)
{
    CVeboDoc doc;
    doc.m_nType = nType;
    CAnn& m = nType == CVeboDoc::serie ? doc.m_ser : doc.m_ann;
    m.m_dBeloeb = 1500000;
    m.m_dRentesats = dRente;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 2;
    m.m_nAntalTerminer = nTerminer;
    m.m_dtStart = dtStart;
    m.m_dtFoersteTermin = dtStart;
    m.m_bForud = false;
    m.m_dBidragPromille = 1.85;
    m.m_dGebyr = 25;
    // The loss on the bonds and the calculation go to the concrete part, because each type has its
    // own Beregn method.
    if (nType == CVeboDoc::serie) {
        doc.m_ser.m_dKurstab = dKurstab;
        doc.m_ser.BeregnSerie();
    } else {
        doc.m_ann.m_dKurstab = dKurstab;
        doc.m_ann.BeregnAnnuitet();
    }
    return doc;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(strMappe);
    // Three loans for the comparison. The first two start on the same day and run the same 120
    // terms. The third starts later, with fewer terms and a lower rate.
    const CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 120, 15000, CDato(2024, 1, 1));
    const CVeboDoc b = Laan(CVeboDoc::serie, 4.5, 120, 22000, CDato(2024, 1, 1));
    const CVeboDoc c = Laan(CVeboDoc::annuitet, 4, 80, 30000, CDato(2026, 7, 1));

    CSammenligningsvindue v;
    v.Dato()->setDate(QDate(2030, 1, 1));
    // The names are given in the same order as the documents.
    v.SaetDokumenter({&a, &b, &c}, {QStringLiteral("Annuitetslån - Bank A"), QStringLiteral("Serielån - Bank B"),
                                    QStringLiteral("Annuitetslån - Omlagt")});
    v.resize(1280, 900);
    v.show();
    Gem(v, strMappe, QStringLiteral("sammenlign"));

    // The refinancing dialog starts from loan a. c is offered under its caption as the loan it can
    // be replaced by.
    COmlaegningsDlg d(a, {{QStringLiteral("Annuitetslån - Omlagt"), &c}});
    d.findChild<QComboBox*>(QStringLiteral("NytLaan"))->setCurrentIndex(1);
    d.findChild<QDateEdit*>(QStringLiteral("Dato"))->setDate(QDate(2026, 7, 1));
    auto* pOmk = d.findChild<QLineEdit*>(QStringLiteral("Omkostninger"));
    pOmk->setText(QStringLiteral("8.500,00"));
    // setText does not emit editingFinished. The signal is sent by hand so the dialog reacts as it
    // would when a person leaves the field.
    emit pOmk->editingFinished();
    d.show();
    Gem(d, strMappe, QStringLiteral("omlaegning"));

    // Bonds bought back at 80 with costs of 20.000: every label and amount whole.
    COmlaegningsDlg d80(a, {});
    d80.findChild<QDateEdit*>(QStringLiteral("Dato"))->setDate(QDate(2027, 1, 1));
    // The radio button is found by its text, since it is not looked up by name.
    for (QRadioButton* p : d80.findChildren<QRadioButton*>())
        if (p->text().contains(QStringLiteral("obligationerne"))) p->click();
    // Each field is given its text and then editingFinished, the same way as the cost field above.
    for (const auto& [szNavn, szTekst] : {std::pair{"Kurs", "80,00"}, std::pair{"Omkostninger", "20.000,00"}}) {
        auto* p = d80.findChild<QLineEdit*>(QLatin1String(szNavn));
        p->setText(QLatin1String(szTekst));
        emit p->editingFinished();
    }
    d80.show();
    Gem(d80, strMappe, QStringLiteral("omlaegning-kurs80"));

    // A copy of a, because a is const and the form edits the document it is given.
    CVeboDoc doc = a;
    QMdiArea mdi;
    mdi.resize(1400, 860);
    mdi.show();
    // The frame starts without a parent. addSubWindow hands it to the MDI area, and the form is a
    // child of the frame.
    auto* pRamme = new QMdiSubWindow;
    auto* pForm = new CAnnView(doc, pRamme);
    pRamme->setWidget(pForm);
    mdi.addSubWindow(pRamme);
    pForm->IndledendeOpdatering();
    pRamme->show();
    pRamme->setWindowTitle(QStringLiteral("Annuitetslån - Bank A"));
    // The "Graf" page is looked up by its tab text.
    auto* pFaner = pForm->Kontrol<QTabWidget>(ID_ANN_FANEBLAD);
    for (int i = 0; i < pFaner->count(); ++i)
        if (pFaner->tabText(i) == QStringLiteral("Graf")) pFaner->setCurrentIndex(i);
    Gem(mdi, strMappe, QStringLiteral("grafside"));
    // The chooser is looked up by object name. The second screenshot is taken only if it exists.
    if (auto* pValg = pForm->findChild<QComboBox*>(QStringLiteral("grafvalg"))) {
        pValg->setCurrentIndex(1);
        Gem(mdi, strMappe, QStringLiteral("grafside-aar"));
    }
    return 0;
}
