// What a person types, key by key, into the real forms: dates as the field
// shows them, numbers read whole or refused, values that mean nothing
// refused; and the keyboard path through the program. Typing 15-03-2027
// into the start date used to change only its day and send each "-" on to
// the next control, so the first-term date and the contribution changed.

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"
#include "res/serieleasingformer.h"
#include "res/terminsdialoger.h"
#include "views/annview.h"
#include "views/formvisning.h"
#include "views/udbetaldlg.h"

namespace {

// The text part of a date field.
QLineEdit* Tekst(QDateEdit* p)
{
    // findChild searches all descendants and returns the first QLineEdit. The tests use it to read
    // the date edit's selection and cursor, which the date edit itself does not expose as text
    // positions.
    return p->findChild<QLineEdit*>();
}

// Every text a control of the form shows, by id: what typing into one
// control may not change in the others.
QMap<QString, QString> Tilstand(const QWidget& form)
{
    // The map is keyed by object name. The tests remove entries with QString::number of a control
    // id, so the controls they check carry their id, written as a number, as their name.
    QMap<QString, QString> m;
    for (QWidget* p : form.findChildren<QWidget*>()) {
        // Widgets without a name are left out, so layout and helper widgets never take part in the
        // comparison.
        if (p->objectName().isEmpty()) continue;
        // A date edit is recorded by its date in ISO form. Its own inner line edit is skipped by
        // the test on its parent, so each date is counted once, by value and not by its display
        // text.
        if (auto* d = qobject_cast<QDateEdit*>(p)) m[p->objectName()] = d->date().toString(Qt::ISODate);
        else if (auto* e = qobject_cast<QLineEdit*>(p); e && !qobject_cast<QDateEdit*>(p->parentWidget()))
            m[p->objectName()] = e->text();
    }
    return m;
}

} // namespace

// init builds a whole new application for every test function and cleanup destroys it. No form,
// document or focus state carries over from one test to the next.
class TstIndtastning : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The test settings are created before the application and released after it, the reverse
        // of construction.
        m_pIndst = std::make_unique<CTestIndstillinger>();
        m_pApp = std::make_unique<CVeboApp>(UnikInstans());
        {
            // The guard lives only for the Start call, with Afvis as its handler. Any dialog that
            // Start shows is handled there and not left waiting for a click.
            CDialogVagt vagt(Afvis);
            QVERIFY(m_pApp->Start());
        }
        m_pHoved = m_pApp->HovedVindue();
        // The window is made large enough for the forms to fit. lilleSkaermNaarAlleKontroller
        // shrinks it again on purpose.
        m_pHoved->resize(1400, 1000);
        m_pHoved->show();
        m_pHoved->activateWindow();
        // Key clicks and focus changes depend on the window being active. Waiting here keeps the
        // first key of each test from being lost.
        QVERIFY(QTest::qWaitForWindowActive(m_pHoved));
    }
    void cleanup()
    {
        // The application goes before the settings it was built on.
        m_pApp.reset();
        m_pIndst.reset();
    }

    void datoSkrivesSomDenVises_data();
    void datoSkrivesSomDenVises();
    void umuligDatoAfvisesOgDenGamleBliver();
    void datoRettesMidtI();
    void talLaesesHeleEllerAfvises_data();
    void talLaesesHeleEllerAfvises();
    void meningsloeseVaerdierAfvisesIFormen_data();
    void meningsloeseVaerdierAfvisesIFormen();
    void tastaturvejen();
    void udbetalingKanFokuseresOgKopieres();
    void lilleSkaermNaarAlleKontroller();
    void kalenderensUgedageHeleFremme();

private:
    // Returns null when no child frame is made, or when its view is not a CFormvisning. Each
    // caller checks the result with QVERIFY. processEvents lets the new window lay out and take
    // focus before the test touches it.
    CFormvisning* NyForm(int nType)
    {
        CChildFrame* p = m_pApp->NytDokument(nType);
        if (!p) return nullptr;
        QApplication::processEvents();
        return qobject_cast<CFormvisning*>(p->Visning());
    }
    CVeboDoc& Dok(CFormvisning* pForm) { return pForm->Dokument(); }

    std::unique_ptr<CTestIndstillinger> m_pIndst;
    std::unique_ptr<CVeboApp> m_pApp;
    CMainFrame* m_pHoved = nullptr;
};

// Each row pairs the text as a person types it with the date it must give. Example: "5/3/27" has a
// one-digit day and month and a two-digit year, and must give 5 March 2027. "29-02-2028" checks a
// leap day.
void TstIndtastning::datoSkrivesSomDenVises_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QDate>("dato");
    QTest::newRow("bindestreg") << "15-03-2027" << QDate(2027, 3, 15);
    QTest::newRow("skraastreg") << "15/03/2027" << QDate(2027, 3, 15);
    QTest::newRow("punktum") << "15.03.2027" << QDate(2027, 3, 15);
    QTest::newRow("kun cifre") << "15032027" << QDate(2027, 3, 15);
    QTest::newRow("korte dele") << "5/3/27" << QDate(2027, 3, 5);
    QTest::newRow("seks cifre") << "050327" << QDate(2027, 3, 5);
    QTest::newRow("skudaar") << "29-02-2028" << QDate(2028, 2, 29);
}

void TstIndtastning::datoSkrivesSomDenVises()
{
    QFETCH(QString, tekst);
    QFETCH(QDate, dato);
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    auto* pStart = pForm->Kontrol<QDateEdit>(ID_ANN_START);
    auto* pFoer = pForm->Kontrol<QWidget>(ID_ANN_FORUD);
    // Tab into the field from the control before it, as a keyboard user does.
    pFoer->setFocus(Qt::OtherFocusReason);
    pStart->setFocus(Qt::TabFocusReason);
    // Tabbing in selects the two day digits. The first typed digits therefore replace the day
    // instead of being inserted beside it.
    QCOMPARE(Tekst(pStart)->selectedText().size(), 2);   // the day
    const QMap<QString, QString> foer = Tilstand(*pForm);
    QTest::keyClicks(pStart, tekst);
    // The focus must still be in the start date after the whole text. A separator that moved the
    // focus on would fail here.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pStart));
    // Tab commits the typed text; only after that are the field and the document compared.
    QTest::keyClick(pStart, Qt::Key_Tab);
    QCOMPARE(pStart->date(), dato);
    const CDato& dt = Dok(pForm).m_ann.m_dtStart;
    // The document's start date must match the field, read through its year, month and day.
    QCOMPARE(QDate(dt.Aar(), dt.Maaned(), dt.DagIMaaned()), dato);
    // Every control except the start date must show what it showed before typing.
    QMap<QString, QString> efter = Tilstand(*pForm);
    efter.remove(QString::number(ID_ANN_START));
    QMap<QString, QString> ventet = foer;
    ventet.remove(QString::number(ID_ANN_START));
    QCOMPARE(efter, ventet);
}

void TstIndtastning::umuligDatoAfvisesOgDenGamleBliver()
{
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    // The field used here is the first-term date, although the variable is named pStart.
    auto* pStart = pForm->Kontrol<QDateEdit>(ID_ANN_FOERSTE);
    pStart->setDate(QDate(2026, 12, 16));
    // The changed flag is cleared after setDate, so the final check sees only changes made by the
    // refused typing.
    Dok(pForm).m_bAendret = false;
    const QMap<QString, QString> foer = Tilstand(*pForm);
    pStart->setFocus(Qt::TabFocusReason);
    // Each message box is answered with OK, and the guard keeps its text for the count and wording
    // checks below.
    CDialogVagt vagt([](QWidget* p) { KlikKnap(p, QStringLiteral("OK")); });
    // The rows cover an impossible day in February, day 32, month 13, too many parts and a
    // three-digit year.
    for (const QString& str : {QStringLiteral("31-02-2027"), QStringLiteral("32/1/2027"), QStringLiteral("15-13-2027"),
             QStringLiteral("1-2-3-4"), QStringLiteral("15-03-207")}) {
        // Each message box takes the activation, so the main window is activated again before the
        // next string is typed.
        m_pHoved->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pHoved));
        // Focus goes to the start date first. Then setting it on the first-term field is a real
        // focus change with the Tab reason, and its day is selected again.
        pForm->Kontrol<QWidget>(ID_ANN_START)->setFocus(Qt::TabFocusReason);
        pStart->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(pStart, str);
        QTest::keyClick(pStart, Qt::Key_Tab);
        // The refused text leaves both the date and the shown text at 16-12-2026.
        QCOMPARE(pStart->date(), QDate(2026, 12, 16));
        QCOMPARE(pStart->text(), QStringLiteral("16-12-2026"));
        // The message comes once the focus has moved, and takes it back.
        QTRY_COMPARE(pStart->window()->focusWidget(), static_cast<QWidget*>(pStart));
    }
    // One message per refused string, five in all. The first quotes the text exactly as typed.
    QCOMPARE(vagt.m_arrTekster.size(), 5);
    QCOMPARE(vagt.m_arrTekster[0],
        QStringLiteral("Datoen \"31-02-2027\" findes ikke. Skriv datoen som dag-måned-år, fx 15-03-2027."));
    // No control and no document flag may change through any of the five refusals.
    QCOMPARE(Tilstand(*pForm), foer);
    QVERIFY(!Dok(pForm).m_bAendret);
    // Letters never enter the field.
    QTest::keyClicks(pStart, QStringLiteral("abc"));
    QCOMPARE(pStart->text(), QStringLiteral("16-12-2026"));
}

void TstIndtastning::datoRettesMidtI()
{
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    auto* pDato = pForm->Kontrol<QDateEdit>(ID_ANN_START);
    pDato->setDate(QDate(2026, 12, 16));
    const QMap<QString, QString> foer = Tilstand(*pForm);
    // A click at the end of the text, then the year typed anew.
    QLineEdit* pTekst = Tekst(pDato);
    // The click puts the cursor near the end of the text. end(false) then places it at the very
    // end without a selection, wherever the click landed.
    QTest::mouseClick(pTekst, Qt::LeftButton, {}, QPoint(pTekst->width() - 2, pTekst->height() / 2));
    pTekst->end(false);
    // Four backspaces from the end remove the year digits "2026".
    for (int i = 0; i < 4; ++i) QTest::keyClick(pDato, Qt::Key_Backspace);
    QTest::keyClicks(pDato, QStringLiteral("2027"));
    // The month, by moving the cursor into it.
    pTekst->setCursorPosition(5);
    QTest::keyClick(pDato, Qt::Key_Backspace);
    QTest::keyClick(pDato, Qt::Key_Backspace);
    QTest::keyClicks(pDato, QStringLiteral("03"));
    QCOMPARE(pTekst->text(), QStringLiteral("16-03-2027"));
    // Return commits the edited text, so the date becomes 16 March 2027 without the focus leaving
    // the field.
    QTest::keyClick(pDato, Qt::Key_Return);
    QCOMPARE(pDato->date(), QDate(2027, 3, 16));
    QMap<QString, QString> efter = Tilstand(*pForm), ventet = foer;
    efter.remove(QString::number(ID_ANN_START));
    ventet.remove(QString::number(ID_ANN_START));
    QCOMPARE(efter, ventet);
    // Shift+Tab into a date selects its day too.
    pForm->Kontrol<QWidget>(ID_ANN_FOERSTE)->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(Tekst(pForm->Kontrol<QDateEdit>(ID_ANN_FOERSTE))->selectionStart(), 0);
    QCOMPARE(Tekst(pForm->Kontrol<QDateEdit>(ID_ANN_FOERSTE))->selectedText().size(), 2);
}

// Shown values use "." for thousands and "," for decimals. So "2 500 000" must show as
// "2.500.000,00", while "2,500,000" and a rate written "7.25" are refused.
void TstIndtastning::talLaesesHeleEllerAfvises_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("vist");     // empty: refused
    QTest::newRow("mellemrum") << int(ID_ANN_BELOEB) << "2 500 000" << "2.500.000,00";
    QTest::newRow("haarde mellemrum") << int(ID_ANN_BELOEB) << QString::fromUtf8("2\u00a0500\u00a0000") << "2.500.000,00";
    QTest::newRow("punktummer og kr.") << int(ID_ANN_BELOEB) << "2.500.000 kr." << "2.500.000,00";
    QTest::newRow("decimaler") << int(ID_ANN_BELOEB) << "1.234,5" << "1.234,50";
    QTest::newRow("kommaer") << int(ID_ANN_BELOEB) << "2,500,000" << "";
    QTest::newRow("bogstavet O") << int(ID_ANN_BELOEB) << "2.5OO.OOO" << "";
    QTest::newRow("bogstaver") << int(ID_ANN_BELOEB) << "abc" << "";
    QTest::newRow("rente med punktum") << int(ID_ANN_RENTE) << "7.25" << "";
    QTest::newRow("rente") << int(ID_ANN_RENTE) << "4,25" << "4,25";
    QTest::newRow("antal med bogstaver") << int(ID_ANN_ANTAL) << "12abc" << "";
    QTest::newRow("antal uden cifre") << int(ID_ANN_ANTAL) << "abc" << "";
    QTest::newRow("antal") << int(ID_ANN_ANTAL) << "360" << "360";
    // An empty count is accepted and shown as "0", as the row name says: unknown.
    QTest::newRow("tomt antal er ukendt") << int(ID_ANN_ANTAL) << "" << "0";
    QTest::newRow("gebyr") << int(ID_ANN_GEBYR) << "2.5" << "";
}

void TstIndtastning::talLaesesHeleEllerAfvises()
{
    QFETCH(int, id);
    QFETCH(QString, tekst);
    QFETCH(QString, vist);
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    // The changed flag is cleared so the refusal branch can prove that a refused value marks
    // nothing.
    Dok(pForm).m_bAendret = false;
    auto* pFelt = pForm->Kontrol<QLineEdit>(id);
    const QString strFoer = pFelt->text();
    const QMap<QString, QString> foer = Tilstand(*pForm);
    CDialogVagt vagt([](QWidget* p) { KlikKnap(p, QStringLiteral("OK")); });
    pFelt->setFocus(Qt::TabFocusReason);
    // All existing text is selected, so the typed text replaces the field's value instead of being
    // added to it.
    pFelt->selectAll();
    QTest::keyClicks(pFelt, tekst);
    QTest::keyClick(pFelt, Qt::Key_Tab);
    // An empty expected text marks a refused row.
    if (vist.isEmpty()) {
        // The message comes once the focus has moved.
        QTRY_COMPARE(vagt.m_arrTekster.size(), 1);
        // The field's name is looked up from the annuity field table by id. The message must quote
        // that name in double quotes.
        const QString strNavn = QString::fromStdString(FeltNavn(AnnuitetsFelter().Find(id)->m_szNoegle));
        QVERIFY2(vagt.m_arrTekster[0].contains(QStringLiteral("\"") + strNavn + QStringLiteral("\"")), qPrintable(vagt.m_arrTekster[0]));
        // On refusal the field returns to its old text and gets the focus back, and nothing else
        // in the form or document changes.
        QCOMPARE(pFelt->text(), strFoer);
        QCOMPARE(pFelt->window()->focusWidget(), static_cast<QWidget*>(pFelt));
        QCOMPARE(Tilstand(*pForm), foer);
        QVERIFY(!Dok(pForm).m_bAendret);
    } else {
        // On acceptance no message may appear, and the field shows the value in the form's own
        // format. In this branch the changed flag is not checked.
        QCOMPARE(vagt.m_arrTekster, QStringList());
        QCOMPARE(pFelt->text(), vist);
        QMap<QString, QString> efter = Tilstand(*pForm), ventet = foer;
        efter.remove(QString::number(id));
        ventet.remove(QString::number(id));
        QCOMPARE(efter, ventet);
    }
}

// The columns are form type, field id, typed text and the one message expected. Each
// negative-value message shares the same ending.
void TstIndtastning::meningsloeseVaerdierAfvisesIFormen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("besked");
    const QString neg = QStringLiteral(" kan ikke være negativt. Skriv 0 eller lad feltet stå tomt, hvis værdien er ukendt.");
    const int A = CVeboDoc::annuitet, L = CVeboDoc::leasing, S = CVeboDoc::serie;
    QTest::newRow("beløb") << A << int(ID_ANN_BELOEB) << "-100.000" << "Feltet \"Beløb\"" + neg;
    QTest::newRow("ydelse") << A << int(ID_ANN_YDELSE) << "-506,69" << "Feltet \"Terminsydelse\"" + neg;
    QTest::newRow("terminer") << A << int(ID_ANN_ANTAL) << "-12" << "Feltet \"Varighed i terminer\"" + neg;
    QTest::newRow("rente") << A << int(ID_ANN_RENTE) << "-2" << "Feltet \"Rentesats i %\"" + neg;
    QTest::newRow("startgebyr") << A << int(ID_ANN_STARTGEBYR) << "-1" << "Feltet \"Startgebyr\"" + neg;
    QTest::newRow("terminsafdrag") << S << int(ID_SER_AFDRAG) << "-100" << "Feltet \"Terminsafdrag\"" + neg;
    QTest::newRow("restværdi") << L << int(ID_LEA_RESTVAERDI) << "-1" << "Feltet \"Restværdi\"" + neg;
    // The leasing test sets the amount to 450.000 first. A residual value of 450.000 is not less
    // than the amount and must be refused; the same holds for the down payment of 500.000.
    QTest::newRow("restværdi over beløb") << L << int(ID_LEA_RESTVAERDI) << "450.000"
                                          << "Feltet \"Restværdi\" skal være mindre end feltet \"Beløb\".";
    QTest::newRow("udbetaling over beløb") << L << int(ID_LEA_UDBETALING) << "500.000"
                                           << "Feltet \"Udbetaling\" skal være mindre end feltet \"Beløb\".";
}

void TstIndtastning::meningsloeseVaerdierAfvisesIFormen()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, tekst);
    QFETCH(QString, besked);
    CFormvisning* pForm = NyForm(type);
    QVERIFY(pForm);
    CDialogVagt vagt([](QWidget* p) { KlikKnap(p, QStringLiteral("OK")); });
    // The leasing amount is typed and committed with Tab before the document is saved. The later
    // comparison then covers only the refused field.
    if (type == CVeboDoc::leasing) {
        // The 450.000 kr. car, paid in arrears so the down payment shows.
        pForm->Kontrol<QAbstractButton>(ID_LEA_BAGUD)->click();
        auto* p = pForm->Kontrol<QLineEdit>(ID_LEA_BELOEB);
        p->setFocus(Qt::TabFocusReason);
        p->selectAll();
        QTest::keyClicks(p, QStringLiteral("450.000"));
        QTest::keyClick(p, Qt::Key_Tab);
    }
    std::string strFoer, strEfter, strFejl;
    // The whole document is written as JSON before and after the refused entry. Equal strings show
    // that no part of the document changed.
    QVERIFY(SkrivJson(Dok(pForm), strFoer, strFejl));
    auto* pFelt = pForm->Kontrol<QLineEdit>(id);
    pFelt->setFocus(Qt::TabFocusReason);
    pFelt->selectAll();
    QTest::keyClicks(pFelt, tekst);
    QTest::keyClick(pFelt, Qt::Key_Tab);
    // The message comes once the focus has moved, and takes it back.
    QTRY_COMPARE(vagt.m_arrTekster, QStringList{besked});
    QTRY_COMPARE(pFelt->window()->focusWidget(), static_cast<QWidget*>(pFelt));
    QVERIFY(SkrivJson(Dok(pForm), strEfter, strFejl));
    QCOMPARE(strEfter, strFoer);
}

void TstIndtastning::tastaturvejen()
{
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    m_pHoved->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pHoved));
    // The form opens with the focus in its first field.
    QTRY_COMPARE(QApplication::focusWidget(), pForm->Kontrol<QWidget>(ID_ANN_FORUD));

    // Ctrl+Tab and Ctrl+PgDn turn the pages, Ctrl+PgUp turns back.
    auto* pFaner = pForm->Kontrol<QTabWidget>(ID_ANN_FANEBLAD);
    // From the first page one Ctrl+Tab must land on index 1, where the creditor field is visible.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pFaner->currentIndex(), 1);
    QVERIFY(pForm->Kontrol<QWidget>(ID_ANN_KREDITOR)->isVisible());
    // The pages go round: data, other information, events, charts, price
    // and tax, and back to data; Ctrl+PgUp the other way.
    const int nSider = pFaner->count();
    QCOMPARE(nSider, 5);
    // Starting from index 1, four Ctrl+PgDn presses go 2, 3, 4 and then wrap to 0 (n % 5).
    for (int n = 2; n <= nSider; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pFaner->currentIndex(), n % nSider);
    }
    // From 0 the first Ctrl+PgUp wraps to 4. The next four presses go back down to 0.
    for (int n = nSider - 1; n >= 0; --n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pFaner->currentIndex(), n);
    }

    // The focus shows on the empty schedule.
    QTableView* pListe = pForm->Liste();
    pForm->Kontrol<QWidget>(ID_ANN_BELOEB)->setFocus();
    // Images of the empty table are compared with and without focus. They must differ, so focus is
    // drawn even when there are no rows.
    const QImage uden = pListe->grab().toImage();
    pListe->setFocus(Qt::TabFocusReason);
    QVERIFY(pListe->hasFocus());
    QVERIFY(pListe->grab().toImage() != uden);

    // Enter and F2 on a row open the row editor.
    for (auto [nId, str] : {std::pair{int(ID_ANN_BELOEB), "100.000"}, {int(ID_ANN_ANTAL), "12"}, {int(ID_ANN_RENTE), "6"}}) {
        auto* p = pForm->Kontrol<QLineEdit>(nId);
        p->setFocus(Qt::TabFocusReason);
        p->selectAll();
        QTest::keyClicks(p, QString::fromUtf8(str));
    }
    pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    QCOMPARE(pListe->model()->rowCount(), 12);
    // The main Return key, the keypad Enter and F2 are each tried on the same row.
    for (int nTast : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_F2)}) {
        m_pHoved->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pHoved));
        pListe->setFocus(Qt::TabFocusReason);
        pForm->VaelgRaekke(3);
        QVERIFY(pListe->hasFocus());
        // The guard refuses each dialog it sees and records its id. Exactly the term dialog must
        // open, once per key.
        CDialogVagt vagt(Afvis);
        QTest::keyClick(pListe, Qt::Key(nTast));
        QCOMPARE(vagt.m_arrSete, QStringList{QString::number(RES_TERMIN)});
    }
}

void TstIndtastning::udbetalingKanFokuseresOgKopieres()
{
    // The loan is built directly, without a form. It must calculate before the payout dialog can
    // show its figures.
    CAnn laan;
    laan.m_dBeloeb = 100000;
    laan.m_nAntalTerminer = 12;
    laan.m_dRentesats = 6;
    laan.m_dtStart = CDato(2026, 1, 1);
    laan.m_dtFoersteTermin = CDato(2026, 1, 1);
    QCOMPARE(laan.BeregnAnnuitet(), Udfald::beregnet);
    CUdbetalDlg dlg(laan, false, nullptr);
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* pBeloeb = KontrolMedId<QLineEdit>(dlg, ID_UDBETAL_LAAN_BELOEB);
    QVERIFY(pBeloeb->isEnabled());
    // The amount field is read-only but still enabled, so it can take focus and its text can be
    // selected.
    QVERIFY(pBeloeb->isReadOnly());
    pBeloeb->setFocus(Qt::TabFocusReason);
    QVERIFY(pBeloeb->hasFocus());
    // The clipboard is cleared first. Equal text afterwards can only come from the Ctrl+C.
    QGuiApplication::clipboard()->clear();
    pBeloeb->selectAll();
    QTest::keyClick(pBeloeb, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!pBeloeb->text().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), pBeloeb->text());
}

// At 1024 x 768 the form was cut off on the right with no way to reach it:
// the document area scrolls so that every control comes into view.
void TstIndtastning::lilleSkaermNaarAlleKontroller()
{
    // The main window is resized to 1024 x 768, and each of the three form types is checked on its
    // first two pages.
    m_pHoved->resize(1024, 768);
    for (int nType : {int(CVeboDoc::annuitet), int(CVeboDoc::serie), int(CVeboDoc::leasing)}) {
        CFormvisning* pForm = NyForm(nType);
        QVERIFY(pForm);
        QMdiArea* pMdi = m_pHoved->MdiOmraade();
        QWidget* pVue = pMdi->viewport();
        QTabWidget* pFaner = pForm->findChild<QTabWidget*>();
        for (int nSide : {0, 1}) {
            pFaner->setCurrentIndex(nSide);
            QApplication::processEvents();
            // Only the form's direct children that are visible and can take focus are checked.
            for (QWidget* p : pForm->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!p->isVisible() || p->focusPolicy() == Qt::NoFocus) continue;
                // Scrolling starts from 0 so the control's position is measured in the unscrolled
                // area.
                pMdi->horizontalScrollBar()->setValue(0);
                pMdi->verticalScrollBar()->setValue(0);
                QApplication::processEvents();
                QRect r(p->mapTo(pVue, QPoint(0, 0)), p->size());
                // The area scrolls just far enough to bring the control's right and bottom edges
                // into view. Example: a control from x 1050 to 1099 in a 1000-pixel viewport needs
                // a scroll of 1099 - 1000 + 1 = 100.
                pMdi->horizontalScrollBar()->setValue(std::max(0, r.right() - pVue->width() + 1));
                pMdi->verticalScrollBar()->setValue(std::max(0, r.bottom() - pVue->height() + 1));
                QApplication::processEvents();
                // The position is measured again after scrolling, because the control has moved
                // within the viewport.
                r = QRect(p->mapTo(pVue, QPoint(0, 0)), p->size());
                // What the frame and the form let show of the control.
                QRect synlig = r;
                // The control's rectangle is cut by each parent up to the viewport. Any part
                // hidden by the subwindow or the form makes it smaller than the control.
                for (QWidget* f = p->parentWidget(); f && f != pVue; f = f->parentWidget())
                    synlig &= QRect(f->mapTo(pVue, QPoint(0, 0)), f->size());
                // The control must lie wholly inside the viewport and be clipped by none of its
                // parents. The message names the type, the control and the sizes.
                QVERIFY2(pVue->rect().contains(r) && synlig == r, qPrintable(QStringLiteral("type %1 control %2 at %3,%4 %5x%6 in %7x%8")
                    .arg(nType).arg(p->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                    .arg(pVue->width()).arg(pVue->height())));
            }
        }
    }
}

// The calendar spread its columns from the day numbers, and at an ordinary
// font "man." showed as "m...": every weekday name of the open calendar
// fits its column, in the form and in the events editor.
void TstIndtastning::kalenderensUgedageHeleFremme()
{
    m_pHoved->resize(1024, 768);
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    // The second date field is found by its object name. The count of 2 makes the test fail if it
    // is missing.
    QList<QDateEdit*> datoer{pForm->Kontrol<QDateEdit>(ID_ANN_START)};
    if (auto* p = pForm->findChild<QDateEdit*>(QStringLiteral("haendelsesfra"))) datoer << p;
    QCOMPARE(datoer.size(), 2);
    for (QDateEdit* pDato : datoer) {
        // Opened as a person opens it: a click on the arrow.
        if (pDato->objectName() == QStringLiteral("haendelsesfra")) pForm->findChild<QTabWidget*>()->setCurrentIndex(2);
        QApplication::processEvents();
        // The arrow's place is asked of the style as for an editable combo box, so the click lands
        // on the arrow as it is drawn.
        QStyleOptionComboBox opt;
        opt.initFrom(pDato);
        opt.editable = true;
        opt.subControls = QStyle::SC_ComboBoxArrow;
        const QRect pil = pDato->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, pDato);
        QTest::mouseClick(pDato, Qt::LeftButton, {}, pil.center());
        QCalendarWidget* pKalender = pDato->calendarWidget();
        // The popup may appear only after events are processed, so its visibility is waited for.
        QTRY_VERIFY(pKalender->isVisible());
        auto* pTabel = pKalender->findChild<QTableView*>();
        QVERIFY(pTabel);
        // The names are measured in bold, the widest they can be drawn. The check then holds for
        // the header's heaviest font.
        QFont fed = pTabel->font();
        fed.setBold(true);
        const QFontMetrics maal(fed);
        int nNavne = 0;
        for (int c = 0; c < pTabel->model()->columnCount(); ++c) {
            const QString navn = pTabel->model()->index(0, c).data().toString();
            // Columns with no name in the first row, and hidden columns, are not weekdays and are
            // not counted.
            if (navn.isEmpty() || pTabel->isColumnHidden(c)) continue;
            ++nNavne;
            QVERIFY2(pTabel->columnWidth(c) >= maal.horizontalAdvance(navn),
                     qPrintable(QStringLiteral("%1: %2 px for %3 px").arg(navn).arg(pTabel->columnWidth(c)).arg(maal.horizontalAdvance(navn))));
        }
        QCOMPARE(nNavne, 7);
        // The last seven columns are the days, so the first of them must read "man.". The week
        // begins on Monday.
        QCOMPARE(pTabel->model()->index(0, pTabel->model()->columnCount() - 7).data().toString(), QStringLiteral("man."));
        // The popup is closed before the next date field opens its own calendar.
        pKalender->window()->close();
    }
}

KALVO_GUI_TEST(indtastning)
{
    QApplication app(argc, argv);
    // Closing a dialog or popup as the last visible window during a test must not make the
    // application quit.
    QApplication::setQuitOnLastWindowClosed(false);
    TstIndtastning t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_indtastning.moc"
