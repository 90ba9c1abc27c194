// The flows the forms run around their schedule: a row edited and the rest
// fitted to it, equal payments from a chosen term, for each kind of contract.
// The dialogs are answered as a person would; a stand-in form records the
// list refreshes, the selection and the modified flag.

#include <QLineEdit>
#include <QCheckBox>
#include <QtTest>
#include <map>

#include "testprogram.h"
#include "ui/dialogbygger.h"
#include "hjaelper.h"
#include "res/terminsdialoger.h"
#include "terminfixtur.h"
#include "views/foersteydelsedlg.h"

namespace {

QLineEdit* Felt(QWidget* p, int nId)
{
    return KontrolMedId<QLineEdit>(*p, nId);
}

void Skriv(QLineEdit* p, const QString& strTekst)
{
    p->setFocus();
    p->selectAll();
    QTest::keyClicks(p, strTekst);
}

// Answers each dialog by its template id ("105", "106" …; a message box has
// none and answers as ""). A dialog without an answer is cancelled.
class CSvar {
public:
    explicit CSvar(std::map<QString, std::function<void(QWidget*)>> svar)
        : m_svar(std::move(svar)), m_vagt([this](QWidget* p) {
              auto it = m_svar.find(p->objectName());
              if (it != m_svar.end()) it->second(p);
              else Afvis(p);
          })
    {
    }
    const QStringList& Sete() const { return m_vagt.m_arrSete; }
    const QStringList& Tekster() const { return m_vagt.m_arrTekster; }

private:
    std::map<QString, std::function<void(QWidget*)>> m_svar;
    CDialogVagt m_vagt;
};

// Dialog 105 answered with a new payment (or principal) typed in, then OK.
std::function<void(QWidget*)> NyVaerdi(int nFelt, const QString& strVaerdi, bool bSamme = false)
{
    return [=](QWidget* p) {
        Skriv(Felt(p, nFelt), strVaerdi);
        KontrolMedId<QCheckBox>(*p, ID_TERMIN_SAMME)->setChecked(bSamme);
        KlikKnap(p, QStringLiteral("1"));
    };
}

std::function<void(QWidget*)> Knap(int nId)
{
    return [nId](QWidget* p) { KlikKnap(p, QString::number(nId)); };
}

std::function<void(QWidget*)> KnapTekst(const char* szTekst)
{
    return [szTekst](QWidget* p) { KlikKnap(p, QString::fromUtf8(szTekst)); };
}

int Raekker(const CBeregning& m)
{
    return static_cast<int>(m.m_arrTerminer.size());
}

bool Naer(double a, double b, double dTolerance = 0.005)
{
    return std::fabs(a - b) <= dTolerance;
}

} // namespace

class TestTerminflow : public QObject {
    Q_OBJECT
private slots:
    void dobbeltklikUdenforRaekkerneAabnerIntet()
    {
        CAnn m = Annuitetslaan();
        const CAnn foer = m;
        CTestForm form;
        CSvar svar({});
        for (int k : {-1, Raekker(m)}) {
            RetTerminAnnuitet(form, m, k);
            QTest::qWait(30);
        }
        QVERIFY(svar.Sete().isEmpty());
        QVERIFY(m.m_arrTerminer == foer.m_arrTerminer);
        QCOMPARE(form.m_nOpdateret, 0);
        QVERIFY(!form.m_bAendret);
    }

    void afbrudtRettelseRoererIntet()
    {
        CAnn m = Annuitetslaan();
        const CAnn foer = m;
        CTestForm form;
        form.m_nValgt = 2;
        CSvar svar({{"105", [](QWidget* p) {
                         Skriv(Felt(p, ID_TERMIN_YDELSE), QStringLiteral("1000"));
                         Skriv(Felt(p, ID_TERMIN_GEBYR), QStringLiteral("50"));
                         Afvis(p);
                     }}});
        RetTerminAnnuitet(form, m, 2);
        QCOMPARE(svar.Sete(), QStringList{QStringLiteral("105")});
        QVERIFY(m.m_arrTerminer == foer.m_arrTerminer);
        QCOMPARE(form.m_nOpdateret, 0);
        QCOMPARE(form.m_nValgt, 2);
        QVERIFY(!form.m_bAendret);
    }

    void kunGebyrOgInformationGenberegnerIkke()
    {
        CAnn m = Annuitetslaan();
        m.m_dBidragPromille = 0.5;
        m.BeregnBidrag();
        std::vector<CTermin> forventet = m.m_arrTerminer;
        forventet[4].m_dGebyr = 40;
        forventet[4].m_strInformation = "Gebyr for rykker";
        CTestForm form;
        CSvar svar({{"105", [](QWidget* p) {
                         Skriv(Felt(p, ID_TERMIN_GEBYR), QStringLiteral("40"));
                         Skriv(Felt(p, ID_TERMIN_INFORMATION), QStringLiteral("Gebyr for rykker"));
                         KlikKnap(p, QStringLiteral("1"));
                     }}});
        RetTerminAnnuitet(form, m, 4);
        QCOMPARE(svar.Sete(), QStringList{QStringLiteral("105")});
        // The payment and principal fields went back as their two-decimal text.
        for (size_t i = 0; i < forventet.size(); ++i) {
            const CTermin& t = m.m_arrTerminer[i];
            QCOMPARE(t.m_dRestgaeld, forventet[i].m_dRestgaeld);
            QCOMPARE(t.m_dBidrag, forventet[i].m_dBidrag);
            QCOMPARE(t.m_dGebyr, forventet[i].m_dGebyr);
            QCOMPARE(t.m_strInformation, forventet[i].m_strInformation);
            QVERIFY(Naer(t.m_dYdelse, forventet[i].m_dYdelse));
        }
        QCOMPARE(form.m_nOpdateret, 1);
        QCOMPARE(form.m_nValgt, 4);
        QVERIFY(form.m_bAendret);
    }

    // A lower payment in row 3: the length grows and the debt is still repaid,
    // or the later payments rise and the length stays.
    void annuitetRaekkeRettes_data()
    {
        QTest::addColumn<bool>("bForud");
        QTest::addColumn<int>("nKnap");
        QTest::newRow("bagud, løbetid") << false << int(ID_VALG_LOEBETID);
        QTest::newRow("forud, løbetid") << true << int(ID_VALG_LOEBETID);
        QTest::newRow("bagud, ydelser") << false << int(ID_VALG_FREMOVER);
        QTest::newRow("forud, ydelser") << true << int(ID_VALG_FREMOVER);
        QTest::newRow("bagud, lukket uden valg") << false << 0;
    }
    void annuitetRaekkeRettes()
    {
        QFETCH(bool, bForud);
        QFETCH(int, nKnap);
        CAnn m = Annuitetslaan(bForud);
        m.m_dBidragPromille = 0.5;
        m.BeregnBidrag();
        const std::vector<CTermin> foer = m.m_arrTerminer;
        CTestForm form;
        CSvar svar({{"105", NyVaerdi(ID_TERMIN_YDELSE, QStringLiteral("5000"))},
                    {"106", nKnap ? Knap(nKnap) : std::function<void(QWidget*)>(Afvis)}});
        RetTerminAnnuitet(form, m, 2);
        QCOMPARE(svar.Sete(), (QStringList{QStringLiteral("105"), QStringLiteral("106")}));

        QCOMPARE(m.m_arrTerminer[2].m_dYdelse, 5000.0);
        QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, 0));
        for (int i = 0; i < Raekker(m) - 1; ++i) QVERIFY(m.m_arrTerminer[i].m_dRestgaeld > 0);
        if (nKnap == ID_VALG_LOEBETID) {
            // The later rows keep their payments; one more row pays the rest.
            QCOMPARE(Raekker(m), 13);
            for (int i = 3; i < 12; ++i) QCOMPARE(m.m_arrTerminer[i].m_dYdelse, foer[i].m_dYdelse);
        } else {
            QCOMPARE(Raekker(m), 12);
            for (int i = 4; i < Raekker(m); ++i) QVERIFY(Naer(m.m_arrTerminer[i].m_dYdelse, m.m_arrTerminer[3].m_dYdelse));
            QVERIFY(m.m_arrTerminer[3].m_dYdelse > foer[3].m_dYdelse);
        }
        // Contributions follow the new debts, appended rows included.
        CAnn kopi = m;
        kopi.BeregnBidrag();
        for (int i = 0; i < Raekker(m); ++i) {
            QCOMPARE(m.m_arrTerminer[i].m_dBidrag, kopi.m_arrTerminer[i].m_dBidrag);
            if (i < Raekker(m) - 1) QVERIFY(m.m_arrTerminer[i].m_dBidrag > 0);
        }
        QCOMPARE(form.m_nOpdateret, 1);
        QCOMPARE(form.m_nValgt, 2);
        QVERIFY(form.m_bAendret);
    }

    void sammeYdelseIRestenAfLoebetiden()
    {
        CAnn m = Annuitetslaan();
        CTestForm form;
        CSvar svar({{"105", NyVaerdi(ID_TERMIN_YDELSE, QStringLiteral("10000"), true)}});
        RetTerminAnnuitet(form, m, 1);
        // No question: the box says what shall give.
        QCOMPARE(svar.Sete(), QStringList{QStringLiteral("105")});
        QVERIFY(Raekker(m) < 12);
        for (int i = 1; i < Raekker(m) - 1; ++i) QCOMPARE(m.m_arrTerminer[i].m_dYdelse, 10000.0);
        QVERIFY(m.m_arrTerminer.back().m_dYdelse <= 10000.0);
        QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, 0));
        QVERIFY(form.m_bAendret);
        QCOMPARE(form.m_nValgt, 1);
    }

    // "&Ens ydelser...": the term offered follows the selection, the
    // irregular row not counted; the rows from the chosen term get one
    // payment that repays the debt.
    void ensYdelserForeslaarTermin_data()
    {
        QTest::addColumn<bool>("bSkaev");
        QTest::addColumn<int>("nValgt");
        QTest::addColumn<QString>("strForslag");
        QTest::addColumn<QString>("strMaks");
        QTest::newRow("ingen markering") << false << -1 << "1" << "12";
        QTest::newRow("række 5 markeret") << false << 4 << "5" << "12";
        QTest::newRow("skæv markeret") << true << 0 << "1" << "12";
        QTest::newRow("skæv, ingen markering") << true << -1 << "1" << "12";
        QTest::newRow("skæv, række 5 markeret") << true << 5 << "5" << "12";
    }
    void ensYdelserForeslaarTermin()
    {
        QFETCH(bool, bSkaev);
        QFETCH(int, nValgt);
        QFETCH(QString, strForslag);
        QFETCH(QString, strMaks);
        CAnn m = Annuitetslaan(false, bSkaev ? CDato(2007, 1, 20) : CDato(2007, 1, 1));
        QCOMPARE(m.m_arrTerminer.front().m_bSkaev, bSkaev);
        m.m_arrTerminer[1].m_dYdelse = 3000;
        m.GenberegnFra(1);
        QString strSet;
        QString strMaksSet;
        CTestForm form;
        form.m_nValgt = nValgt;
        CSvar svar({{"107", [&](QWidget* p) {
                         strSet = Felt(p, ID_ENS_TERMIN)->text();
                         // The largest term the up-down reaches.
                         auto* pOpNed = KontrolMedId<COpNed>(*p, ID_ENS_OPNED);
                         strMaksSet = QString::number(pOpNed->Maks());
                         Skriv(Felt(p, ID_ENS_TERMIN), QStringLiteral("2"));
                         KlikKnap(p, QStringLiteral("1"));
                     }}});
        EnsYdelserAnnuitet(form, m);
        QCOMPARE(strSet, strForslag);
        QCOMPARE(strMaksSet, strMaks);
        // Term 2 is row 1, or row 2 after an irregular row.
        const int k = bSkaev ? 2 : 1;
        for (int i = k + 1; i < Raekker(m); ++i) QVERIFY(Naer(m.m_arrTerminer[i].m_dYdelse, m.m_arrTerminer[k].m_dYdelse));
        QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, 0));
        QCOMPARE(form.m_nOpdateret, 1);
        QCOMPARE(form.m_nValgt, nValgt);
        QVERIFY(form.m_bAendret);
    }

    void ensYdelserAfbrudtOgUdenTerminer()
    {
        CAnn m = Annuitetslaan();
        const CAnn foer = m;
        CTestForm form;
        {
            CSvar svar({});
            EnsYdelserAnnuitet(form, m);
            QCOMPARE(svar.Sete(), QStringList{QStringLiteral("107")});
        }
        QVERIFY(m.m_arrTerminer == foer.m_arrTerminer);
        QCOMPARE(form.m_nOpdateret, 0);
        QVERIFY(!form.m_bAendret);

        // Only the irregular row: no term to level from, no dialog.
        CAnn kunSkaev = Annuitetslaan(false, CDato(2007, 1, 20));
        kunSkaev.m_arrTerminer.resize(1);
        CSvar svar({});
        EnsYdelserAnnuitet(form, kunSkaev);
        CAnn tom;
        EnsYdelserAnnuitet(form, tom);
        QTest::qWait(30);
        QVERIFY(svar.Sete().isEmpty());
    }

    // --- serial loans: the principal is carried ---

    void serieStoerreAfdragForkorterLoebetiden()
    {
        CSer m = Serielaan();
        CTestForm form;
        QString strKnap;
        CSvar svar({{"105", NyVaerdi(ID_TERMIN_AFDRAG, QStringLiteral("25000"))},
                    {"106", [&](QWidget* p) {
                         strKnap = KontrolMedId<QPushButton>(*p, ID_VALG_FREMOVER)->text();
                         KlikKnap(p, QString::fromUtf8("Lånets løbetid"));
                     }}});
        RetTerminSerie(form, m, 2);
        QCOMPARE(strKnap, QStringLiteral("Afdragene fremover"));
        // 16 666,67 kr. more in row 3 pays about two terms early.
        QCOMPARE(m.m_arrTerminer[2].m_dAfdrag, 25000.0);
        QVERIFY(Raekker(m) < 12);
        QCOMPARE(m.m_nAntalTerminer, Raekker(m));
        for (int i = 3; i < Raekker(m) - 1; ++i) QVERIFY(Naer(m.m_arrTerminer[i].m_dAfdrag, 100000.0 / 12, 0.01));
        QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, 0));
        QVERIFY(form.m_bAendret);
    }

    void serieAfdragFremoverOgEnsAfdrag()
    {
        CSer m = Serielaan();
        CTestForm form;
        {
            CSvar svar({{"105", NyVaerdi(ID_TERMIN_AFDRAG, QStringLiteral("5000"))},
                        {"106", KnapTekst("Afdragene fremover")}});
            RetTerminSerie(form, m, 0);
        }
        QCOMPARE(Raekker(m), 12);
        QCOMPARE(m.m_arrTerminer[0].m_dAfdrag, 5000.0);
        for (int i = 1; i < 12; ++i) QVERIFY(Naer(m.m_arrTerminer[i].m_dAfdrag, 95000.0 / 11));
        QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, 0));

        // "&Ens afdrag" from term 1 evens them out again.
        QString strTitel;
        CSvar svar({{"107", [&](QWidget* p) {
                         strTitel = p->windowTitle();
                         KlikKnap(p, QStringLiteral("1"));
                     }}});
        form.m_nValgt = -1;
        EnsAfdragSerie(form, m);
        QCOMPARE(strTitel, QStringLiteral("Ret afdrag"));
        for (const CTermin& t : m.m_arrTerminer) QVERIFY(Naer(t.m_dAfdrag, 100000.0 / 12));
    }

    // --- leasing: the residual value ---

    void leasingSidsteRaekkeRammerRestvaerdien()
    {
        CLeasing m = Leasing();
        const int nSidste = Raekker(m) - 1;
        const double dYdelse = m.m_arrTerminer[nSidste].m_dYdelse;
        CTestForm form;
        // A higher last payment brings the debt below the residual value:
        // that row alone is recalculated, nothing asked.
        CSvar svar({{"105", NyVaerdi(ID_TERMIN_YDELSE, QString::number(dYdelse + 500, 'f', 2).replace('.', ','))}});
        RetTerminLeasing(form, m, nSidste);
        QCOMPARE(svar.Sete(), QStringList{QStringLiteral("105")});
        QCOMPARE(Raekker(m), nSidste + 1);
        QVERIFY(m.m_arrTerminer.back().m_dRestgaeld < m.m_dRestvaerdi);
        QVERIFY(form.m_bAendret);
        QCOMPARE(form.m_nValgt, nSidste);
    }

    void leasingSidsteRaekkeLavereGiverFlereRaekker()
    {
        CLeasing m = Leasing();
        const int nSidste = Raekker(m) - 1;
        CTestForm form;
        CSvar svar({{"105", NyVaerdi(ID_TERMIN_YDELSE, QStringLiteral("2000"))},
                    {"106", Knap(ID_VALG_FREMOVER)},
                    {"", KnapTekst("&Ja")}});
        RetTerminLeasing(form, m, nSidste);
        // No later rows to level: the re-fit appends rows at the new payment,
        // and the row is no longer the last, so the residual value is offered.
        QCOMPARE(svar.Sete(), (QStringList{QStringLiteral("105"), QStringLiteral("106"), QString()}));
        QVERIFY(Raekker(m) > nSidste + 1);
        QCOMPARE(m.m_arrTerminer[nSidste].m_dYdelse, 2000.0);
        QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, m.m_dRestvaerdi, 0.01));
        QVERIFY(form.m_bAendret);
    }

    // The residual question comes after the row dialog, also when it was
    // cancelled; a Yes fits the later payments and the list shows it.
    void leasingRestvaerdiSpoergsmaal_data()
    {
        QTest::addColumn<bool>("bJa");
        QTest::newRow("ja") << true;
        QTest::newRow("nej") << false;
    }
    void leasingRestvaerdiSpoergsmaal()
    {
        QFETCH(bool, bJa);
        CLeasing m = Leasing();
        m.m_dRestvaerdi = 25000;
        const std::vector<CTermin> foer = m.m_arrTerminer;
        CTestForm form;
        CSvar svar({{"", KnapTekst(bJa ? "&Ja" : "&Nej")}});
        RetTerminLeasing(form, m, 3);
        QCOMPARE(svar.Sete(), (QStringList{QStringLiteral("105"), QString()}));
        QCOMPARE(svar.Tekster(),
                 QStringList{QString::fromUtf8(
                     "Restværdien bliver ikke ramt nøjagtigt. Skal ydelserne også passes ind, så restværdien rammes?")});
        if (bJa) {
            QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, 25000, 0.01));
            QVERIFY(form.m_bAendret);
            QCOMPARE(form.m_nOpdateret, 1);
            QCOMPARE(form.m_nValgt, 3);
        } else {
            QVERIFY(m.m_arrTerminer == foer);
            QVERIFY(!form.m_bAendret);
            QCOMPARE(form.m_nOpdateret, 0);
        }
    }

    void leasingLoebetidOgEnsYdelser()
    {
        CLeasing m = Leasing(true);
        const double dYdelse = m.m_arrTerminer[4].m_dYdelse;
        CTestForm form;
        {
            CSvar svar({{"105", NyVaerdi(ID_TERMIN_YDELSE, QStringLiteral("3000"))},
                        {"106", KnapTekst("Leasingens løbetid")}});
            RetTerminLeasing(form, m, 4);
            QCOMPARE(svar.Sete().mid(0, 2), (QStringList{QStringLiteral("105"), QStringLiteral("106")}));
        }
        QVERIFY(Raekker(m) > 12);
        QCOMPARE(m.m_arrTerminer[5].m_dYdelse, dYdelse);

        form.m_nValgt = 5;
        CSvar svar({{"107", Knap(IDOK)}});
        EnsYdelserLeasing(form, m);
        // The offer was term 6, row 5: every row from there pays the same.
        for (int i = 6; i < Raekker(m); ++i) QVERIFY(Naer(m.m_arrTerminer[i].m_dYdelse, m.m_arrTerminer[5].m_dYdelse));
        QVERIFY(Naer(m.m_arrTerminer.back().m_dRestgaeld, m.m_dRestvaerdi, 0.01));
        QCOMPARE(form.m_nValgt, 5);
    }

    // The leasing rate search asks dialog 115 for the first payment and
    // builds row 0 with the answer.
    void foersteYdelseIRentesoegningen()
    {
        CLeasing m = Leasing();
        const double P = m.m_dYdelse;
        m.m_dRentesats = 0;
        QString strTilbudt;
        CSvar svar({{"115", [&](QWidget* p) {
                         strTilbudt = Felt(p, ID_FOERSTE_YDELSE)->text();
                         Skriv(Felt(p, ID_FOERSTE_YDELSE), QStringLiteral("10000"));
                         KlikKnap(p, QStringLiteral("1"));
                     }}});
        QCOMPARE(m.BeregnLeasing(FoersteYdelseDialog(nullptr)), Udfald::beregnet);
        QCOMPARE(svar.Sete(), QStringList{QStringLiteral("115")});
        QCOMPARE(strTilbudt, QString::fromStdString(CTalFormat().FormatBeloeb(P)));
        QCOMPARE(m.m_arrTerminer[0].m_dYdelse, 10000.0);
        for (int i = 1; i < Raekker(m) - 1; ++i) QCOMPARE(m.m_arrTerminer[i].m_dYdelse, P);
        // A larger first payment for the same stream means a higher rate.
        QVERIFY(m.m_dRentesats > 6.01);
    }
};

KALVO_GUI_TEST_KLASSE(terminflow, TestTerminflow)
#include "tst_terminflow.moc"
