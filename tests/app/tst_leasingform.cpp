// The leasing form driven as a person drives it: the input rules behind its
// fields (amount shown with the down payment, the down payment only in
// arrears, the asset value following the residual value), a full
// calculation checked against kalvo-cli, a row edit with the residual-value
// question, and rate changes.

#include <QCheckBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "testprogram.h"
#include "res/serieleasingformer.h"
#include "res/terminsdialoger.h"
#include "serleafixtur.h"

namespace {

void SaetDato(CChildFrame* p, int nId, QDate d)
{
    auto* w = Kontrol<QDateEdit>(p, nId);
    QVERIFY(w);
    w->setFocus();
    w->setDate(d);
    QApplication::processEvents();
}

void VisSide(CChildFrame* p, int nSide)
{
    auto* t = Kontrol<QTabWidget>(p, ID_LEA_FANEBLAD);
    QVERIFY(t);
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(nSide).center());
    QApplication::processEvents();
}

bool Synlig(CChildFrame* p, int nId)
{
    QWidget* w = Kontrol(p, nId);
    return w && w->isVisible();
}

const CLeasing& Model(CChildFrame* p)
{
    return p->Dokument().m_leasing;
}

// The lease of a new user: 300000 kr. with 20000 kr. down, 36 monthly terms
// at 6 % a year in arrears from 1 January 2007, residual value 100000.
void IndtastLeasing(CChildFrame* p, QDate dtFoerste = QDate(2007, 1, 1))
{
    Klik(p, ID_LEA_BAGUD);
    Skriv(p, ID_LEA_BELOEB, QStringLiteral("300000"));
    Skriv(p, ID_LEA_UDBETALING, QStringLiteral("20000"));
    Skriv(p, ID_LEA_ANTAL, QStringLiteral("36"));
    Skriv(p, ID_LEA_RENTE, QStringLiteral("6"));
    Skriv(p, ID_LEA_RESTVAERDI, QStringLiteral("100000"));
    SaetDato(p, ID_LEA_START, QDate(2007, 1, 1));
    SaetDato(p, ID_LEA_FOERSTE, dtFoerste);
}

bool Aktiv(CChildFrame* p, int nKommando)
{
    CKommandoTilstand t;
    return p->Visning()->OpdaterKommando(nKommando, t) && t.m_bAktiv;
}

} // namespace

class TestLeasingform : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_p = std::make_unique<CFormProgram>();
        QVERIFY(m_p->m_bStartet);
    }
    void cleanup() { m_p.reset(); }

    void nyLeasing()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        QCOMPARE(Tekst(p, ID_LEA_TERMIN), QStringLiteral("Månedlig"));
        QCOMPARE(Tekst(p, ID_LEA_RENTEPERIODE), QStringLiteral("år"));
        QVERIFY(Kontrol<QRadioButton>(p, ID_LEA_FORUD)->isChecked());
        QVERIFY(!Synlig(p, ID_LEA_UDBETALING));
        QVERIFY(!Synlig(p, ID_LEA_UDBETALING_TEKST));
        QCOMPARE(Listen(p, ID_LEA_LISTE).size(), 0);
        QVERIFY(!Synlig(p, ID_LEA_HINT));
        QVERIFY(!Synlig(p, ID_LEA_VIS_FORDELING));
        QVERIFY(!Aktiv(p, KMD_ENS_YDELSER));
        QVERIFY(!Aktiv(p, KMD_UDBETAL_LEASING));
        QCOMPARE(p->Dokument().m_nType, int(CVeboDoc::leasing));
    }

    // "B&eløb" is the leasing amount; the down payment is not financed, and
    // changing it keeps the leasing amount.
    void udbetaling()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        Klik(p, ID_LEA_BAGUD);
        QVERIFY(Synlig(p, ID_LEA_UDBETALING));
        QVERIFY(Synlig(p, ID_LEA_UDBETALING_TEKST));
        Skriv(p, ID_LEA_BELOEB, QStringLiteral("100000"));
        Skriv(p, ID_LEA_UDBETALING, QStringLiteral("10000"));
        QCOMPARE(Model(p).m_dBeloeb, 90000.0);
        Skriv(p, ID_LEA_UDBETALING, QStringLiteral("20000"));
        QCOMPARE(Tekst(p, ID_LEA_BELOEB), QStringLiteral("100.000,00"));
        QCOMPARE(Tekst(p, ID_LEA_UDBETALING), QStringLiteral("20.000,00"));
        QCOMPARE(Model(p).m_dBeloeb, 80000.0);
        QCOMPARE(Model(p).m_dUdbetaling, 20000.0);

        // Back to prepaid: no down payment, and the whole leasing amount the
        // field shows is financed.
        Klik(p, ID_LEA_FORUD);
        QVERIFY(!Synlig(p, ID_LEA_UDBETALING));
        QCOMPARE(Model(p).m_dUdbetaling, 0.0);
        QCOMPARE(Model(p).Leasingbeloeb(), 100000.0);
        QCOMPARE(Tekst(p, ID_LEA_BELOEB), QStringLiteral("100.000,00"));
    }

    // "&Udbetaling" belongs to page 0 and to payments in arrears.
    void udbetalingPaaSider()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        Klik(p, ID_LEA_BAGUD);
        VisSide(p, 1);
        QVERIFY(!Synlig(p, ID_LEA_UDBETALING));
        QVERIFY(!Kontrol(p, ID_LEA_UDBETALING)->isEnabled());
        QVERIFY(!Synlig(p, ID_LEA_BELOEB));
        QVERIFY(Synlig(p, ID_LEA_LESSOR));
        VisSide(p, 0);
        QVERIFY(Synlig(p, ID_LEA_UDBETALING));
        QVERIFY(Kontrol(p, ID_LEA_UDBETALING)->isEnabled());
        QVERIFY(!Synlig(p, ID_LEA_LESSOR));
        Klik(p, ID_LEA_FORUD);
        VisSide(p, 1);
        VisSide(p, 0);
        QVERIFY(!Synlig(p, ID_LEA_UDBETALING));
    }

    // An asset value at end that equals the residual value follows it; one
    // of its own stays.
    void restvaerdiOgAktiv()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        Skriv(p, ID_LEA_RESTVAERDI, QStringLiteral("100000"));
        QCOMPARE(Tekst(p, ID_LEA_AKTIV), QStringLiteral("100.000,00"));
        Skriv(p, ID_LEA_AKTIV, QStringLiteral("50000"));
        Skriv(p, ID_LEA_RESTVAERDI, QStringLiteral("80000"));
        QCOMPARE(Tekst(p, ID_LEA_AKTIV), QStringLiteral("50.000,00"));
        QCOMPARE(Model(p).m_dAktivTilSlut, 50000.0);
        QCOMPARE(Model(p).m_dRestvaerdi, 80000.0);

        {
            // Negative months and a text that is no count are refused; the field keeps its value.
            CDialogVagt vagt([](QWidget* d) { KlikKnap(d, QStringLiteral("OK")); });
            Skriv(p, ID_LEA_AFSKRIVNING, QStringLiteral("-5"));
            QCOMPARE(Tekst(p, ID_LEA_AFSKRIVNING), QStringLiteral("0"));
            // The message box took the window's activation; give it back.
            p->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(p->window()));
            Skriv(p, ID_LEA_AFSKRIVNING, QStringLiteral("48 mdr"));
            QCOMPARE(Tekst(p, ID_LEA_AFSKRIVNING), QStringLiteral("0"));
            QCOMPARE(vagt.m_arrTekster.size(), 2);
            QVERIFY(vagt.m_arrTekster[0].startsWith(QStringLiteral("Feltet \"Afskrivning i måneder\" kan ikke være negativt.")));
        }
        p->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p->window()));
        Skriv(p, ID_LEA_AFSKRIVNING, QStringLiteral("48"));
        QCOMPARE(Tekst(p, ID_LEA_AFSKRIVNING), QStringLiteral("48"));
        QCOMPARE(Model(p).m_nAfskrivningMaaneder, 48);
    }

    // The new user's lease: the payment solved, row 0 showing the down
    // payment in "ydelse" and "samlet ydelse", every row as kalvo-cli.
    void fuldBeregning_data()
    {
        QTest::addColumn<QDate>("dtFoerste");
        QTest::addColumn<QString>("strFoersteTermin");
        // Rows 0 and 1 worked out by hand ("restgæld;rente;afdrag;ydelse",
        // row 0's payment with the 20000 down): 280000 financed at 0,5 % a
        // month. Regular: 280000 × 0,005 = 1400 interest of the payment
        // 5975,95. Irregular, 1 to 14 January: 14/31 of a month's interest,
        // 280000 × 0,005 × 14/31 = 632,26 of interest out of 14/31 of the
        // payment, 5975,95 × 14/31 = 2698,82, so 2066,56 repaid; the 36 rows
        // after it carry the one payment P that takes 277933,44 down to 100000:
        // P = (277933,44 × 1,005^36 − 100000) × 0,005 / (1,005^36 − 1) = 5913,08.
        QTest::addColumn<QString>("strRaekke0");
        QTest::addColumn<QString>("strRaekke1");
        QTest::newRow("regular first term") << QDate(2007, 1, 1) << "1"
            << "275.424,05;1.400,00;4.575,95;25.975,95" << "270.825,22;1.377,12;4.598,83;5.975,95";
        QTest::newRow("irregular first term") << QDate(2007, 1, 15) << "Skæv"
            << "277.933,44;632,26;2.066,56;22.698,82" << "273.410,03;1.389,67;4.523,41;5.913,08";
    }
    void fuldBeregning()
    {
        QFETCH(QDate, dtFoerste);
        QFETCH(QString, strFoersteTermin);
        QFETCH(QString, strRaekke0);
        QFETCH(QString, strRaekke1);
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        IndtastLeasing(p, dtFoerste);
        const QStringList cli = CliRaekker(p->Dokument(), m_p->m_indst.Mappe());
        Klik(p, ID_LEA_BEREGN);
        QVERIFY(Model(p).m_dYdelse > 0);
        CTalFormat f;
        QCOMPARE(Tekst(p, ID_LEA_YDELSE), QString::fromStdString(f.FormatBeloeb(Model(p).m_dYdelse)));
        const QStringList liste = Listen(p, ID_LEA_LISTE);
        QCOMPARE(liste, cli);
        QCOMPARE(ListeCelle(p, ID_LEA_LISTE, 0, 0), strFoersteTermin);
        QCOMPARE(ListeCelle(p, ID_LEA_LISTE, 1, 0), strFoersteTermin == "1" ? QStringLiteral("2") : QStringLiteral("1"));
        const CTermin& t0 = Model(p).m_arrTerminer.front();
        QCOMPARE(ListeCelle(p, ID_LEA_LISTE, 0, 6), QString::fromStdString(f.FormatBeloeb(t0.m_dYdelse + 20000)));
        QCOMPARE(ListeCelle(p, ID_LEA_LISTE, 0, 8),
                 QString::fromStdString(f.FormatBeloeb(t0.m_dYdelse + t0.m_dGebyr + 20000)));
        QVERIFY(std::fabs(Model(p).m_arrTerminer.back().m_dRestgaeld - 100000) < 1);
        QVERIFY(Synlig(p, ID_LEA_HINT));
        QVERIFY(Synlig(p, ID_LEA_VIS_FORDELING));
        QVERIFY(Aktiv(p, KMD_ENS_YDELSER));
        QVERIFY(Aktiv(p, KMD_UDBETAL_LEASING));
        QCOMPARE(Tekst(p, ID_LEA_YDELSE), QStringLiteral("5.975,95"));
        auto beloeb = [&](int r) {
            QStringList arr;
            for (int k = 3; k <= 6; ++k) arr << ListeCelle(p, ID_LEA_LISTE, r, k);
            return arr.join(QLatin1Char(';'));
        };
        QCOMPARE(beloeb(0), strRaekke0);
        QCOMPARE(beloeb(1), strRaekke1);
    }

    // The amount solved with a down payment: the field shows the financed
    // amount plus the down payment.
    void beloebLoestMedUdbetaling()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        IndtastLeasing(p);
        Skriv(p, ID_LEA_BELOEB, QString());
        Skriv(p, ID_LEA_YDELSE, QStringLiteral("5975,95"));
        Klik(p, ID_LEA_BEREGN);
        CTalFormat f;
        QCOMPARE(Tekst(p, ID_LEA_BELOEB), QString::fromStdString(f.FormatBeloeb(Model(p).m_dBeloeb + 20000)));
        QVERIFY(std::fabs(Model(p).m_dBeloeb - 280000) < 0.05);
    }

    // Row 5's payment lowered, "Leasingens løbetid" chosen: the lease runs
    // longer, misses the residual value, and Yes fits the later payments.
    void raekkeRedigering()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        IndtastLeasing(p);
        Klik(p, ID_LEA_BEREGN);
        p->Dokument().m_bAendret = false;
        const double dFoer4 = Model(p).m_arrTerminer[4].m_dYdelse;
        QString strValgOverskrift;
        {
            CDialogVagt vagt([&](QWidget* w) {
                if (w->objectName() == QLatin1String("105")) {
                    auto* e = KontrolMedId<QLineEdit>(*w, ID_TERMIN_YDELSE);
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, QStringLiteral("3000"));
                    KlikKnap(w, QStringLiteral("1"));
                } else if (w->objectName() == QLatin1String("106")) {
                    strValgOverskrift = w->windowTitle();
                    KlikKnap(w, QString::number(ID_VALG_LOEBETID));
                } else if (qobject_cast<QMessageBox*>(w)) {
                    KlikKnap(w, QStringLiteral("&Ja"));
                } else {
                    Afvis(w);
                }
            });
            DobbeltklikRaekke(p, ID_LEA_LISTE, 5);
            // Row 5 at 3000 kr. instead of 5975,95: with these inputs the
            // longer lease ends more than 1 kr. off the residual value, so
            // the question comes.
            QTRY_COMPARE(vagt.m_arrSete.size(), 3);
            QCOMPARE(vagt.m_arrSete.mid(0, 2), QStringList({"105", "106"}));
            QCOMPARE(vagt.m_arrTekster,
                     QStringList{QStringLiteral("Restværdien bliver ikke ramt nøjagtigt. Skal ydelserne også passes ind, så restværdien rammes?")});
        }
        QCOMPARE(strValgOverskrift, QStringLiteral("Leasingforløb"));
        QCOMPARE(ListeCelle(p, ID_LEA_LISTE, 5, 6), QStringLiteral("3.000,00"));
        QVERIFY(Model(p).m_arrTerminer.size() > std::size_t(36));
        QVERIFY(std::fabs(Model(p).m_arrTerminer.back().m_dRestgaeld - 100000) < 1);
        QCOMPARE(Model(p).m_arrTerminer[4].m_dYdelse, dFoer4);
        QVERIFY(p->Dokument().m_bAendret);
        QCOMPARE(Listen(p, ID_LEA_LISTE).size(), int(Model(p).m_arrTerminer.size()));
    }

    // A rate change through the form's editor, with each answer taken once.
    // The inputs take every way through: before the lease nothing is asked;
    // inside it dialog 106 asks what gives; at 9 % a longer lease misses the
    // residual value, so the form also asks whether to fit the payments.
    void renteaendring_data()
    {
        QTest::addColumn<QDate>("dtGyldig");
        QTest::addColumn<int>("nValg");             // button of dialog 106; 0: not expected
        QTest::addColumn<QString>("strSvar");       // button of the question box
        QTest::addColumn<QStringList>("arrSete");   // dialogs expected, in order
        QTest::addColumn<int>("nSporgsmaal");       // residual-value questions expected
        QTest::addColumn<bool>("bRamt");            // the last row ends on the residual value
        QTest::addColumn<bool>("bLaengere");        // the lease has more rows than 36

        QTest::newRow("before the lease") << QDate(2006, 6, 1) << 0 << QString() << QStringList() << 0 << true << false;
        QTest::newRow("payments from then on") << QDate(2008, 1, 1) << int(ID_VALG_FREMOVER) << QString()
                                               << QStringList({"106"}) << 0 << true << false;
        QTest::newRow("length, Ja fits the payments") << QDate(2008, 1, 1) << int(ID_VALG_LOEBETID) << QStringLiteral("&Ja")
                                                      << QStringList({"106", ""}) << 1 << true << true;
        QTest::newRow("length, Nej leaves them") << QDate(2008, 1, 1) << int(ID_VALG_LOEBETID) << QStringLiteral("&Nej")
                                                 << QStringList({"106", ""}) << 1 << false << true;
    }
    void renteaendring()
    {
        QFETCH(QDate, dtGyldig);
        QFETCH(int, nValg);
        QFETCH(QString, strSvar);
        QFETCH(QStringList, arrSete);
        QFETCH(int, nSporgsmaal);
        QFETCH(bool, bRamt);
        QFETCH(bool, bLaengere);
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        IndtastLeasing(p);
        Klik(p, ID_LEA_BEREGN);
        p->Dokument().m_bAendret = false;
        const std::vector<CTermin> foer = Model(p).m_arrTerminer;
        QCOMPARE(foer.size(), std::size_t(36));
        QStringList arrTekster;
        {
            CDialogVagt vagt([&](QWidget* w) {
                if (w->objectName() == QLatin1String("106") && nValg) KlikKnap(w, QString::number(nValg));
                else if (qobject_cast<QMessageBox*>(w) && !strSvar.isEmpty()) KlikKnap(w, strSvar);
                else Afvis(w);
            });
            Skriv(p, ID_LEA_RENTESATS, QStringLiteral("9"));
            SaetDato(p, ID_LEA_GYLDIG, dtGyldig);
            Klik(p, ID_LEA_GEM);
            // The model's rate list holds the change once the editor is done.
            QTRY_COMPARE(Model(p).m_arrRenter.size(), std::size_t(1));
            QTRY_COMPARE(vagt.m_arrSete, arrSete);
            arrTekster = vagt.m_arrTekster;
        }
        QCOMPARE(arrTekster.size(), nSporgsmaal);
        if (nSporgsmaal)
            QCOMPARE(arrTekster.front(),
                     QStringLiteral("Restværdien bliver ikke ramt nøjagtigt. Skal ydelserne også passes ind, så restværdien rammes?"));

        const std::vector<CTermin>& efter = Model(p).m_arrTerminer;
        if (arrSete.isEmpty()) {
            QVERIFY(efter == foer);
            return;
        }
        QCOMPARE(efter.size() > foer.size(), bLaengere);
        if (!bLaengere) QCOMPARE(efter.size(), foer.size());
        QCOMPARE(std::fabs(efter.back().m_dRestgaeld - 100000) <= 1, bRamt);
        for (int i = 0; i <= 11; ++i) QCOMPARE(efter[i].m_dYdelse, foer[i].m_dYdelse);
        CTalFormat f;
        QCOMPARE(ListeCelle(p, ID_LEA_LISTE, 13, 6), QString::fromStdString(f.FormatBeloeb(efter[13].m_dYdelse)));
        QCOMPARE(Listen(p, ID_LEA_LISTE).size(), int(efter.size()));
        QVERIFY(p->Dokument().m_bAendret);
    }

    // The rate to be found: dialog 115 asks for the first payment, row 0
    // carries the answer and every later row the payment, as kalvo-cli
    // computes it with the same answer.
    void renteMedFoersteYdelse()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        IndtastLeasing(p);
        Skriv(p, ID_LEA_RENTE, QString());
        Skriv(p, ID_LEA_YDELSE, QStringLiteral("6000"));
        const QStringList cli = CliRaekker(p->Dokument(), m_p->m_indst.Mappe(), {"--first-payment", "9000"});
        {
            CDialogVagt vagt([](QWidget* w) {
                if (w->objectName() != QLatin1String("115")) return Afvis(w);
                auto* e = KontrolMedId<QLineEdit>(*w, ID_FOERSTE_YDELSE);
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("9000"));
                KlikKnap(w, QStringLiteral("1"));
            });
            Klik(p, ID_LEA_BEREGN);
            QTRY_COMPARE(vagt.m_arrSete, QStringList({"115"}));
        }
        QVERIFY(Model(p).m_dRentesats > 0);
        CTalFormat f;
        QCOMPARE(Tekst(p, ID_LEA_RENTE), QString::fromStdString(f.FormatRentesats(Model(p).m_dRentesats)));
        QCOMPARE(Model(p).m_arrTerminer.front().m_dYdelse, 9000.0);
        QCOMPARE(ListeCelle(p, ID_LEA_LISTE, 0, 6), QStringLiteral("29.000,00"));
        QCOMPARE(Listen(p, ID_LEA_LISTE), cli);
    }

    // F1 opens the help at the lease template's context for each field,
    // the fees, the residual value and the asset's value included.
    void hjaelp_data()
    {
        QTest::addColumn<int>("nId");
        QTest::addColumn<bool>("bEgen");
        for (int n : {1004, 1005, 1006, 1007, 1008, 1010, 1012, 1013, 1015, 1016, 1017, 1018, 1019, 1020, 1025, 1033,
                      1021, 1031, 1054, 1058})
            QTest::newRow(qPrintable(QString::number(n))) << n << true;
    }
    void hjaelp()
    {
        QFETCH(int, nId);
        QFETCH(bool, bEgen);
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        const std::uint32_t nForventet = bEgen ? 2147483648u + 103u * 65536u + std::uint32_t(nId) : 0u;
        QCOMPARE(p->Visning()->HjaelpKontekst(Kontrol(p, nId)), nForventet);
    }

    // "&Vis fordeling på regnskabsår..." opens the report's preview; the
    // payout item keeps the lease's own text while a loan form renames it.
    void fordelingOgMenutekst()
    {
        CChildFrame* pSerie = m_p->Ny(CVeboDoc::serie);
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        IndtastLeasing(p);
        Klik(p, ID_LEA_BEREGN);
        CMainFrame* pHoved = m_p->m_pApp->HovedVindue();
        p->mdiArea()->setActiveSubWindow(pSerie);
        QApplication::processEvents();
        QCOMPARE(pHoved->Handling(KMD_UDBETAL_LEASING)->text(), QStringLiteral("&Udbetal lån"));
        p->mdiArea()->setActiveSubWindow(p);
        QApplication::processEvents();
        pHoved->OpdaterKommandoer();
        QCOMPARE(pHoved->Handling(KMD_UDBETAL_LEASING)->text(), QStringLiteral("&Udbetal leasing..."));
        QVERIFY(pHoved->Handling(KMD_UDBETAL_LEASING)->isEnabled());

        CDialogVagt vagt(Afvis);
        Klik(p, ID_LEA_VIS_FORDELING);
        QTRY_COMPARE(vagt.m_arrSete.size(), 1);
    }

    // A stored height beyond the main window is cut to its height − 100,
    // but never below the form's own height: the document area scrolls.
    void gemtHoejdeSkaeres()
    {
        {
            QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
            s.setValue("LeaseWidth", 300);
            s.setValue("LeaseHeight", 20000);
        }
        CChildFrame* p = m_p->Ny(CVeboDoc::leasing);
        QApplication::processEvents();
        QCOMPARE(p->height(), std::max(p->mdiArea()->viewport()->height() - 100, p->minimumHeight()));
        QCOMPARE(p->width(), std::max(300, p->minimumWidth()));
    }

private:
    std::unique_ptr<CFormProgram> m_p;
};

KALVO_GUI_TEST_KLASSE(leasingform, TestLeasingform)
#include "tst_leasingform.moc"
