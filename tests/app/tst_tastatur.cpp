// What a keyboard-only user with a screen reader meets, driven by real key
// events and read through the accessibility interfaces: the date fields of
// the compare window and the refinancing dialog, tables that let Tab go,
// Ctrl+F6 between document windows, focus that lands where the typing goes
// and is announced once, and controls named by their own labels.

#include <QAbstractButton>
#include <QAccessible>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/indstillingerdlg.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "model/omlaegning.h"
#include "report/sammenligning.h"
#include "res/annuitetsform.h"
#include "res/dialoger.h"
#include "res/kommandoer.h"
#include "res/kursogskat.h"
#include "res/serieleasingformer.h"
#include "res/terminsdialoger.h"
#include "views/formvisning.h"
#include "views/grafpanel.h"
#include "views/omlaegningsdlg.h"
#include "views/sammenligningsvindue.h"
#include "views/udbetaldlg.h"

namespace {

CVeboDoc Laan(double dRente, CDato dtStart)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    CAnn& m = doc.m_ann;
    m.m_dBeloeb = 400000;
    m.m_dRentesats = dRente;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 240;
    m.m_dtStart = dtStart;
    m.m_dtFoersteTermin = dtStart;
    m.m_bForud = false;
    m.m_dBidragPromille = 0.5;
    m.BeregnAnnuitet();
    return doc;
}

QLineEdit* Tekst(QDateEdit* p) { return p->findChild<QLineEdit*>(); }

// Every focus change, in order: each is a focus event a screen reader
// announces (the widget and the name it reads).
struct SFokus {
    QPointer<QObject> m_pObjekt;
    QString m_strNavn;
};

QList<SFokus>& Fokuslog()
{
    static QList<SFokus> arr;
    return arr;
}

QString Navn(QWidget* p);

void Optag(QWidget*, QWidget* pNu)
{
    if (pNu) Fokuslog().append({pNu, Navn(pNu)});
}

// Every object the focus went to.
QList<QObject*> Fokuserede()
{
    QList<QObject*> arr;
    for (const SFokus& f : Fokuslog()) arr << f.m_pObjekt.data();
    return arr;
}

QString Navn(QWidget* p)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p);
    return a ? a->text(QAccessible::Name) : QString();
}

QWidget* Fokus() { return QApplication::focusWidget(); }

// Presses Tab until the focus is on pMaal; false after nMaks presses.
bool TabTil(QWidget* pMaal, int nMaks, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    for (int i = 0; i < nMaks; ++i) {
        if (Fokus() == pMaal) return true;
        QTest::keyClick(Fokus(), Qt::Key_Tab, mod);
    }
    return Fokus() == pMaal;
}

} // namespace

class TstTastatur : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { connect(qApp, &QApplication::focusChanged, this, &Optag); }
    void init()
    {
        Fokuslog().clear();
        m_pIndst = std::make_unique<CTestIndstillinger>();
    }
    void cleanup()
    {
        m_pApp.reset();
        m_pIndst.reset();
    }

    void datoISammenligningOgOmlaegning_data();
    void datoISammenligningOgOmlaegning();
    void umuligOgTomDatoAfvises();
    void tabellerSlipperTab();
    void ctrlF6SkifterVindue();
    void afvistFeltFaarFokusOgAnnonceresSidst();
    void ctrlTabGaarDirekteTilNaesteSide();
    void rammenErIngenTabulatorstop();
    void vindueMenuenFlytterFokus();
    void nyRenteFlytterFokus();
    void startFokusPaaDenValgteKnap();
    void skjultKalenderSigerIntet();
    void navneErEgneEtiketter();
    void kunLaesbareTalSigerDet();
    void sammenligningAabnerHvorBeggeLoeber();

private:
    void StartApp()
    {
        m_pApp = std::make_unique<CVeboApp>(UnikInstans());
        {
            CDialogVagt vagt(Afvis);
            QVERIFY(m_pApp->Start());
        }
        m_pHoved = m_pApp->HovedVindue();
        m_pHoved->resize(1400, 1000);
        m_pHoved->show();
        m_pHoved->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pHoved));
    }
    CFormvisning* NyForm(int nType)
    {
        CChildFrame* p = m_pApp->NytDokument(nType);
        if (!p) return nullptr;
        QApplication::processEvents();
        return qobject_cast<CFormvisning*>(p->Visning());
    }

    std::unique_ptr<CTestIndstillinger> m_pIndst;
    std::unique_ptr<CVeboApp> m_pApp;
    CMainFrame* m_pHoved = nullptr;
};

// Typed over a date the window opened with, the date is the one typed, and
// the figures follow it: they used to stay at the old date, or at a day
// made of the typed digits and the old month and year.
void TstTastatur::datoISammenligningOgOmlaegning_data()
{
    QTest::addColumn<bool>("omlaegning");
    QTest::addColumn<int>("hvordan");   // 0: Tab into it, 1: Ctrl+A, 2: Home and over the old text
    QTest::addColumn<QString>("tekst");
    for (bool bOml : {false, true}) {
        const char* szHvor = bOml ? "omlaegning" : "sammenligning";
        QTest::newRow(qPrintable(QStringLiteral("%1 tab bindestreger").arg(szHvor))) << bOml << 0 << "01-01-2032";
        QTest::newRow(qPrintable(QStringLiteral("%1 ctrl+a bindestreger").arg(szHvor))) << bOml << 1 << "01-01-2032";
        QTest::newRow(qPrintable(QStringLiteral("%1 ctrl+a cifre").arg(szHvor))) << bOml << 1 << "01012032";
        QTest::newRow(qPrintable(QStringLiteral("%1 ctrl+a skraastreger").arg(szHvor))) << bOml << 1 << "1/1/32";
        QTest::newRow(qPrintable(QStringLiteral("%1 home cifre").arg(szHvor))) << bOml << 2 << "01012032";
    }
}

void TstTastatur::datoISammenligningOgOmlaegning()
{
    QFETCH(bool, omlaegning);
    QFETCH(int, hvordan);
    QFETCH(QString, tekst);
    const CVeboDoc a = Laan(5, CDato(2025, 1, 1));
    const CVeboDoc b = Laan(4, CDato(2026, 1, 1));
    std::unique_ptr<QWidget> pVindue;
    QDateEdit* pDato = nullptr;
    if (omlaegning) {
        auto* p = new COmlaegningsDlg(a, {});
        pVindue.reset(p);
        pDato = p->findChild<QDateEdit*>(QStringLiteral("Dato"));
    } else {
        auto* p = new CSammenligningsvindue;
        pVindue.reset(p);
        p->SaetDokumenter({&a, &b}, {QStringLiteral("A"), QStringLiteral("B")});
        pDato = p->Dato();
    }
    pVindue->show();
    QVERIFY(QTest::qWaitForWindowActive(pVindue.get()));
    QVERIFY(pDato);
    pDato->setFocus(Qt::TabFocusReason);
    if (hvordan == 1) QTest::keyClick(pDato, Qt::Key_A, Qt::ControlModifier);
    if (hvordan == 2) {
        QTest::keyClick(pDato, Qt::Key_Home);
        // Over the old text: what follows the cursor goes as the new is typed.
        for (int i = 0; i < 10; ++i) QTest::keyClick(pDato, Qt::Key_Delete);
    }
    QTest::keyClicks(pDato, tekst);
    QTest::keyClick(pDato, Qt::Key_Tab);
    QCOMPARE(pDato->date(), QDate(2032, 1, 1));
    QVERIFY(Fokus() != pDato && !pDato->isAncestorOf(Fokus()));
    if (omlaegning) {
        auto* p = static_cast<COmlaegningsDlg*>(pVindue.get());
        CAnn kopi = a.m_ann;
        QVERIFY(p->Resultat().m_bGyldig);
        QCOMPARE(p->Resultat().m_dIndfrielse, *kopi.BeloebPaaDato(CDato(2032, 1, 1)));
    } else {
        auto* p = static_cast<CSammenligningsvindue*>(pVindue.get());
        const CSammenligning s = Sammenlign({&a, &b}, {"A", "B"}, CDato(2032, 1, 1));
        const QAbstractItemModel* m = p->Tabel()->model();
        for (size_t r = 0; r < s.m_arrLinjer.size(); ++r)
            QCOMPARE(m->index(static_cast<int>(r), 0).data().toString(),
                     QString::fromStdString(s.m_arrLinjer[r].m_arrTekster[0]));
    }
}

// The forms' refusal: the old date stays and the message says why; an
// empty field asks for a date instead of naming an empty one.
void TstTastatur::umuligOgTomDatoAfvises()
{
    const CVeboDoc a = Laan(5, CDato(2025, 1, 1));
    const CVeboDoc b = Laan(4, CDato(2026, 1, 1));
    CSammenligningsvindue v;
    v.SaetDokumenter({&a, &b}, {QStringLiteral("A"), QStringLiteral("B")});
    v.show();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    QDateEdit* pDato = v.Dato();
    const QDate foer = pDato->date();
    CDialogVagt vagt([](QWidget* p) { KlikKnap(p, QStringLiteral("OK")); });
    pDato->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pDato, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pDato, QStringLiteral("31-02-2032"));
    QTest::keyClick(pDato, Qt::Key_Return);
    QTRY_COMPARE(vagt.m_arrTekster.size(), 1);
    QVERIFY2(vagt.m_arrTekster[0].contains(QStringLiteral("\"31-02-2032\" findes ikke")), qPrintable(vagt.m_arrTekster[0]));
    QCOMPARE(pDato->date(), foer);
    QTRY_COMPARE(v.focusWidget(), static_cast<QWidget*>(pDato));
    v.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    // Emptied and left: asked for a date.
    QTest::keyClick(pDato, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pDato, Qt::Key_Backspace);
    QCOMPARE(Tekst(pDato)->text(), QString());
    QTest::keyClick(pDato, Qt::Key_Tab);
    QTRY_COMPARE(vagt.m_arrTekster.size(), 2);
    QVERIFY2(!vagt.m_arrTekster[1].contains(QStringLiteral("\"\"")), qPrintable(vagt.m_arrTekster[1]));
    QVERIFY2(vagt.m_arrTekster[1].contains(QStringLiteral("Skriv en dato")), qPrintable(vagt.m_arrTekster[1]));
    QCOMPARE(pDato->date(), foer);
    QTRY_COMPARE(v.focusWidget(), static_cast<QWidget*>(pDato));
}

// Tab, Shift+Tab and Ctrl+Tab leave a table of figures instead of walking
// its cells: the buttons under it are reached.
void TstTastatur::tabellerSlipperTab()
{
    const CVeboDoc a = Laan(5, CDato(2025, 1, 1));
    const CVeboDoc b = Laan(4, CDato(2026, 1, 1));
    CSammenligningsvindue v;
    v.SaetDokumenter({&a, &b}, {QStringLiteral("A"), QStringLiteral("B")});
    COmlaegningsDlg d(a, {});
    for (QWidget* pVindue : {static_cast<QWidget*>(&v), static_cast<QWidget*>(&d)}) {
        pVindue->show();
        pVindue->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pVindue));
        QList<QTableView*> arrTabeller = pVindue->findChildren<QTableView*>();
        QVERIFY(arrTabeller.size() >= 2);
        for (QTableView* pTabel : arrTabeller) {
            if (!pTabel->isVisible()) continue;
            for (Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                              Qt::KeyboardModifiers(Qt::ControlModifier)}) {
                pTabel->setFocus(Qt::TabFocusReason);
                pTabel->setCurrentIndex(pTabel->model()->index(0, 0));
                QTest::keyClick(pTabel, Qt::Key_Tab, mod);
                QCOMPARE(pTabel->currentIndex(), pTabel->model()->index(0, 0));
                if (mod != Qt::ControlModifier)
                    QVERIFY2(Fokus() != pTabel, qPrintable(pTabel->accessibleName() + QStringLiteral(" kept Tab")));
            }
        }
        // "Kopiér" and "Luk" (or "Luk" alone) are reached by Tab from the date.
        const QList<QPushButton*> arrKnapper = pVindue->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
        QVERIFY(!arrKnapper.isEmpty());
        pVindue->findChild<QDateEdit*>()->setFocus(Qt::TabFocusReason);
        for (QPushButton* pKnap : arrKnapper) QVERIFY2(TabTil(pKnap, 30), qPrintable(pKnap->text()));
        pVindue->hide();
    }
}

// Ctrl+F6 and Ctrl+Shift+F6 walk the document windows in the order they
// were opened, the keys going into the window shown; the guide says so.
void TstTastatur::ctrlF6SkifterVindue()
{
    StartApp();
    QList<CChildFrame*> arr;
    for (int i = 0; i < 3; ++i) arr << m_pApp->NytDokument(CVeboDoc::annuitet);
    QApplication::processEvents();
    QCOMPARE(m_pHoved->AktivtVindue(), arr[2]);
    const int ventet[] = {0, 1, 2, 0};
    for (int i : ventet) {
        QTest::keyClick(Fokus(), Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(m_pHoved->AktivtVindue(), arr[i]);
        QVERIFY(arr[i]->isAncestorOf(Fokus()));
    }
    QTest::keyClick(Fokus(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_pHoved->AktivtVindue(), arr[2]);
    QVERIFY(arr[2]->isAncestorOf(Fokus()));
    // The form's Ctrl+Tab stays with its pages.
    auto* pFaneblad = arr[2]->findChild<QTabWidget*>();
    const int nSide = pFaneblad->currentIndex();
    QTest::keyClick(Fokus(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pFaneblad->currentIndex(), nSide + 1);
    QCOMPARE(m_pHoved->AktivtVindue(), arr[2]);

    QFile f(QStringLiteral(KALVO_HJAELP "/menuer.html"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString strSide = QString::fromUtf8(f.readAll());
    QVERIFY(strSide.contains(QStringLiteral("Ctrl+F6")));
    QVERIFY(!strSide.contains(QStringLiteral("<b>F6</b> og <b>Skift+F6</b> skifter")));
}

// A refused value: the message comes once the focus has moved, never in
// the middle of the move, and then the focus is back in the refused field,
// where the typing goes. Shown half-way, the field Tab went to was the one
// a screen reader announced last while the typing went into the refused one.
void TstTastatur::afvistFeltFaarFokusOgAnnonceresSidst()
{
    StartApp();
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    auto* pBeloeb = pForm->Kontrol<QLineEdit>(ID_ANN_BELOEB);
    auto* pAntal = pForm->Kontrol<QLineEdit>(ID_ANN_ANTAL);
    pAntal->setText(QStringLiteral("80"));
    pForm->GemFelt(ID_ANN_ANTAL);
    pBeloeb->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pBeloeb, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pBeloeb, QStringLiteral("2,500,000"));
    QStringList arrSaaIMeddelelsen;
    CDialogVagt vagt([&](QWidget* p) {
        arrSaaIMeddelelsen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClick(p, Qt::Key_Return);
    });
    QTest::keyClick(pBeloeb, Qt::Key_Tab);
    // The Tab has moved the focus, and no message opened inside the move.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(vagt.m_arrTekster.size(), 0);
    QTRY_COMPARE(vagt.m_arrTekster.size(), 1);
    QCOMPARE(pBeloeb->text(), QStringLiteral("0,00"));
    // Back in the window: the focus on the refused field, the typing there.
    m_pHoved->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pHoved));
    QTRY_COMPARE(Fokus(), static_cast<QWidget*>(pBeloeb));
    QCOMPARE(Fokuslog().last().m_pObjekt.data(), static_cast<QObject*>(pBeloeb));
    QCOMPARE(Fokuslog().last().m_strNavn, QStringLiteral("Beløb"));
    QTest::keyClicks(Fokus(), QStringLiteral("5"));
    QCOMPARE(pBeloeb->text(), QStringLiteral("5"));
    QCOMPARE(pAntal->text(), QStringLiteral("80"));
}

// Ctrl+Tab from the last field but some of a page: one focus event, on the
// next page's first field, not one for each field left on the old page.
void TstTastatur::ctrlTabGaarDirekteTilNaesteSide()
{
    StartApp();
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    auto* pStart = pForm->Kontrol<QDateEdit>(ID_ANN_START);
    pStart->setFocus(Qt::TabFocusReason);
    Fokuslog().clear();
    QTest::keyClick(pStart, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    QWidget* pKreditor = pForm->Kontrol<QWidget>(ID_ANN_KREDITOR);
    QCOMPARE(Fokus(), pKreditor);
    QCOMPARE(Fokuserede(), QList<QObject*>{pKreditor});
    // On through the loan's own pages and back to the first: one event each.
    auto* pFaneblad = pForm->findChild<QTabWidget*>();
    for (int n = 2; n <= pFaneblad->count(); ++n) {
        Fokuslog().clear();
        QTest::keyClick(Fokus(), Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(pFaneblad->currentIndex(), n % pFaneblad->count());
        QVERIFY2(Fokuslog().size() == 1, qPrintable(pFaneblad->tabText(n % pFaneblad->count())));
        QCOMPARE(Fokuserede().first(), static_cast<QObject*>(Fokus()));
        QVERIFY(Fokus()->isVisible());
    }
}

// Tab goes round the form's fields and never stops on the document
// window's frame or leaves the window.
void TstTastatur::rammenErIngenTabulatorstop()
{
    StartApp();
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    CChildFrame* pVindue = m_pHoved->AktivtVindue();
    QSet<QWidget*> arrSet;
    for (Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        pForm->Kontrol<QWidget>(ID_ANN_BELOEB)->setFocus(Qt::TabFocusReason);
        Fokuslog().clear();
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(Fokus(), Qt::Key_Tab, mod);
            QWidget* p = Fokus();
            QVERIFY2(p != pVindue, qPrintable(QStringLiteral("Tab %1 stopped on the frame").arg(i)));
            QVERIFY2(pForm->isAncestorOf(p), qPrintable(QStringLiteral("Tab %1 left the form: %2").arg(i).arg(p->metaObject()->className())));
            arrSet.insert(p);
        }
        QVERIFY(!Fokuserede().contains(pVindue));
    }
    QVERIFY(arrSet.size() > 10);
}

// A window chosen in the Vindue menu keeps the keys: Tab moves on inside
// it instead of bringing the window before back to the front.
void TstTastatur::vindueMenuenFlytterFokus()
{
    StartApp();
    CChildFrame* pFoerste = m_pApp->NytDokument(CVeboDoc::annuitet);
    CChildFrame* pAndet = m_pApp->NytDokument(CVeboDoc::serie);
    QApplication::processEvents();
    QCOMPARE(m_pHoved->AktivtVindue(), pAndet);
    QVERIFY(pAndet->isAncestorOf(Fokus()));
    // The menu's entry for the first window, chosen.
    QMenu* pMenu = nullptr;
    for (QAction* p : m_pHoved->menuBar()->actions())
        if (p->text() == QStringLiteral("V&indue")) pMenu = p->menu();
    QVERIFY(pMenu);
    emit pMenu->aboutToShow();
    QAction* pValg = nullptr;
    for (QAction* p : pMenu->actions())
        if (p->text().startsWith(QStringLiteral("&1 "))) pValg = p;
    QVERIFY(pValg);
    // As the menu does when a person chooses: the item is triggered, and
    // the closing menu gives the focus back to where it was before.
    QWidget* pFoer = Fokus();
    pValg->trigger();
    pFoer->setFocus(Qt::PopupFocusReason);
    QTRY_COMPARE(m_pHoved->AktivtVindue(), pFoerste);
    QTRY_VERIFY(pFoerste->isAncestorOf(Fokus()));
    QTest::keyClick(Fokus(), Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(m_pHoved->AktivtVindue(), pFoerste);
    QVERIFY(pFoerste->isAncestorOf(Fokus()));
}

// "Ny" in Renteforløb, pressed from the keyboard, clears the rate and puts
// the focus there, ready for the new rate.
void TstTastatur::nyRenteFlytterFokus()
{
    StartApp();
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    auto* pSats = pForm->Kontrol<QLineEdit>(ID_ANN_RENTESATS);
    pSats->setText(QStringLiteral("4,5"));
    pForm->Kontrol<QWidget>(ID_ANN_NY)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Fokus(), Qt::Key_Space);
    QCOMPARE(pSats->text(), QStringLiteral("0,00"));
    QCOMPARE(Fokus(), static_cast<QWidget*>(pSats));
    QTest::keyClicks(pSats, QStringLiteral("3,25"));
    QCOMPARE(pSats->text(), QStringLiteral("3,25"));
}

// A new form, and "Datagrundlag" chosen again, put the focus on the chosen
// one of "forudbetalt" and "bagudbetalt", as the keys reach a radio group.
void TstTastatur::startFokusPaaDenValgteKnap()
{
    StartApp();
    for (int nType : {CVeboDoc::annuitet, CVeboDoc::serie, CVeboDoc::leasing}) {
        CFormvisning* pForm = NyForm(nType);
        QVERIFY(pForm);
        const SFormIder& id = pForm->Beskrivelse().m_ider;
        auto* pForud = pForm->Kontrol<QRadioButton>(id.m_nForud);
        auto* pBagud = pForm->Kontrol<QRadioButton>(id.m_nBagud);
        QRadioButton* pValgt = pForud->isChecked() ? pForud : pBagud;
        QVERIFY(pValgt->isChecked());
        QCOMPARE(Fokus(), static_cast<QWidget*>(pValgt));
        QCOMPARE(Navn(Fokus()), pValgt->text().remove(QLatin1Char('&')));
        auto* pFaneblad = pForm->findChild<QTabWidget*>();
        pFaneblad->setCurrentIndex(1);
        pFaneblad->setCurrentIndex(0);
        QCOMPARE(Fokus(), static_cast<QWidget*>(pValgt));
    }
}

// The calendar of a date field is made when it is first opened: made at
// once it followed every date the field was given, hidden, and a screen
// reader announced its cells when the payout dialog or the events page
// opened.
void TstTastatur::skjultKalenderSigerIntet()
{
    StartApp();
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    pForm->Kontrol<QLineEdit>(ID_ANN_BELOEB)->setText(QStringLiteral("100.000,00"));
    pForm->GemFelt(ID_ANN_BELOEB);
    pForm->Kontrol<QLineEdit>(ID_ANN_ANTAL)->setText(QStringLiteral("12"));
    pForm->GemFelt(ID_ANN_ANTAL);
    pForm->Kontrol<QLineEdit>(ID_ANN_RENTE)->setText(QStringLiteral("6"));
    pForm->GemFelt(ID_ANN_RENTE);
    pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    pForm->findChild<QTabWidget*>()->setCurrentIndex(2);
    QApplication::processEvents();
    QCOMPARE(pForm->findChildren<QCalendarWidget*>().size(), 0);
    int nKalendere = -1;
    {
        CDialogVagt vagt([&](QWidget* p) {
            nKalendere = static_cast<int>(p->findChildren<QCalendarWidget*>().size());
            // F4 opens it: Danish, and there.
            auto* pDato = p->findChild<QDateEdit*>();
            QTest::keyClick(pDato, Qt::Key_F4);
            QCalendarWidget* pKalender = p->findChild<QCalendarWidget*>();
            if (pKalender && pKalender->locale().language() == QLocale::Danish) nKalendere += 10;
            if (pKalender) pKalender->parentWidget()->hide();
            KlikKnap(p, QString::number(IDOK));
        });
        m_pHoved->UdfoerKommando(KMD_UDBETAL_LAAN);
        QCOMPARE(vagt.m_arrSete, QStringList{QString::number(RES_UDBETAL_LAAN)});
    }
    QCOMPARE(nKalendere, 10);
}

// Each control is named by its own label: a button by its text, not by a
// heading or a note before it; the result tables have names.
void TstTastatur::navneErEgneEtiketter()
{
    StartApp();
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    struct SNavn {
        QWidget* m_p;
        QString m_strNavn;
    };
    const CVeboDoc a = Laan(5, CDato(2025, 1, 1));
    CSammenligningsvindue v;
    COmlaegningsDlg d(a, {});
    CIndstillinger indst;
    CIndstillingerDlg dlgIndst(indst, 96);
    const SNavn arr[] = {
        {pForm->Kontrol<QWidget>(ID_ANN_NY), QStringLiteral("Ny")},
        {pForm->Kontrol<QWidget>(ID_ANN_RENTESATS), QStringLiteral("Rentesats")},
        {pForm->Kontrol<QWidget>(ID_ANN_BELOEB), QStringLiteral("Beløb")},
        {dlgIndst.findChild<QWidget*>(QString::number(IDOK)), QStringLiteral("Ok")},
        {dlgIndst.findChild<QWidget*>(QString::number(IDCANCEL)), QStringLiteral("Afbryd")},
        {v.Tabel(), QStringLiteral("Sammenligning")},
        {d.Tabel(), QStringLiteral("Resultat")},
    };
    for (const SNavn& n : arr) {
        QVERIFY(n.m_p);
        QCOMPARE(Navn(n.m_p), n.m_strNavn);
    }
    // No push button of a form or a built dialog is named by anything but itself.
    for (QWidget* pVaert : {static_cast<QWidget*>(pForm), static_cast<QWidget*>(&dlgIndst)})
        for (QPushButton* p : pVaert->findChildren<QPushButton*>())
            QCOMPARE(Navn(p), p->text().remove(QLatin1Char('&')));
}

// The figures a person reads but does not type are read-only to a screen
// reader too, under their labels.
void TstTastatur::kunLaesbareTalSigerDet()
{
    StartApp();
    CFormvisning* pForm = NyForm(CVeboDoc::annuitet);
    QVERIFY(pForm);
    struct SFelt {
        int m_nId;
        QString m_strNavn;
    };
    const SFelt arr[] = {{ID_KURS_HOVEDSTOL, QStringLiteral("Hovedstol")}, {ID_KURS_UDBETALT, QStringLiteral("Provenu")},
                         {ID_KURS_FOER_SKAT, QStringLiteral("1. ydelse før skat")},
                         {ID_KURS_EFFEKTIV, QStringLiteral("Effektiv rente efter skat")}};
    for (const SFelt& f : arr) {
        auto* p = pForm->findChild<QLineEdit*>(QString::number(f.m_nId));
        QVERIFY(p);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), f.m_strNavn);
        QVERIFY2(a->state().readOnly, qPrintable(f.m_strNavn));
        QVERIFY2(!a->state().editable, qPrintable(f.m_strNavn));
    }
    // An input beside them stays editable.
    QAccessibleInterface* pKurs = QAccessible::queryAccessibleInterface(pForm->findChild<QLineEdit*>(QString::number(ID_KURS_KURS)));
    QVERIFY(pKurs->state().editable && !pKurs->state().readOnly);
    // The payout dialog's amount and the row editor's dates likewise.
    CUdbetalDlg dlg(pForm->Dokument().m_ann, false);
    QAccessibleInterface* pBeloeb = QAccessible::queryAccessibleInterface(KontrolMedId<QLineEdit>(dlg, ID_UDBETAL_LAAN_BELOEB));
    QVERIFY(pBeloeb->state().readOnly && !pBeloeb->state().editable);
    QCOMPARE(pBeloeb->text(QAccessible::Name), QStringLiteral("Beløb inkl. renter og bidrag, men eksl. gebyr"));
}

// The compare window opens on the first day both loans run when today lies
// before one of them, not at a day that shows "udenfor løbetiden".
void TstTastatur::sammenligningAabnerHvorBeggeLoeber()
{
    const QDate idag = QDate::currentDate();
    const CDato dtSenere(idag.year() + 3, 2, 1);
    const CVeboDoc a = Laan(5, CDato(idag.year() - 1, 1, 1));
    const CVeboDoc b = Laan(4, dtSenere);
    CSammenligningsvindue v;
    v.SaetDokumenter({&a, &b}, {QStringLiteral("A"), QStringLiteral("B")});
    QCOMPARE(v.Dato()->date(), QDate(dtSenere.Aar(), dtSenere.Maaned(), dtSenere.DagIMaaned()));
    const QAbstractItemModel* m = v.Tabel()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            QVERIFY2(!m->index(r, c).data().toString().contains(QStringLiteral("udenfor")),
                     qPrintable(m->headerData(r, Qt::Vertical).toString()));
    // Both running today: today.
    const CVeboDoc c = Laan(6, CDato(idag.year() - 2, 1, 1));
    CSammenligningsvindue w;
    w.SaetDokumenter({&a, &c}, {QStringLiteral("A"), QStringLiteral("C")});
    QCOMPARE(w.Dato()->date(), idag);
    // A day picked stays when the documents change.
    v.Dato()->setDate(QDate(idag.year() + 5, 6, 1));
    v.SaetDokumenter({&a, &b}, {QStringLiteral("A"), QStringLiteral("B")});
    QCOMPARE(v.Dato()->date(), QDate(idag.year() + 5, 6, 1));
}

KALVO_GUI_TEST_KLASSE(tastatur, TstTastatur)
#include "tst_tastatur.moc"
