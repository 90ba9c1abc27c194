// The events page of the loan forms driven as a person drives it: choosing
// the page, filling an event and saving it, a refused event, the list's
// "Ekstraordinært afdrag her...", removing; the list checked against
// kalvo-cli. Leases have no such page.

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "testprogram.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "res/annuitetsform.h"
#include "res/serieleasingformer.h"
#include "views/annview.h"
#include "views/leasingview.h"
#include "views/serview.h"

namespace {

// Hosts one form of type V in its own MDI sub-window over the given document, so each test drives
// the form as it sits in the program. The area is a member, so the frame and the form go with the
// host at the end of the test.
template <class V>
struct CVaert {
    QMdiArea m_mdi;
    QMdiSubWindow* m_pRamme;
    V* m_pForm;

    explicit CVaert(CVeboDoc& doc)
    {
        // A large, shown area gives the form room to lay out, so isVisible checks and the mouse
        // positions taken from visualRect hold.
        m_mdi.resize(1400, 900);
        m_mdi.show();
        m_pRamme = new QMdiSubWindow;
        m_pForm = new V(doc, m_pRamme);
        m_pRamme->setWidget(m_pForm);
        m_mdi.addSubWindow(m_pRamme);
        // The form is filled once before its frame is shown. The final processEvents lets the show
        // and the activation take effect before a test reads visibility or focus.
        m_pForm->IndledendeOpdatering();
        m_pRamme->show();
        m_mdi.setActiveSubWindow(m_pRamme);
        QApplication::processEvents();
    }
    template <class T>
    T* Navn(const char* sz) const
    {
        // The template keyword is needed because m_pForm's type depends on V. qFatal ends the run
        // at once and names the missing control.
        T* p = m_pForm->template findChild<T*>(QString::fromLatin1(sz));
        if (!p) qFatal("no control %s", sz);
        return p;
    }
    // Finds the first QTabWidget below the form. Index 2 is the events page on the loan forms, as
    // serielaanHarSidenLeasingIkke checks by tab text.
    QTabWidget* Faneblad() const { return m_pForm->template findChild<QTabWidget*>(); }
    QString Celle(int r, int c) const { return m_pForm->Celletekst(r, c); }
    // This is the row count of the schedule table: 360 for the plain loan, one per term.
    int Raekker() const { return m_pForm->Liste()->model()->rowCount(); }
};

// 2 000 000 kr. at 4 % a year, 360 monthly terms in arrears from 2025.
void Boliglaan(CAnn& m)
{
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_dtStart = m.m_dtFoersteTermin = CDato(2025, 1, 1);
    m.m_bForud = false;
}

} // namespace

class TstHaendelser : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before each test function and cleanup after it, so every test gets a fresh
    // CTestIndstillinger and drops it before the next.
    void init() { m_pIndst = std::make_unique<CTestIndstillinger>(); }
    void cleanup() { m_pIndst.reset(); }

    void afdragsfrihedGemmesOgErMotorens();
    void ugyldigHaendelseAfvisesVedNavn();
    void ekstraAfdragHerOgFjern();
    void dobbeltklikTilbyderEkstraAfdrag();
    void tastaturOgSkaermlaeser();
    void serielaanHarSidenLeasingIkke();

private:
    std::unique_ptr<CTestIndstillinger> m_pIndst;
};

void TstHaendelser::afdragsfrihedGemmesOgErMotorens()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    Boliglaan(doc.m_ann);
    CVaert<CAnnView> v(doc);
    // Calculating first fills the table with the plain loan's 360 rows that the event later
    // changes.
    v.m_pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    QCOMPARE(v.Raekker(), 360);
    // With 4 % spread over twelve monthly terms, the annuity payment is about 9,548.31. The first
    // interest is 2,000,000 × 0.04 / 12 = 6,666.67, which leaves 2,881.64 as principal in column
    // 5.
    QCOMPARE(v.Celle(0, 5), QStringLiteral("2.881,64"));   // principal of the plain loan

    // The events page hides the template's fields and shows the editor.
    v.Faneblad()->setCurrentIndex(2);
    QApplication::processEvents();
    QVERIFY(v.Navn<QWidget>("haendelser")->isVisible());
    QVERIFY(!v.m_pForm->Kontrol<QWidget>(ID_ANN_BELOEB)->isVisible());
    // Kind 1 is the span without repayment, which takes no amount, so the amount field is
    // disabled.
    v.Navn<QComboBox>("haendelsesart")->setCurrentIndex(1);
    QVERIFY(!v.Navn<QLineEdit>("haendelsesbeloeb")->isEnabled());
    v.Navn<QDateEdit>("haendelsesfra")->setDate(QDate(2025, 1, 1));
    v.Navn<QDateEdit>("haendelsestil")->setDate(QDate(2034, 12, 31));
    // Cleared so the check after saving proves that the save marked the document changed.
    doc.m_bAendret = false;
    v.Navn<QPushButton>("haendelsegem")->click();
    QApplication::processEvents();

    QCOMPARE(doc.m_ann.m_arrHaendelser.size(), std::size_t(1));
    QVERIFY(doc.m_bAendret);
    QCOMPARE(v.Navn<QListWidget>("haendelsesliste")->item(0)->text(), QStringLiteral("01/01-25  afdragsfri til 31/12-34"));
    // The schedule was rebuilt with the span.
    QCOMPARE(v.Celle(0, 5), QStringLiteral("0,00"));
    QCOMPARE(v.Celle(0, 10), QStringLiteral("afdragsfri"));
    // 1 January 2025 to 31 December 2034 covers 120 monthly terms, rows 0 to 119. Row 119 still
    // owes the whole 2,000,000 in column 3, and row 120 (January 2035) has no note in column 10.
    QCOMPARE(v.Celle(119, 3), QStringLiteral("2.000.000,00"));
    QCOMPARE(v.Celle(120, 10), QString());

#ifdef KALVO_CLI
    // What the form shows is what kalvo-cli calculates from the saved file.
    QTemporaryDir mappe;
    // The file is saved in a temporary folder that is removed when the test ends.
    const QString strInd = mappe.filePath(QStringLiteral("laan.kv"));
    std::string strFejl;
    QVERIFY2(GemDokument(strInd.toStdString(), doc, strFejl), strFejl.c_str());
    QProcess cli;
    cli.start(QStringLiteral(KALVO_CLI), {QStringLiteral("calc"), strInd, QStringLiteral("--format"), QStringLiteral("csv")});
    // Waits at most 30 seconds for the CLI; a crash or a timeout fails here before any output is
    // compared.
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QString strKopi = v.m_pForm->KopiTekst();
    // The form's copy text is tab-separated. With the tabs turned into semicolons, it must equal
    // kalvo-cli's CSV character for character.
    QCOMPARE(strKopi.replace(QLatin1Char('\t'), QLatin1Char(';')), QString::fromUtf8(cli.readAllStandardOutput()));
#endif
}

void TstHaendelser::ugyldigHaendelseAfvisesVedNavn()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    Boliglaan(doc.m_ann);
    CVaert<CAnnView> v(doc);
    v.m_pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    const std::vector<CTermin> arrFoer = doc.m_ann.m_arrTerminer;
    v.Faneblad()->setCurrentIndex(2);
    // 360 monthly terms from January 2025 end around the close of 2054, so 1 January 2060 lies
    // outside the loan. The kind is left at its default, which the expected message shows to be
    // the extra repayment.
    v.Navn<QDateEdit>("haendelsesfra")->setDate(QDate(2060, 1, 1));
    v.Navn<QLineEdit>("haendelsesbeloeb")->setText(QStringLiteral("1.000"));
    doc.m_bAendret = false;
    // The guard passes each dialog raised during the save to the lambda and keeps its text.
    // Exactly one message is expected, naming the event as the list would show it.
    CDialogVagt vagt([](QWidget* p) { Afvis(p); });
    v.Navn<QPushButton>("haendelsegem")->click();
    QCOMPARE(vagt.m_arrTekster.size(), 1);
    QVERIFY2(vagt.m_arrTekster[0].contains(QStringLiteral("\"01/01-60  ekstraordinært afdrag 1.000,00, behold ydelsen\"")),
             qPrintable(vagt.m_arrTekster[0]));
    QVERIFY(vagt.m_arrTekster[0].contains(QStringLiteral("uden for lånets løbetid")));
    // A refused event leaves the events, the changed flag, the list and the schedule exactly as
    // they were.
    QVERIFY(doc.m_ann.m_arrHaendelser.empty());
    QVERIFY(!doc.m_bAendret);
    QCOMPARE(v.Navn<QListWidget>("haendelsesliste")->count(), 0);
    QVERIFY(doc.m_ann.m_arrTerminer == arrFoer);
}

void TstHaendelser::ekstraAfdragHerOgFjern()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    Boliglaan(doc.m_ann);
    CVaert<CAnnView> v(doc);
    v.m_pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    // Copy of the plain schedule, compared again after the event is removed.
    const std::vector<CTermin> arrFoer = doc.m_ann.m_arrTerminer;

    // The list's "Ekstraordinært afdrag her..." on row 61 (term 61, January 2030).
    v.m_pForm->VaelgRaekke(60);
    QAction* pHer = nullptr;
    // The action is found by its text among the table's actions; if several match, the last one
    // wins.
    for (QAction* a : v.m_pForm->Liste()->actions())
        if (a->text() == QStringLiteral("&Ekstraordinært afdrag her...")) pHer = a;
    QVERIFY(pHer);
    pHer->trigger();
    QApplication::processEvents();
    QCOMPARE(v.Faneblad()->currentIndex(), 2);
    QCOMPARE(v.Navn<QDateEdit>("haendelsesfra")->date(), QDate(2030, 1, 1));
    QLineEdit* pBeloeb = v.Navn<QLineEdit>("haendelsesbeloeb");
    // Triggering the action also moves the focus to the amount, so the typed keys go straight into
    // it.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pBeloeb));
    QTest::keyClicks(pBeloeb, QStringLiteral("100.000"));
    // Choice 1 keeps the end, so the loan stays at 360 terms and the later payments shrink
    // instead.
    v.Navn<QComboBox>("haendelsesbehold")->setCurrentIndex(1);
    v.Navn<QPushButton>("haendelsegem")->click();
    QApplication::processEvents();

    QCOMPARE(doc.m_ann.m_arrHaendelser.size(), std::size_t(1));
    QCOMPARE(v.Celle(60, 10), QStringLiteral("ekstraordinært afdrag 100.000,00"));
    QCOMPARE(v.Raekker(), 360);   // the end is kept, later payments fall
    // Index 61 lies after the extra repayment at index 60, and index 59 lies before it.
    QVERIFY(doc.m_ann.m_arrTerminer[61].m_dYdelse < doc.m_ann.m_arrTerminer[59].m_dYdelse);

    // Choosing the event and removing it gives the plain loan back.
    v.Navn<QListWidget>("haendelsesliste")->setCurrentRow(0);
    // Choosing the list row loads the event back into the editor, with the amount formatted with a
    // thousands separator and two decimals.
    QCOMPARE(v.Navn<QLineEdit>("haendelsesbeloeb")->text(), QStringLiteral("100.000,00"));
    v.Navn<QPushButton>("haendelsefjern")->click();
    QApplication::processEvents();
    QVERIFY(doc.m_ann.m_arrHaendelser.empty());
    QVERIFY(doc.m_ann.m_arrTerminer == arrFoer);
}

// A double-click opens the row editor, which offers the extra repayment on
// a loan with events; choosing it leaves the row as it was and begins the
// event on the row's first day.
void TstHaendelser::dobbeltklikTilbyderEkstraAfdrag()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    Boliglaan(doc.m_ann);
    CVaert<CAnnView> v(doc);
    v.m_pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    const std::vector<CTermin> arrFoer = doc.m_ann.m_arrTerminer;
    QTableView* pListe = v.m_pForm->Liste();
    // Centre of the cell at row 60, column 1, in viewport coordinates, as the QTest mouse
    // functions expect.
    const QPoint pos = pListe->visualRect(pListe->model()->index(60, 1)).center();
    {
        // While the guard lives, the lambda checks that the row editor offers the button fully
        // inside the dialog, then clicks it.
        CDialogVagt vagt([](QWidget* p) {
            auto* pKnap = p->findChild<QPushButton*>(QStringLiteral("ekstraafdragher"));
            QVERIFY(pKnap);
            QCOMPARE(pKnap->text(), QString::fromUtf8("&Ekstraordinært afdrag her..."));
            QVERIFY(pKnap->isVisible());
            QVERIFY(p->rect().contains(pKnap->geometry()));
            pKnap->click();
        });
        // The single click selects the row first; the double-click then opens the row editor on
        // it.
        QTest::mouseClick(pListe->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(pListe->viewport(), Qt::LeftButton, {}, pos);
        // QTRY_COMPARE keeps processing events until the guard has recorded exactly this one
        // entry, or it times out.
        QTRY_COMPARE(vagt.m_arrSete, QStringList{QStringLiteral("105")});
    }
    QApplication::processEvents();
    QCOMPARE(v.Faneblad()->currentIndex(), 2);
    QCOMPARE(v.Navn<QDateEdit>("haendelsesfra")->date(), QDate(2030, 1, 1));
    QVERIFY(v.Navn<QLineEdit>("haendelsesbeloeb")->isVisible());
    // Choosing the button leaves the schedule and the events untouched; it only opens the events
    // page at 1 January 2030.
    QVERIFY(doc.m_ann.m_arrTerminer == arrFoer);
    QVERIFY(doc.m_ann.m_arrHaendelser.empty());
}

void TstHaendelser::tastaturOgSkaermlaeser()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    Boliglaan(doc.m_ann);
    CVaert<CAnnView> v(doc);
    v.Faneblad()->setCurrentIndex(2);
    QApplication::processEvents();
    // Each label must have a buddy with an accessible name, so its shortcut can move the focus and
    // a screen reader can announce the field. The label's text is printed on failure.
    QWidget* pEditor = v.Navn<QWidget>("haendelser");
    // Every label names its field, and every field has a name to announce.
    for (QLabel* p : pEditor->findChildren<QLabel*>()) {
        QVERIFY2(p->buddy(), qPrintable(p->text()));
        QVERIFY2(!p->buddy()->accessibleName().isEmpty(), qPrintable(p->text()));
    }
    // Tab walks list, kind, date, (until, amount, choice,) the buttons.
    QListWidget* pListe = v.Navn<QListWidget>("haendelsesliste");
    // Opening the page puts the focus in the event list first.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pListe));
    QTest::keyClick(pListe, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.Navn<QComboBox>("haendelsesart")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Only the first 13 characters, the length of "haendelsesfra", are compared, so a focused part
    // whose name begins with it also passes.
    QCOMPARE(QApplication::focusWidget()->objectName().left(13), QStringLiteral("haendelsesfra"));
}

void TstHaendelser::serielaanHarSidenLeasingIkke()
{
    CVeboDoc ser;
    ser.m_nType = CVeboDoc::serie;
    CVaert<CSerView> s(ser);
    // Series loans have five tabs, with Hændelser at index 2. Their keep choice speaks of the term
    // principal rather than the payment.
    QCOMPARE(s.Faneblad()->count(), 5);
    QCOMPARE(s.Faneblad()->tabText(2), QStringLiteral("Hændelser"));
    QCOMPARE(s.Faneblad()->tabText(3), QStringLiteral("Graf"));
    QCOMPARE(s.Faneblad()->tabText(4), QStringLiteral("Kurs og skat"));
    QCOMPARE(s.Navn<QComboBox>("haendelsesbehold")->itemText(0), QStringLiteral("behold terminsafdraget"));

    CVeboDoc lea;
    lea.m_nType = CVeboDoc::leasing;
    CVaert<CLeasingView> l(lea);
    // Leases have three tabs, with Graf at index 2, and no events editor at all.
    QCOMPARE(l.Faneblad()->count(), 3);
    QCOMPARE(l.Faneblad()->tabText(2), QStringLiteral("Graf"));
    QVERIFY(!l.m_pForm->findChild<QWidget*>(QStringLiteral("haendelser")));
}

KALVO_GUI_TEST_KLASSE(haendelser, TstHaendelser)
#include "tst_haendelser.moc"
