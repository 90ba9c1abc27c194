// The annuity form driven as a person drives it: typing into fields and
// leaving them, pressing "&Beregn låneforløb", switching pages, editing the
// rate timeline, reading and copying the schedule list, saving and opening.

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "testprogram.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "res/annuitetsform.h"
#include "res/terminsdialoger.h"
#include "views/annview.h"

namespace {

// A form in a document window of its own, as the program shows it.
struct CFormVaert {
    // Declared first, so it is destroyed last. Its destruction takes the sub-window and the form
    // with it.
    QMdiArea m_mdi;
    // The document is referenced, not owned. It must outlive the host, because the tests read the
    // edits the form makes in it.
    CVeboDoc& m_doc;
    QMdiSubWindow* m_pRamme;
    CAnnView* m_pForm;

    explicit CFormVaert(CVeboDoc& doc) : m_doc(doc)
    {
        m_mdi.resize(1400, 900);
        m_mdi.show();
        // Parentless until addSubWindow takes it over. The form is parented to the frame.
        m_pRamme = new QMdiSubWindow;
        m_pForm = new CAnnView(doc, m_pRamme);
        m_pRamme->setWidget(m_pForm);
        m_mdi.addSubWindow(m_pRamme);
        // Called before the frame is shown, in the same order the screenshot programs use.
        m_pForm->IndledendeOpdatering();
        m_pRamme->show();
        // The frame is made active so that focus and key events go to this form.
        m_mdi.setActiveSubWindow(m_pRamme);
        // Lets the show and the layout finish before any test reads visibility, focus or geometry.
        QApplication::processEvents();
    }
    template <class T>
    T* K(int nId) const
    {
        // A wrong id stops the whole run through qFatal. Callers never get a null pointer to use.
        T* p = m_pForm->Kontrol<T>(nId);
        if (!p) qFatal("no control %d", nId);
        return p;
    }
    QLineEdit* Felt(int nId) const { return K<QLineEdit>(nId); }
    // Types into a field as a person does: click into it, select all, type,
    // then leave it with Tab.
    void Skriv(int nId, const QString& str, bool bForlad = true)
    {
        QLineEdit* p = Felt(nId);
        // MouseFocusReason is used as if the field were clicked. selectAll makes the typed text
        // replace the old value instead of adding to it.
        p->setFocus(Qt::MouseFocusReason);
        p->selectAll();
        QTest::keyClicks(p, str);
        // With bForlad false the focus stays in the field and the text is not committed. This is
        // how a test checks that Beregn stores the field holding the cursor.
        if (bForlad) Forlad(p);
    }
    void Forlad(QWidget* p)
    {
        // Tab moves the focus out of the field. processEvents then lets the form's focus-out
        // handling store the value before the caller looks at the model.
        QTest::keyClick(p, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Beregn() { K<QPushButton>(ID_ANN_BEREGN)->click(); }
    // Reads the text shown in row r, column c of the schedule list.
    QString Celle(int r, int c) const { return m_pForm->Celletekst(r, c); }
    int Raekker() const { return m_pForm->Liste()->model()->rowCount(); }
};

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

void SaetDato(QDateEdit* p, int aar, int maaned, int dag)
{
    p->setDate(QDate(aar, maaned, dag));
}

} // namespace

class TstAnnForm : public QObject {
    Q_OBJECT
private slots:
    // A new CTestIndstillinger is made before each test function and released after it. The
    // settings written in one test are therefore read only within that lifetime.
    void init() { m_pIndst = std::make_unique<CTestIndstillinger>(); }
    void cleanup() { m_pIndst.reset(); }

    void beloebVisesOgGemmes_data();
    void beloebVisesOgGemmes();
    void uaendretFeltMarkererIkke();
    void beregnBrugerFeltetMedMarkoeren();
    void toManglerGiverBesked();
    void sidesSkiftSkjulerOgDeaktiverer();
    void tomtForloebSkjulerHintOgUdskrift();
    void advarselUnderListenNaarYdelsenIkkePasser();
    void renteaendringPaaSammeDatoGaarFoer();
    void renteaendringEfterSidsteRaekkeGenberegnerIntet();
    void renteaendringSpoergerOgGenberegner();
    void fjernUdenValgGoerIntet();
    void listenErMotorensOgKopieres();
    void gemOgAabnIgen();
    void kommandoerFoelgerForloebet();
    void felterHarEtiketternesNavne();
    void kolonnebredderOgStoerrelseGemmes();
    void dobbeltklikRetterRaekken();
    void ensYdelserFraSkaevRaekkeForeslaarEn();
    void tastaturetNaarFelterneIFormensOrden();

private:
    std::unique_ptr<CTestIndstillinger> m_pIndst;
};

// Each row gives a field id, the text typed and the text shown after leaving the field. For
// example, "1.234,5" becomes "1.234,50", and an empty amount shows "0,00". The rate keeps up to
// six decimals, so "5,12345678" is rounded to "5,123457", but it always shows at least two, so "5"
// becomes "5,00".
void TstAnnForm::beloebVisesOgGemmes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tastet");
    QTest::addColumn<QString>("vist");
    QTest::newRow("beløb med tusindtalspunktum") << int(ID_ANN_BELOEB) << "1.234,5" << "1.234,50";
    QTest::newRow("tomt beløb er ukendt") << int(ID_ANN_BELOEB) << "" << "0,00";
    QTest::newRow("rentesats med mange decimaler") << int(ID_ANN_RENTE) << "5,12345678" << "5,123457";
    QTest::newRow("rentesats to decimaler") << int(ID_ANN_RENTE) << "5" << "5,00";
    QTest::newRow("bidrag") << int(ID_ANN_BIDRAG) << "0,5" << "0,50";
    QTest::newRow("ydelse") << int(ID_ANN_YDELSE) << "8606,64" << "8.606,64";
}

void TstAnnForm::beloebVisesOgGemmes()
{
    QFETCH(int, id);
    QFETCH(QString, tastet);
    QFETCH(QString, vist);
    CVeboDoc doc;
    CFormVaert v(doc);
    v.Skriv(id, tastet);
    QCOMPARE(v.Felt(id)->text(), vist);
    // The model holds what the field shows.
    const SFelt<CAnn>* f = AnnuitetsFelter().Find(id);
    QCOMPARE(QString::fromStdString(FeltTekst(doc.m_ann, *f)), vist);
}

void TstAnnForm::uaendretFeltMarkererIkke()
{
    CVeboDoc doc;
    CFormVaert v(doc);
    QCOMPARE(doc.m_nType, int(CVeboDoc::annuitet));
    v.Skriv(ID_ANN_BELOEB, "1.234,5");
    QCOMPARE(doc.m_ann.m_dBeloeb, 1234.5);
    QVERIFY(doc.m_bAendret);
    // The flag is cleared so that the next steps test only whether unchanged input marks the
    // document.
    doc.m_bAendret = false;
    // In and out again, and the same value typed in another way.
    v.Felt(ID_ANN_BELOEB)->setFocus();
    v.Forlad(v.Felt(ID_ANN_BELOEB));
    // "1234,50" parses to the same 1234.5 that is already stored, so the document must stay
    // unmarked.
    v.Skriv(ID_ANN_BELOEB, "1234,50");
    QVERIFY(!doc.m_bAendret);
    // The creditor field is on the second page, so that page is shown before typing.
    v.K<QTabWidget>(ID_ANN_FANEBLAD)->setCurrentIndex(1);
    v.Skriv(ID_ANN_KREDITOR, "Banken");
    QCOMPARE(doc.m_ann.m_strKreditor, std::string("Banken"));
    QVERIFY(doc.m_bAendret);
}

void TstAnnForm::beregnBrugerFeltetMedMarkoeren()
{
    CVeboDoc doc;
    CFormVaert v(doc);
    v.K<QRadioButton>(ID_ANN_BAGUD)->click();
    QVERIFY(!doc.m_ann.m_bForud);
    v.Skriv(ID_ANN_ANTAL, "10");
    v.Skriv(ID_ANN_RENTE, "5");
    // Still in the amount field when the button is pressed.
    v.Skriv(ID_ANN_BELOEB, "100000", false);
    // Cleared after the count and rate were stored. Only the uncommitted amount can set the flag
    // again.
    doc.m_bAendret = false;
    v.Beregn();
    QCOMPARE(doc.m_ann.m_dBeloeb, 100000.0);
    QCOMPARE(v.Raekker(), 10);
    QCOMPARE(v.Felt(ID_ANN_YDELSE)->text(), QString::fromStdString(CTalFormat().FormatBeloeb(doc.m_ann.m_dYdelse)));
    // A loose range rather than one exact payment for 100000 over 10 terms at 5 %.
    QVERIFY(doc.m_ann.m_dYdelse > 10000 && doc.m_ann.m_dYdelse < 13000);
    QVERIFY(v.K<QWidget>(ID_ANN_HINT)->isVisible());
    QVERIFY(v.K<QWidget>(ID_ANN_VIS_UDSKRIFT)->isVisible());
    QVERIFY(v.m_pForm->KanUdskrive());
    // The amount was committed, and so marked.
    QVERIFY(doc.m_bAendret);
    // The ÅOP line under the buttons.
    auto* pAop = v.m_pForm->findChild<CAopLinje*>();
    QVERIFY(pAop && pAop->isVisible());
    // The line starts with the rate as an ÅOP with one decimal. For this loan it has no text about
    // the ceiling.
    QVERIFY(pAop->Tekst().startsWith(QStringLiteral("ÅOP: 5,0 %     Samlede kreditomkostninger: ")));
    QVERIFY(!pAop->Tekst().contains(QStringLiteral("over loftet")));

    // A rate solved is written back with the rate text.
    v.Skriv(ID_ANN_RENTE, "0");
    v.Beregn();
    QCOMPARE(v.Felt(ID_ANN_RENTE)->text(), QString::fromStdString(CTalFormat().FormatRentesats(doc.m_ann.m_dRentesats)));
    QVERIFY(std::abs(doc.m_ann.m_dRentesats - 5) < 0.01);
}

void TstAnnForm::toManglerGiverBesked()
{
    CVeboDoc doc;
    CFormVaert v(doc);
    v.Skriv(ID_ANN_BELOEB, "100000");
    QStringList arrKnapper;
    // Records the text of every button in the message and then closes it with OK, with or without
    // the mnemonic ampersand.
    CDialogVagt vagt([&](QWidget* p) {
        for (QPushButton* k : p->findChildren<QPushButton*>()) arrKnapper << k->text();
        KlikKnap(p, QStringLiteral("OK")) || KlikKnap(p, QStringLiteral("&OK"));
    });
    v.Beregn();
    // Only the amount is known, so the calculation refuses with exactly one message, a single
    // button and an empty list.
    QCOMPARE(vagt.m_arrTekster.size(), 1);
    QCOMPARE(vagt.m_arrTekster[0], QStringLiteral("Mindst tre af værdierne 'Beløb', 'Varighed i terminer', 'Rentesats i %' og 'Terminsydelse' skal være angivet."));
    QCOMPARE(arrKnapper.size(), 1);
    QCOMPARE(v.Raekker(), 0);

    // A payment that never brings the debt down: the term count stays 0.
    v.K<QRadioButton>(ID_ANN_BAGUD)->click();
    v.Skriv(ID_ANN_RENTE, "6");
    v.Skriv(ID_ANN_YDELSE, "100");
    v.Beregn();
    QCOMPARE(vagt.m_arrTekster.size(), 2);
    QCOMPARE(vagt.m_arrTekster[1], QStringLiteral("Løbetiden kunne ikke bestemmes da gælden vokser, og dermed aldrig bliver afdraget!"));
    QCOMPARE(v.Felt(ID_ANN_ANTAL)->text(), QStringLiteral("0"));
}

void TstAnnForm::sidesSkiftSkjulerOgDeaktiverer()
{
    CVeboDoc doc;
    CFormVaert v(doc);
    // On the data page, every description control is hidden. QVERIFY2 prints the id of any control
    // that fails.
    for (int nId : ANN_SIDE_BESKRIVELSE) QVERIFY2(!v.K<QWidget>(nId)->isVisible(), qPrintable(QString::number(nId)));
    v.K<QTabWidget>(ID_ANN_FANEBLAD)->setCurrentIndex(1);
    for (int nId : ANN_SIDE_DATA) {
        QVERIFY2(!v.K<QWidget>(nId)->isVisible(), qPrintable(QString::number(nId)));
        // Controls of the hidden page are disabled as well as hidden, so they cannot take focus or
        // input.
        QVERIFY2(!v.K<QWidget>(nId)->isEnabled(), qPrintable(QString::number(nId)));
    }
    for (int nId : ANN_SIDE_BESKRIVELSE) QVERIFY2(v.K<QWidget>(nId)->isVisible(), qPrintable(QString::number(nId)));
    // A page switch puts the focus on the first control of the new page: the creditor field on
    // page 1, the Forud radio button on page 0.
    QCOMPARE(QApplication::focusWidget(), v.K<QWidget>(ID_ANN_KREDITOR));
    // The list and the button stay.
    QVERIFY(v.K<QWidget>(ID_ANN_BEREGN)->isVisible());
    QVERIFY(v.m_pForm->Liste()->isVisible());
    v.K<QTabWidget>(ID_ANN_FANEBLAD)->setCurrentIndex(0);
    QCOMPARE(QApplication::focusWidget(), v.K<QWidget>(ID_ANN_FORUD));
    QVERIFY(v.K<QWidget>(ID_ANN_BELOEB)->isEnabled());
}

void TstAnnForm::tomtForloebSkjulerHintOgUdskrift()
{
    CVeboDoc doc;
    CFormVaert v(doc);
    // With no schedule, the hint, the preview button, printing and the ÅOP line are all off.
    QVERIFY(!v.K<QWidget>(ID_ANN_HINT)->isVisible());
    QVERIFY(!v.K<QWidget>(ID_ANN_VIS_UDSKRIFT)->isVisible());
    QVERIFY(!v.m_pForm->KanUdskrive());
    QVERIFY(!v.m_pForm->findChild<CAopLinje*>()->isVisible());
}

// The borrower changes the amount and calculates again: the payment of the
// first calculation stays, the schedule no longer ends in 0, and the form
// says so under the list with the words kalvo-cli gives for the same file.
void TstAnnForm::advarselUnderListenNaarYdelsenIkkePasser()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    CFormVaert v(doc);
    v.K<QRadioButton>(ID_ANN_BAGUD)->click();
    v.Skriv(ID_ANN_BELOEB, "2.500.000");
    v.Skriv(ID_ANN_ANTAL, "360");
    v.Skriv(ID_ANN_RENTE, "4");
    // setCurrentIndex does not emit activated, which Qt sends only for user choices. The signal is
    // sent by hand so the form takes the new term.
    v.K<QComboBox>(ID_ANN_TERMIN)->setCurrentIndex(0);
    emit v.K<QComboBox>(ID_ANN_TERMIN)->activated(0);
    v.Beregn();
    QCOMPARE(v.Raekker(), 360);
    QCOMPARE(v.m_pForm->AdvarselTekst(), QString());
    // The list's height without a warning, compared with its height when the warning is shown and
    // after it is gone.
    const int nListeHoejde = v.m_pForm->Liste()->height();

    // The payment found for 2.500.000 is now a given input. Doubling the amount therefore leaves
    // more than 1.000.000 unpaid after the 360 terms.
    v.Skriv(ID_ANN_BELOEB, "5.000.000");
    v.Beregn();
    const double dRest = doc.m_ann.m_arrTerminer.back().m_dRestgaeld;
    QVERIFY(dRest > 1000000);
    const QString strAdvarsel = v.m_pForm->AdvarselTekst();
    QCOMPARE(strAdvarsel, QStringLiteral("Lånet er ikke afviklet efter sidste termin: restgæld ") +
                              QString::fromStdString(CTalFormat().FormatBeloeb(dRest)) +
                              QStringLiteral(". Slet terminsydelsen og beregn igen for at finde ydelsen."));
    auto* pAdvarsel = v.m_pForm->findChild<QLabel*>(QStringLiteral("advarsel"));
    QVERIFY(pAdvarsel && pAdvarsel->isVisible());
    // Under the list, which gave up the room, and inside the form.
    QVERIFY(v.m_pForm->Liste()->height() < nListeHoejde);
    QVERIFY(pAdvarsel->geometry().top() > v.m_pForm->Liste()->geometry().bottom());
    QVERIFY(pAdvarsel->geometry().bottom() < v.m_pForm->height());
    QCOMPARE(pAdvarsel->accessibleName(), QStringLiteral("Advarsel"));

#ifdef KALVO_CLI
    // Built only when the path to kalvo-cli is defined. The same document, saved to a file, must
    // give the same warning in the CLI's JSON output. The CLI has 30 seconds to finish.
    QTemporaryDir mappe;
    const QString strInd = mappe.filePath(QStringLiteral("ind.kv"));
    std::string strFejl;
    QVERIFY2(GemDokument(strInd.toStdString(), doc, strFejl), strFejl.c_str());
    QProcess cli;
    cli.start(QStringLiteral(KALVO_CLI), {QStringLiteral("calc"), strInd, QStringLiteral("--format"), QStringLiteral("json")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject j = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(j.value(QStringLiteral("advarsel")).toString(), strAdvarsel);
#endif

    // Deleting the payment and calculating again finds the one that fits.
    v.Skriv(ID_ANN_YDELSE, "0");
    v.Beregn();
    QCOMPARE(v.m_pForm->AdvarselTekst(), QString());
    QVERIFY(!pAdvarsel->isVisible());
    QCOMPARE(v.m_pForm->Liste()->height(), nListeHoejde);
}

namespace {

// 100 000 kr., 12 monthly terms in arrears at 6 % a year from 1 January 2007.
void Referencelaan(CVeboDoc& doc)
{
    // Fills only the annuity part and leaves the type and the calculation to the caller.
    CAnn& m = doc.m_ann;
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 12;
    m.m_dtStart = m.m_dtFoersteTermin = CDato(2007, 1, 1);
    m.m_bForud = false;
}

QStringList Linjer(QListWidget* p)
{
    QStringList arr;
    // The items' texts, in list order.
    for (int i = 0; i < p->count(); ++i) arr << p->item(i)->text();
    return arr;
}

} // namespace

void TstAnnForm::renteaendringPaaSammeDatoGaarFoer()
{
    CVeboDoc doc;
    Referencelaan(doc);
    // The change is put into the model before the form exists, so the list is filled from the
    // model.
    doc.m_ann.m_arrRenter.push_back({D(2007, 6, 1), 5.1234});
    CFormVaert v(doc);
    auto* pListe = v.K<QListWidget>(ID_ANN_RENTELISTE);
    // Filled from the model: the rate text; the last line selected and shown.
    QCOMPARE(Linjer(pListe), QStringList{QStringLiteral("01/06-07  5,1234")});
    QCOMPARE(pListe->currentRow(), 0);
    QCOMPARE(v.Felt(ID_ANN_RENTESATS)->text(), QStringLiteral("5,1234"));

    // "Ny" clears the rate field to "0,00" and removes the list's selection, so "Gem" adds a new
    // line.
    v.K<QPushButton>(ID_ANN_NY)->click();
    QCOMPARE(v.Felt(ID_ANN_RENTESATS)->text(), QStringLiteral("0,00"));
    QVERIFY(!pListe->selectionModel()->hasSelection());
    v.Skriv(ID_ANN_RENTESATS, "7,5");
    SaetDato(v.K<QDateEdit>(ID_ANN_GYLDIG), 2007, 6, 1);
    v.K<QPushButton>(ID_ANN_GEM)->click();
    // Written by "Gem": two decimals; before the one of the same date.
    QCOMPARE(Linjer(pListe), (QStringList{QStringLiteral("01/06-07  7,50"), QStringLiteral("01/06-07  5,1234")}));
    QCOMPARE(doc.m_ann.m_arrRenter.size(), std::size_t(2));
    QCOMPARE(doc.m_ann.m_arrRenter[0].m_dRentesats, 7.5);
    QCOMPARE(pListe->currentRow(), 0);
    QVERIFY(doc.m_bAendret);

    // "Gem" on the filled line without change finds the texts different and
    // stores the same rate again.
    pListe->setCurrentRow(1);
    QCOMPARE(v.Felt(ID_ANN_RENTESATS)->text(), QStringLiteral("5,1234"));
    v.K<QPushButton>(ID_ANN_GEM)->click();
    // Rewriting the line formats the text with two decimals, "5,12". The model keeps 5.1234.
    QCOMPARE(pListe->item(1)->text(), QStringLiteral("01/06-07  5,12"));
    QCOMPARE(doc.m_ann.m_arrRenter[1].m_dRentesats, 5.1234);

    // Moving a change to another date moves its line there.
    pListe->setCurrentRow(0);
    SaetDato(v.K<QDateEdit>(ID_ANN_GYLDIG), 2007, 9, 1);
    v.K<QPushButton>(ID_ANN_GEM)->click();
    QCOMPARE(Linjer(pListe), (QStringList{QStringLiteral("01/06-07  5,12"), QStringLiteral("01/09-07  7,50")}));
    QCOMPARE(pListe->currentRow(), 1);
    QVERIFY(doc.m_ann.m_arrRenter[1].m_dtGyldigFra == D(2007, 9, 1));

    // A rate of 0 is not stored.
    v.K<QPushButton>(ID_ANN_NY)->click();
    v.K<QPushButton>(ID_ANN_GEM)->click();
    QCOMPARE(pListe->count(), 2);

    pListe->setCurrentRow(0);
    // Removes the selected line from both the list and the model, and leaves no selection.
    v.K<QPushButton>(ID_ANN_FJERN)->click();
    QCOMPARE(Linjer(pListe), QStringList{QStringLiteral("01/09-07  7,50")});
    QCOMPARE(doc.m_ann.m_arrRenter.size(), std::size_t(1));
    QVERIFY(!pListe->selectionModel()->hasSelection());
}

void TstAnnForm::renteaendringEfterSidsteRaekkeGenberegnerIntet()
{
    CVeboDoc doc;
    Referencelaan(doc);
    CFormVaert v(doc);
    v.Beregn();
    const auto foer = doc.m_ann.m_arrTerminer;
    // Any dialog is rejected. An empty m_arrSete shows that none opened.
    CDialogVagt vagt([](QWidget* p) { Afvis(p); });
    v.Skriv(ID_ANN_RENTESATS, "9");
    // The 12 monthly terms from 2007 end before 2010, so the change touches no row and the
    // schedule keeps its size and last payment.
    SaetDato(v.K<QDateEdit>(ID_ANN_GYLDIG), 2010, 1, 1);
    v.K<QPushButton>(ID_ANN_GEM)->click();
    QVERIFY(vagt.m_arrSete.isEmpty());
    QCOMPARE(doc.m_ann.m_arrTerminer.size(), foer.size());
    QCOMPARE(doc.m_ann.m_arrTerminer.back().m_dYdelse, foer.back().m_dYdelse);
    // Before the loan starts: nothing either; the next calculation uses it.
    v.K<QPushButton>(ID_ANN_NY)->click();
    v.Skriv(ID_ANN_RENTESATS, "9");
    SaetDato(v.K<QDateEdit>(ID_ANN_GYLDIG), 2006, 1, 1);
    v.K<QPushButton>(ID_ANN_GEM)->click();
    QVERIFY(vagt.m_arrSete.isEmpty());
}

void TstAnnForm::renteaendringSpoergerOgGenberegner()
{
    CVeboDoc doc;
    Referencelaan(doc);
    CFormVaert v(doc);
    v.Beregn();
    const double dYdelse = doc.m_ann.m_arrTerminer[0].m_dYdelse;
    {
        // Closing the question without choosing counts as the future payments.
        CDialogVagt vagt([](QWidget* p) { Afvis(p); });
        v.Skriv(ID_ANN_RENTESATS, "12");
        SaetDato(v.K<QDateEdit>(ID_ANN_GYLDIG), 2007, 7, 1);
        v.K<QPushButton>(ID_ANN_GEM)->click();
        QCOMPARE(vagt.m_arrSete, QStringList{QStringLiteral("106")});
    }
    QCOMPARE(doc.m_ann.m_arrTerminer.size(), std::size_t(12));
    QCOMPARE(doc.m_ann.m_arrTerminer[0].m_dYdelse, dYdelse);
    QVERIFY(doc.m_ann.m_arrTerminer[11].m_dYdelse > dYdelse);
    // The shown payment of the last row, in column 6, follows the recalculated model.
    QCOMPARE(v.Celle(11, 6), QString::fromStdString(CTalFormat().FormatBeloeb(doc.m_ann.m_arrTerminer[11].m_dYdelse)));
    QVERIFY(doc.m_ann.m_arrTerminer.back().m_dRestgaeld < 0.01);

    // The length instead: same payments, more terms.
    CDialogVagt vagt2([](QWidget* p) { KlikKnap(p, QString::number(ID_VALG_LOEBETID)); });
    v.K<QPushButton>(ID_ANN_NY)->click();
    v.Skriv(ID_ANN_RENTESATS, "20");
    SaetDato(v.K<QDateEdit>(ID_ANN_GYLDIG), 2007, 3, 1);
    // Taken before "Gem". Choosing the length keeps the payments and adds terms instead, so row
    // 3's payment must be unchanged afterwards.
    const double dYdelse3 = doc.m_ann.m_arrTerminer[3].m_dYdelse;
    v.K<QPushButton>(ID_ANN_GEM)->click();
    QCOMPARE(vagt2.m_arrSete, QStringList{QStringLiteral("106")});
    QVERIFY(doc.m_ann.m_arrTerminer.size() > 12);
    QCOMPARE(v.Raekker(), int(doc.m_ann.m_arrTerminer.size()));
    QCOMPARE(doc.m_ann.m_arrTerminer[3].m_dYdelse, dYdelse3);
}

void TstAnnForm::fjernUdenValgGoerIntet()
{
    CVeboDoc doc;
    doc.m_ann.m_arrRenter.push_back({D(2007, 6, 1), 5});
    CFormVaert v(doc);
    // "Ny" removes the selection, so "Fjern" has nothing to remove: the list and the flag stay as
    // they were.
    v.K<QPushButton>(ID_ANN_NY)->click();
    doc.m_bAendret = false;
    v.K<QPushButton>(ID_ANN_FJERN)->click();
    QCOMPARE(doc.m_ann.m_arrRenter.size(), std::size_t(1));
    QVERIFY(!doc.m_bAendret);
}

void TstAnnForm::listenErMotorensOgKopieres()
{
#ifndef KALVO_CLI
    QSKIP("kalvo-cli is not built");
#else
    // The same inputs into the form and, as a file, into kalvo-cli calc.
    CVeboDoc doc;
    Referencelaan(doc);
    // A first term on 20 January after a 1 January start gives an irregular first row, "Skæv",
    // followed by 12 numbered terms, 13 rows in all.
    doc.m_ann.m_dtFoersteTermin = D(2007, 1, 20);
    doc.m_ann.m_dBidragPromille = 0.5;
    doc.m_ann.m_dGebyr = 25;
    doc.m_ann.m_arrRenter.push_back({D(2007, 5, 1), 7});
    doc.m_nType = CVeboDoc::annuitet;
    QTemporaryDir mappe;
    const QString strInd = mappe.filePath(QStringLiteral("ind.kv"));
    std::string strFejl;
    QVERIFY2(GemDokument(strInd.toStdString(), doc, strFejl), strFejl.c_str());

    CFormVaert v(doc);
    v.Beregn();
    QVERIFY(v.Raekker() == 13);
    QCOMPARE(v.Celle(0, 0), QStringLiteral("Skæv"));
    QCOMPARE(v.Celle(1, 0), QStringLiteral("1"));

    QProcess cli;
    cli.start(QStringLiteral(KALVO_CLI), {QStringLiteral("calc"), strInd, QStringLiteral("--format"), QStringLiteral("csv")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QString strCli = QString::fromUtf8(cli.readAllStandardOutput());
    // Nothing selected: every row, with the header line.
    QString strKopi = v.m_pForm->KopiTekst();
    // The copy separates columns with tabs. With those replaced by ';' it must equal the CLI's CSV
    // exactly, header line included.
    QCOMPARE(strKopi.replace(QLatin1Char('\t'), QLatin1Char(';')), strCli);

    // One row selected: that row only.
    v.m_pForm->VaelgRaekke(2);
    const QStringList arr = v.m_pForm->KopiTekst().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(arr.size(), 2);
    QCOMPARE(arr[1].split(QLatin1Char('\t'))[0], QStringLiteral("2"));
    QCOMPARE(arr[1].split(QLatin1Char('\t'))[6], v.Celle(2, 6));
    // Ctrl+C on the list puts it on the clipboard.
    QTest::keyClick(v.m_pForm->Liste(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), v.m_pForm->KopiTekst());
#endif
}

void TstAnnForm::gemOgAabnIgen()
{
    QTemporaryDir mappe;
    const std::string strSti = mappe.filePath(QStringLiteral("laan.kv")).toStdString();
    QStringList arrCeller;
    {
        CVeboDoc doc;
        CFormVaert v(doc);
        v.K<QRadioButton>(ID_ANN_BAGUD)->click();
        v.Skriv(ID_ANN_BELOEB, "100.000");
        v.Skriv(ID_ANN_ANTAL, "10");
        v.Skriv(ID_ANN_RENTE, "5");
        // Set and emitted by hand for the same reason as in the warning test.
        v.K<QComboBox>(ID_ANN_TERMIN)->setCurrentIndex(0);
        emit v.K<QComboBox>(ID_ANN_TERMIN)->activated(0);
        SaetDato(v.K<QDateEdit>(ID_ANN_START), 2008, 2, 1);
        SaetDato(v.K<QDateEdit>(ID_ANN_FOERSTE), 2008, 2, 1);
        v.Skriv(ID_ANN_RENTESATS, "6");
        SaetDato(v.K<QDateEdit>(ID_ANN_GYLDIG), 2008, 2, 1);
        v.K<QPushButton>(ID_ANN_GEM)->click();
        v.K<QTabWidget>(ID_ANN_FANEBLAD)->setCurrentIndex(1);
        v.Skriv(ID_ANN_BESKRIVELSE, "Bilkøb");
        v.Beregn();
        QCOMPARE(v.Raekker(), 10);
        for (int r = 0; r < v.Raekker(); ++r)
            for (int c = 0; c < 11; ++c) arrCeller << v.Celle(r, c);
        // FoerGem is called before GemDokument in both saves.
        v.m_pForm->FoerGem();
        std::string strFejl;
        QVERIFY(GemDokument(strSti, doc, strFejl));
    }
    CVeboDoc doc;
    std::string strFejl;
    QVERIFY(LaesDokument(strSti, doc, strFejl));
    CFormVaert v(doc);
    QCOMPARE(v.Felt(ID_ANN_BELOEB)->text(), QStringLiteral("100.000,00"));
    QCOMPARE(v.Felt(ID_ANN_ANTAL)->text(), QStringLiteral("10"));
    QCOMPARE(v.Felt(ID_ANN_RENTE)->text(), QStringLiteral("5,00"));
    QVERIFY(v.K<QRadioButton>(ID_ANN_BAGUD)->isChecked());
    QCOMPARE(v.K<QComboBox>(ID_ANN_TERMIN)->currentIndex(), 0);
    QCOMPARE(v.K<QDateEdit>(ID_ANN_START)->date(), QDate(2008, 2, 1));
    QCOMPARE(v.Felt(ID_ANN_BESKRIVELSE)->text(), QStringLiteral("Bilkøb"));
    QCOMPARE(Linjer(v.K<QListWidget>(ID_ANN_RENTELISTE)), QStringList{QStringLiteral("01/02-08  6,00")});
    QStringList arrIgen;
    for (int r = 0; r < v.Raekker(); ++r)
        for (int c = 0; c < 11; ++c) arrIgen << v.Celle(r, c);
    // All 11 columns of every row, read from the reopened form, must equal those of the first
    // form.
    QCOMPARE(arrIgen, arrCeller);
    // Opening a file and filling the form from it does not mark the document.
    QVERIFY(!doc.m_bAendret);
    // Saved again unchanged: the same bytes.
    std::string a, b;
    QVERIFY(LaesHeleFilen(strSti, a, strFejl));
    const std::string strSti2 = mappe.filePath(QStringLiteral("igen.kv")).toStdString();
    v.m_pForm->FoerGem();
    QVERIFY(GemDokument(strSti2, doc, strFejl));
    QVERIFY(LaesHeleFilen(strSti2, b, strFejl));
    // A second save without changes must give a byte-for-byte equal file.
    QVERIFY(a == b);
}

void TstAnnForm::kommandoerFoelgerForloebet()
{
    CVeboDoc doc;
    Referencelaan(doc);
    CFormVaert v(doc);
    CKommandoTilstand t;
    // OpdaterKommando returns true for commands the form handles. Before any calculation, both the
    // payout and equal payments are off.
    QVERIFY(v.m_pForm->OpdaterKommando(KMD_UDBETAL_LAAN, t));
    QCOMPARE(t.m_strTekst, QStringLiteral("&Udbetal lån"));
    QVERIFY(!t.m_bAktiv);
    CKommandoTilstand e;
    QVERIFY(v.m_pForm->OpdaterKommando(KMD_ENS_YDELSER, e));
    QVERIFY(!e.m_bAktiv);
    v.Beregn();
    QVERIFY(v.m_pForm->OpdaterKommando(KMD_UDBETAL_LAAN, t) && t.m_bAktiv);
    QVERIFY(v.m_pForm->OpdaterKommando(KMD_ENS_YDELSER, e) && e.m_bAktiv);

    // "&Ens ydelser..." without a selection proposes term 1; the payout dialog opens with its caption.
    QString strForslag, strTitel;
    // The dialog with object name "107" has its term field read; any other dialog has its title
    // read. Both are rejected.
    CDialogVagt vagt([&](QWidget* p) {
        if (p->objectName() == QStringLiteral("107")) {
            strForslag = KontrolMedId<QLineEdit>(*p, ID_ENS_TERMIN)->text();
        } else {
            strTitel = p->windowTitle();
        }
        Afvis(p);
    });
    // With no row selected, the equal-payments dialog proposes term 1.
    v.m_pForm->Liste()->clearSelection();
    QVERIFY(v.m_pForm->UdfoerKommando(KMD_ENS_YDELSER));
    QCOMPARE(strForslag, QStringLiteral("1"));
    QVERIFY(v.m_pForm->UdfoerKommando(KMD_UDBETAL_LAAN));
    QCOMPARE(strTitel, QStringLiteral("Beregning af udbetaling af annuitetslån"));

    // The preview button asks the main window for its command.
    QSignalSpy spion(v.m_pForm, &CVisning::VisUdskriftOensket);
    v.K<QPushButton>(ID_ANN_VIS_UDSKRIFT)->click();
    QCOMPARE(spion.size(), 1);
}

void TstAnnForm::felterHarEtiketternesNavne()
{
    CVeboDoc doc;
    CFormVaert v(doc);
    struct { int id; const char* navn; } arr[] = {
        {ID_ANN_BELOEB, "Beløb"}, {ID_ANN_ANTAL, "Varighed i terminer"}, {ID_ANN_RENTE, "Rentesats i %"},
        {ID_ANN_YDELSE, "Terminsydelse"}, {ID_ANN_RENTEPERIODE, "pr."}, {ID_ANN_TERMIN, "Termin"},
        {ID_ANN_START, "Lånets startdato"}, {ID_ANN_BIDRAG, "Bidrag i promille af restgæld"},
        {ID_ANN_KURSTAB, "Kurstab + omkostninger"}, {ID_ANN_KREDITOR, "Långiver"},
        {ID_ANN_REGNSKABSAAR, "Regnskabsår"},
    };
    for (const auto& a : arr) {
        // Each field's accessible name is the text of its label.
        QCOMPARE(v.K<QWidget>(a.id)->accessibleName(), QString::fromUtf8(a.navn));
    }
    // Mnemonics reach their fields.
    QCOMPARE(v.K<QLabel>(ID_ANN_BELOEB_TEKST)->buddy(), v.K<QWidget>(ID_ANN_BELOEB));
    // F1 on the amount field: its own help context.
    QCOMPARE(v.m_pForm->HjaelpKontekst(v.K<QWidget>(ID_ANN_BELOEB)), 2154628127u);
    QCOMPARE(v.m_pForm->HjaelpKontekst(v.K<QWidget>(ID_ANN_KURSTAB)), 2154628169u);
    // The list's header names its columns.
    QCOMPARE(v.m_pForm->Liste()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("restgæld"));
    QCOMPARE(v.m_pForm->Liste()->model()->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
             Qt::AlignRight);
}

void TstAnnForm::kolonnebredderOgStoerrelseGemmes()
{
    QSize groesse;
    {
        CVeboDoc doc;
        CFormVaert v(doc);
        // First opening: the default widths, wider where the font needs it.
        QVERIFY(v.m_pForm->Liste()->columnWidth(0) >= 60);
        QVERIFY(v.m_pForm->Liste()->columnWidth(3) >= 80);
        QVERIFY(v.m_pForm->Liste()->columnWidth(3) >= v.m_pForm->Liste()->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000,00")));
        v.m_pForm->Liste()->setColumnWidth(3, 123);
        v.m_pForm->Liste()->setFocus();
        v.Felt(ID_ANN_BELOEB)->setFocus();
        QApplication::processEvents();
        // A size the window can take: never below the form's own.
        groesse = v.m_pRamme->minimumSize() + QSize(40, 30);
        v.m_pRamme->resize(groesse);
        QApplication::processEvents();
    }
    // Read after the block has closed, so these are the values stored when the form went away.
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    QCOMPARE(s.value("AnnRestCol").toInt(), 123);
    QCOMPARE(s.value("AnnWidth").toInt(), groesse.width());
    QCOMPARE(s.value("AnnHeight").toInt(), groesse.height());
    // A stored size larger than the main window is cut to it.
    s.setValue("AnnWidth", 5000);
    s.sync();
    CVeboDoc doc;
    CFormVaert v(doc);
    QCOMPARE(v.m_pForm->Liste()->columnWidth(3), 123);
    QCOMPARE(v.m_pRamme->width(), v.m_mdi.viewport()->width() - 20);
    QCOMPARE(v.m_pRamme->height(), groesse.height());
}

namespace {

void DobbeltKlik(QTableView* pListe, int k)
{
    // A row in range is hit at the centre of its column 1 cell. A row past the end is hit at a
    // point near the bottom left of the viewport.
    const QPoint pos = k < pListe->model()->rowCount() ? pListe->visualRect(pListe->model()->index(k, 1)).center()
                                                       : QPoint(20, pListe->viewport()->height() - 5);
    // A double-click comes after a click, as from a mouse.
    QTest::mouseClick(pListe->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(pListe->viewport(), Qt::LeftButton, {}, pos);
    QApplication::processEvents();
}

QLineEdit* DialogFelt(QWidget* p, int nId)
{
    return KontrolMedId<QLineEdit>(*p, nId);
}

} // namespace

void TstAnnForm::dobbeltklikRetterRaekken()
{
    CVeboDoc doc;
    Referencelaan(doc);
    CFormVaert v(doc);
    v.Beregn();
    const auto foer = doc.m_ann.m_arrTerminer;
    doc.m_bAendret = false;
    QTableView* pListe = v.m_pForm->Liste();

    // Below the last row: nothing opens.
    {
        CDialogVagt vagt([](QWidget* p) { Afvis(p); });
        // Row 12 is past the 12 rows. The wait gives a dialog the chance to open, so that an empty
        // m_arrSete is meaningful.
        DobbeltKlik(pListe, 12);
        QTest::qWait(50);
        QVERIFY(vagt.m_arrSete.isEmpty());
    }
    // Cancelled: schedule and modified flag untouched.
    {
        // The payment is changed but the dialog is cancelled, so the schedule and the flag must
        // stay exactly as they were.
        CDialogVagt vagt([](QWidget* p) {
            DialogFelt(p, ID_TERMIN_YDELSE)->setText(QStringLiteral("1000"));
            Afvis(p);
        });
        DobbeltKlik(pListe, 3);
        QCOMPARE(vagt.m_arrSete, QStringList{QStringLiteral("105")});
        QVERIFY(doc.m_ann.m_arrTerminer == foer);
        QVERIFY(!doc.m_bAendret);
    }
    // A lower payment on row 3, then "Lånets løbetid": the schedule grows.
    {
        // The row dialog ("105") gets 5000 as its payment and is confirmed with button "1". The
        // question that follows is answered with the length choice.
        CDialogVagt vagt([](QWidget* p) {
            if (p->objectName() == QStringLiteral("105")) {
                QLineEdit* pYdelse = DialogFelt(p, ID_TERMIN_YDELSE);
                pYdelse->setFocus();
                pYdelse->selectAll();
                QTest::keyClicks(pYdelse, QStringLiteral("5000"));
                KlikKnap(p, QStringLiteral("1"));
            } else {
                KlikKnap(p, QString::number(ID_VALG_LOEBETID));
            }
        });
        DobbeltKlik(pListe, 3);
        QCOMPARE(vagt.m_arrSete, (QStringList{QStringLiteral("105"), QStringLiteral("106")}));
    }
    QCOMPARE(doc.m_ann.m_arrTerminer[3].m_dYdelse, 5000.0);
    QVERIFY(doc.m_ann.m_arrTerminer.size() > foer.size());
    QCOMPARE(v.Raekker(), int(doc.m_ann.m_arrTerminer.size()));
    // After the edit, the same row is still selected, the schedule has grown and the debt is paid
    // off.
    QCOMPARE(v.m_pForm->ValgtRaekke(), 3);
    QVERIFY(doc.m_bAendret);
    QVERIFY(doc.m_ann.m_arrTerminer.back().m_dRestgaeld < 0.01);
    // The ÅOP follows the edited schedule.
    const CAop aop = BeregnAop(doc.m_ann);
    const QString strAop = v.m_pForm->findChild<CAopLinje*>()->Tekst();
    QVERIFY2(strAop.contains(QStringLiteral("Samlet tilbagebetalingsbeløb: ")
                 + QString::fromStdString(CTalFormat().FormatBeloeb(*aop.m_dSamletTilbagebetaling))), qPrintable(strAop));
}

void TstAnnForm::ensYdelserFraSkaevRaekkeForeslaarEn()
{
    CVeboDoc doc;
    Referencelaan(doc);
    doc.m_ann.m_dtFoersteTermin = D(2007, 1, 20);
    CFormVaert v(doc);
    v.Beregn();
    QCOMPARE(v.Celle(0, 0), QStringLiteral("Skæv"));
    // With the irregular row 0 selected, the dialog still proposes term 1.
    v.m_pForm->VaelgRaekke(0);
    QString strForslag;
    CDialogVagt vagt([&](QWidget* p) {
        strForslag = KontrolMedId<QLineEdit>(*p, ID_ENS_TERMIN)->text();
        Afvis(p);
    });
    QVERIFY(v.m_pForm->UdfoerKommando(KMD_ENS_YDELSER));
    QCOMPARE(strForslag, QStringLiteral("1"));
}

void TstAnnForm::tastaturetNaarFelterneIFormensOrden()
{
    CVeboDoc doc;
    CFormVaert v(doc);
    v.m_pRamme->activateWindow();
    // The window is activated and the test waits for it, because Tab and the Alt mnemonics need
    // keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(v.m_pRamme->window()));
    // Tab walks the data page in the form's order, skipping the hidden page.
    const int arrOrden[] = {ID_ANN_BELOEB, ID_ANN_ANTAL, ID_ANN_RENTE, ID_ANN_RENTEPERIODE, ID_ANN_YDELSE,
                            ID_ANN_KURSTAB, ID_ANN_TERMIN, ID_ANN_START, ID_ANN_FOERSTE, ID_ANN_BIDRAG,
                            ID_ANN_STARTGEBYR, ID_ANN_GEBYR, ID_ANN_NY, ID_ANN_RENTESATS, ID_ANN_GYLDIG,
                            ID_ANN_GEM, ID_ANN_RENTELISTE, ID_ANN_FJERN, ID_ANN_BEREGN};
    v.Felt(ID_ANN_BELOEB)->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < std::size(arrOrden); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* pFokus = QApplication::focusWidget();
        // Combo boxes and date edits can put focus on a child, so a focus inside the expected
        // control also passes. On failure the message names the previous id and the focused
        // object.
        QVERIFY2(pFokus == v.K<QWidget>(arrOrden[i]) || v.K<QWidget>(arrOrden[i])->isAncestorOf(pFokus),
                 qPrintable(QStringLiteral("efter %1: %2").arg(arrOrden[i - 1]).arg(pFokus ? pFokus->objectName() : QString())));
    }
    // A label's mnemonic reaches its field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), v.K<QWidget>(ID_ANN_BELOEB));
}

// Registers the class under the name "annform", run as the program's first argument.
KALVO_GUI_TEST_KLASSE(annform, TstAnnForm)
#include "tst_annform.moc"
