// The serial-loan form driven as a person drives it: type, Tab, click,
// double-click a row, answer the dialogs, read the list. What the list shows
// is checked against kalvo-cli on the same document.

#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <cmath>

#include "testprogram.h"
#include "app/fortrydelse.h"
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

// 120000 kr. over 12 monthly terms at 6 % a year from 1 January 2007, in
// arrears, the principal per term to be found.
void IndtastLaan(CChildFrame* p, const QString& strBeloeb = QStringLiteral("120000"))
{
    Klik(p, ID_SER_BAGUD);
    Skriv(p, ID_SER_BELOEB, strBeloeb);
    Skriv(p, ID_SER_ANTAL, QStringLiteral("12"));
    Skriv(p, ID_SER_RENTE, QStringLiteral("6"));
    Vaelg(p, ID_SER_TERMIN, 0);
    SaetDato(p, ID_SER_START, QDate(2007, 1, 1));
    SaetDato(p, ID_SER_FOERSTE, QDate(2007, 1, 1));
}

const CSer& Model(CChildFrame* p)
{
    return p->Dokument().m_ser;
}

} // namespace

class TestSerieform : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_p = std::make_unique<CFormProgram>();
        QVERIFY(m_p->m_bStartet);
    }
    void cleanup() { m_p.reset(); }

    // The principal per term is solved, every row shown as the engine and
    // kalvo-cli compute it, and the hint and the report button appear.
    void fuldBeregning()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        QVERIFY(!Kontrol(p, ID_SER_HINT)->isVisible());
        QVERIFY(!Kontrol(p, ID_SER_VIS_UDSKRIFT)->isVisible());
        IndtastLaan(p);
        QCOMPARE(Tekst(p, ID_SER_BELOEB), QStringLiteral("120.000,00"));
        const QStringList cli = CliRaekker(p->Dokument(), m_p->m_indst.Mappe());

        Klik(p, ID_SER_BEREGN);
        QCOMPARE(Tekst(p, ID_SER_AFDRAG), QStringLiteral("10.000,00"));
        QCOMPARE(Model(p).m_arrTerminer.size(), std::size_t(12));
        QCOMPARE(Listen(p, ID_SER_LISTE), cli);
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 0, 4), QStringLiteral("600,00"));     // interest of the first month
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 11, 3), QStringLiteral("0,00"));
        QVERIFY(Kontrol(p, ID_SER_HINT)->isVisible());
        QVERIFY(Kontrol(p, ID_SER_VIS_UDSKRIFT)->isVisible());
    }

    // The solved value lands in its own field; the term count is rounded
    // up and the last row carries the rest.
    void loestVaerdi_data()
    {
        QTest::addColumn<QString>("strBeloeb");
        QTest::addColumn<QString>("strAntal");
        QTest::addColumn<QString>("strAfdrag");
        QTest::addColumn<int>("nFelt");
        QTest::addColumn<QString>("strLoest");
        QTest::addColumn<QString>("strSidsteAfdrag");
        QTest::newRow("principal") << "120000" << "12" << "" << int(ID_SER_AFDRAG) << "10.000,00" << "10.000,00";
        QTest::newRow("amount") << "" << "12" << "2500" << int(ID_SER_BELOEB) << "30.000,00" << "2.500,00";
        QTest::newRow("term count, rest in the last row") << "100000" << "" << "30000" << int(ID_SER_ANTAL) << "4"
                                                          << "10.000,00";
    }
    void loestVaerdi()
    {
        QFETCH(QString, strBeloeb);
        QFETCH(QString, strAntal);
        QFETCH(QString, strAfdrag);
        QFETCH(int, nFelt);
        QFETCH(QString, strLoest);
        QFETCH(QString, strSidsteAfdrag);
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        IndtastLaan(p, strBeloeb);
        Skriv(p, ID_SER_ANTAL, strAntal);
        Skriv(p, ID_SER_AFDRAG, strAfdrag);
        const QStringList cli = CliRaekker(p->Dokument(), m_p->m_indst.Mappe());
        Klik(p, ID_SER_BEREGN);
        QCOMPARE(Tekst(p, nFelt), strLoest);
        const QStringList liste = Listen(p, ID_SER_LISTE);
        QCOMPARE(liste, cli);
        QCOMPARE(liste.last().split(QLatin1Char(';')).value(5), strSidsteAfdrag);
    }

    void terminsafdragFormateres()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        Skriv(p, ID_SER_AFDRAG, QStringLiteral("3000"));
        QCOMPARE(Tekst(p, ID_SER_AFDRAG), QStringLiteral("3.000,00"));
        QCOMPARE(Model(p).m_dTerminsafdrag, 3000.0);
        QVERIFY(p->Dokument().m_bAendret);
    }

    // Two values missing: the serial message, OK only, nothing calculated.
    void manglerOplysninger()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        Skriv(p, ID_SER_BELOEB, QStringLiteral("50000"));
        QString strOverskrift;
        int nKnapper = 0;
        {
            CDialogVagt vagt([&](QWidget* w) {
                strOverskrift = w->windowTitle();
                nKnapper = w->findChildren<QPushButton*>().size();
                Afvis(w);
            });
            Klik(p, ID_SER_BEREGN);
            QTRY_COMPARE(vagt.m_arrTekster.size(), 1);
            QCOMPARE(vagt.m_arrTekster.front(),
                     QStringLiteral("Mindst to af værdierne 'Beløb', 'Varighed i terminer' og 'Terminsafdrag' skal være angivet."));
        }
        QCOMPARE(strOverskrift, QStringLiteral("Der mangler oplysninger"));
        QCOMPARE(nKnapper, 1);
        QVERIFY(Model(p).m_arrTerminer.empty());
    }

    // A row edited by hand is not thrown away by a new calculation without
    // asking: "Nej" keeps the rows as they are (and the next press asks
    // again), "Ja" builds them anew from the fields, after which nothing is
    // edited and a press asks nothing. A row dialog left with Annuller
    // edits nothing, and the calculation asks nothing.
    void beregnSpoergerFoerDeRettedeTerminerGaarTabt_data()
    {
        QTest::addColumn<bool>("bRet");
        QTest::newRow("rettet") << true;
        QTest::newRow("annulleret") << false;
    }

    void beregnSpoergerFoerDeRettedeTerminerGaarTabt()
    {
        QFETCH(bool, bRet);
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        IndtastLaan(p);
        Klik(p, ID_SER_BEREGN);
        const std::vector<CTermin> arrBeregnet = Model(p).m_arrTerminer;
        QCOMPARE(arrBeregnet.size(), std::size_t(12));
        {
            CDialogVagt vagt([bRet](QWidget* w) {
                if (w->objectName() == QLatin1String("105") && bRet) {
                    auto* e = KontrolMedId<QLineEdit>(*w, ID_TERMIN_AFDRAG);
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, QStringLiteral("25000"));
                    KlikKnap(w, QStringLiteral("1"));
                } else if (w->objectName() == QLatin1String("106")) {
                    KlikKnap(w, QString::number(ID_VALG_LOEBETID));
                } else {
                    Afvis(w);
                }
            });
            DobbeltklikRaekke(p, ID_SER_LISTE, 1);
            QTRY_COMPARE(vagt.m_arrSete.size(), bRet ? 2 : 1);
        }
        const std::vector<CTermin> arrRettet = Model(p).m_arrTerminer;
        QCOMPARE(arrRettet.size(), std::size_t(bRet ? 11 : 12));
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 1, 5), bRet ? QStringLiteral("25.000,00") : QStringLiteral("10.000,00"));

        // Beregn with the question answered by sSvar; the texts of the
        // message boxes it showed.
        auto beregn = [p](const QString& strSvar) {
            CDialogVagt vagt([strSvar](QWidget* w) {
                if (w->objectName() != QLatin1String("rettedeTerminer") || !KlikKnap(w, strSvar)) Afvis(w);
            });
            Klik(p, ID_SER_BEREGN);
            QApplication::processEvents();
            return vagt.m_arrTekster;
        };
        if (bRet) {
            const QStringList nej = beregn(QStringLiteral("&Nej"));
            QCOMPARE(nej.size(), 1);
            QVERIFY2(nej.front().startsWith(QStringLiteral("De rettede terminer går tabt")), qPrintable(nej.front()));
            QCOMPARE(Model(p).m_arrTerminer, arrRettet);
            QCOMPARE(ListeCelle(p, ID_SER_LISTE, 1, 5), QStringLiteral("25.000,00"));
            QCOMPARE(beregn(QStringLiteral("&Ja")), nej);
            QVERIFY(Model(p).m_arrTerminer != arrRettet);
            QCOMPARE(Model(p).m_arrTerminer.size(), static_cast<std::size_t>(Model(p).m_nAntalTerminer));
            QVERIFY(ListeCelle(p, ID_SER_LISTE, 1, 5) != QStringLiteral("25.000,00"));
            // Undo puts the edited rows back, and with them the question.
            QTRY_VERIFY(p->Fortrydelse().Stak().canUndo());
            p->Fortrydelse().Stak().undo();
            QCOMPARE(Model(p).m_arrTerminer, arrRettet);
            QCOMPARE(beregn(QStringLiteral("&Ja")), nej);
            QVERIFY(Model(p).m_arrTerminer != arrRettet);
        }
        const std::vector<CTermin> arrNy = Model(p).m_arrTerminer;
        QCOMPARE(beregn(QStringLiteral("&Ja")), QStringList());
        QCOMPARE(Model(p).m_arrTerminer, bRet ? arrNy : arrBeregnet);
    }

    // A larger principal in row 2 with "Lånets løbetid": the later rows keep
    // theirs and the loan gets shorter. Then "&Ens afdrag" from term 4
    // spreads the rest evenly.
    void raekkeOgEnsAfdrag()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        IndtastLaan(p);
        Klik(p, ID_SER_BEREGN);
        p->Dokument().m_bAendret = false;
        {
            CDialogVagt vagt([](QWidget* w) {
                if (w->objectName() == QLatin1String("105")) {
                    auto* e = KontrolMedId<QLineEdit>(*w, ID_TERMIN_AFDRAG);
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, QStringLiteral("25000"));
                    KlikKnap(w, QStringLiteral("1"));
                } else if (w->objectName() == QLatin1String("106")) {
                    QCOMPARE(KontrolMedId<QPushButton>(*w, ID_VALG_FREMOVER)->text(), QStringLiteral("Afdragene fremover"));
                    KlikKnap(w, QString::number(ID_VALG_LOEBETID));
                } else {
                    Afvis(w);
                }
            });
            DobbeltklikRaekke(p, ID_SER_LISTE, 1);
            QTRY_COMPARE(vagt.m_arrSete.size(), 2);
        }
        QTRY_COMPARE(Model(p).m_arrTerminer.size(), std::size_t(11));
        QCOMPARE(Model(p).m_nAntalTerminer, 11);
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 1, 5), QStringLiteral("25.000,00"));
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 9, 5), QStringLiteral("10.000,00"));
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 10, 5), QStringLiteral("5.000,00"));
        QVERIFY(p->Dokument().m_bAendret);

        CKommandoTilstand t;
        QVERIFY(p->Visning()->OpdaterKommando(KMD_ENS_YDELSER, t));
        QVERIFY(t.m_bAktiv);
        QCOMPARE(t.m_strTekst, QStringLiteral("&Ens afdrag"));
        {
            CDialogVagt vagt([](QWidget* w) {
                if (w->objectName() != QLatin1String("107")) return Afvis(w);
                QCOMPARE(w->windowTitle(), QStringLiteral("Ret afdrag"));
                auto* e = KontrolMedId<QLineEdit>(*w, ID_ENS_TERMIN);
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("4"));
                KlikKnap(w, QStringLiteral("1"));
            });
            QVERIFY(p->Visning()->UdfoerKommando(KMD_ENS_YDELSER));
            QTRY_COMPARE(vagt.m_arrSete.size(), 1);
        }
        // 120000 − 10000 − 25000 − 10000 left before term 4, over 8 rows.
        for (int r = 3; r < 11; ++r) QCOMPARE(ListeCelle(p, ID_SER_LISTE, r, 5), QStringLiteral("9.375,00"));
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 10, 3), QStringLiteral("0,00"));
    }

    // A rate change asks nothing and recalculates the rows that start on or
    // after it; before the loan it changes nothing.
    void renteaendring()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        IndtastLaan(p);
        Klik(p, ID_SER_BEREGN);
        const std::vector<CTermin> foer = Model(p).m_arrTerminer;
        CDialogVagt vagt(Afvis);
        Skriv(p, ID_SER_RENTESATS, QStringLiteral("9"));
        SaetDato(p, ID_SER_GYLDIG, QDate(2006, 6, 1));
        Klik(p, ID_SER_GEM);
        QVERIFY(Model(p).m_arrTerminer == foer);
        QCOMPARE(Model(p).m_arrRenter.size(), std::size_t(1));

        Klik(p, ID_SER_NY);
        Skriv(p, ID_SER_RENTESATS, QStringLiteral("12"));
        SaetDato(p, ID_SER_GYLDIG, QDate(2007, 7, 1));
        Klik(p, ID_SER_GEM);
        QCOMPARE(Model(p).m_arrRenter.size(), std::size_t(2));
        QTest::qWait(50);
        QVERIFY(vagt.m_arrSete.isEmpty());
        const std::vector<CTermin>& efter = Model(p).m_arrTerminer;
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(efter[i].m_dAfdrag, foer[i].m_dAfdrag);
            const double dFaktor = i >= 6 ? 2 : 1;
            QVERIFY2(std::fabs(efter[i].m_dRente - dFaktor * foer[i].m_dRente) < 1e-6, qPrintable(QString::number(i)));
        }
        QCOMPARE(ListeCelle(p, ID_SER_LISTE, 6, 4), QStringLiteral("600,00"));
        QVERIFY(p->Dokument().m_bAendret);
    }

    // Both commands are greyed without rows and carry the loan texts; the
    // payout opens with the serial caption.
    void kommandoer()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        for (int nId : {int(KMD_ENS_YDELSER), int(KMD_UDBETAL_LAAN)}) {
            CKommandoTilstand t;
            QVERIFY(p->Visning()->OpdaterKommando(nId, t));
            QVERIFY(!t.m_bAktiv);
        }
        CKommandoTilstand t;
        p->Visning()->OpdaterKommando(KMD_UDBETAL_LAAN, t);
        QCOMPARE(t.m_strTekst, QStringLiteral("&Udbetal lån"));

        IndtastLaan(p);
        Klik(p, ID_SER_BEREGN);
        QString strOverskrift;
        CDialogVagt vagt([&](QWidget* w) {
            strOverskrift = w->windowTitle();
            Afvis(w);
        });
        QVERIFY(p->Visning()->UdfoerKommando(KMD_UDBETAL_LAAN));
        QTRY_COMPARE(vagt.m_arrSete, QStringList({"111"}));
        QCOMPARE(strOverskrift, QStringLiteral("Beregning af udbetaling af serielån"));
    }

    // F1 on a data field opens the help at the serial template's context.
    void hjaelp()
    {
        CChildFrame* p = m_p->Ny(CVeboDoc::serie);
        QCOMPARE(p->Visning()->HjaelpKontekst(Kontrol(p, ID_SER_AFDRAG)), 2147483648u + 113u * 65536u + 1110u);
        // The price loss and costs has its own topic too.
        QCOMPARE(p->Visning()->HjaelpKontekst(Kontrol(p, ID_SER_KURSTAB)), 2147483648u + 113u * 65536u + 1169u);
    }

private:
    std::unique_ptr<CFormProgram> m_p;
};

KALVO_GUI_TEST_KLASSE(serieform, TestSerieform)
#include "tst_serieform.moc"
