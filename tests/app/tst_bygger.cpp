// The dialog builder: every control kind a template can name, as a form or
// a dialog gets it.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "testprogram.h"
#include "ui/dialogbygger.h"
#include "hjaelper.h"

namespace {

// The ids run on from 200, one for each control a test looks up; their order does not decide the
// layout, which the template below sets.
enum : int {
    ID_FANER = 200, ID_RADIO_A, ID_RADIO_B, ID_RADIO_C, ID_RADIO_D, ID_KOMBO, ID_ANTAL, ID_OPNED, ID_DATO,
    ID_FLERLINJE, ID_AFKRYDS, ID_LISTEBOKS, ID_LISTE, ID_GRUPPE, ID_SKJULT, ID_DEAKTIV,
};

// The controls keep template order, and the tab test relies on it: each label sits just before the
// field it names, so its mnemonic and its accessible name go to that field. The tab control comes
// near the end yet must end up beneath the others. The list kinds split their text at each
// newline, so "en\nto\ntre" gives three combo entries and "a\nb" gives two list box rows.
const SDialogSkabelon PROEVE{
    300, "Prøve", 300, 200, 8, "MS Sans Serif", {
        {Kontroltype::radio, ID_RADIO_A, "&Første", 10, 20, 50, 10, STIL_GRUPPE},
        {Kontroltype::radio, ID_RADIO_B, "&Anden", 70, 20, 50, 10},
        {Kontroltype::radio, ID_RADIO_C, "Tr&edje", 130, 20, 50, 10, STIL_GRUPPE},
        {Kontroltype::radio, ID_RADIO_D, "&Fjerde", 190, 20, 50, 10},
        {Kontroltype::tekst, ID_STATISK, "&Kombo", 10, 36, 40, 9},
        {Kontroltype::kombo, ID_KOMBO, "en\nto\ntre", 60, 34, 60, 71},
        {Kontroltype::tekst, ID_STATISK, "A&ntal", 10, 52, 40, 9},
        {Kontroltype::felt, ID_ANTAL, "5", 60, 50, 30, 12, FELT_HOEJRESTILLET},
        {Kontroltype::opned, ID_OPNED, "", 90, 50, 10, 12},
        {Kontroltype::tekst, ID_STATISK, "&Dato", 10, 68, 40, 9},
        {Kontroltype::dato, ID_DATO, "", 60, 66, 62, 14},
        {Kontroltype::tekst, ID_STATISK, "N&oter\n(to linjer)", 10, 84, 45, 18},
        {Kontroltype::flerlinjefelt, ID_FLERLINJE, "", 60, 84, 100, 30},
        {Kontroltype::afkrydsning, ID_AFKRYDS, "&Samme ydelse", 10, 120, 80, 10},
        {Kontroltype::listeboks, ID_LISTEBOKS, "a\nb", 170, 36, 60, 40},
        {Kontroltype::liste, ID_LISTE, "", 5, 135, 290, 40},
        {Kontroltype::gruppe, ID_GRUPPE, "Gruppe", 165, 30, 70, 50},
        {Kontroltype::knap, ID_SKJULT, "Skjult", 240, 36, 50, 14, STIL_SKJULT},
        {Kontroltype::felt, ID_DEAKTIV, "", 240, 54, 50, 12, FELT_DEAKTIVERET},
        {Kontroltype::faneblad, ID_FANER, "Side 1\nSide 2", 2, 3, 296, 130},
        {Kontroltype::standardknap, 1, "OK", 240, 180, 50, 14},
        {Kontroltype::knap, 2, "Annuller", 180, 180, 50, 14},
    }};

class CProeveDlg : public QDialog {
public:
    // Building in the constructor gives every test a fresh dialog with all controls in place
    // before anything is shown or clicked.
    CProeveDlg() { ByggDialog(*this, PROEVE); }
};

} // namespace

class TestBygger : public QObject {
    Q_OBJECT
private slots:
    // Each control kind must come out as its own widget class, with its items, flags and styles
    // taken from the template row.
    void hverArtBliverSinKontrol()
    {
        CProeveDlg dlg;
        dlg.show();
        // Waiting until the window is exposed settles geometry and stacking before childAt is
        // asked.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(KontrolMedId<QRadioButton>(dlg, ID_RADIO_A));
        QVERIFY(KontrolMedId<QCheckBox>(dlg, ID_AFKRYDS));
        QVERIFY(KontrolMedId<QGroupBox>(dlg, ID_GRUPPE));
        QVERIFY(KontrolMedId<CFlerlinjefelt>(dlg, ID_FLERLINJE));

        auto* pFaner = KontrolMedId<QTabWidget>(dlg, ID_FANER);
        QVERIFY(pFaner);
        QCOMPARE(pFaner->count(), 2);
        QCOMPARE(pFaner->tabText(1), QStringLiteral("Side 2"));
        // The tab control is listed late but lies behind the page controls.
        auto* pKombo = KontrolMedId<QComboBox>(dlg, ID_KOMBO);
        QCOMPARE(dlg.childAt(pKombo->geometry().center()), pKombo);
        // The list box also lies under the group box (group 165–235 across, list 170–230), so its
        // centre must hit the list's viewport, the child that takes the point, and not the group
        // or the tabs.
        QCOMPARE(dlg.childAt(KontrolMedId<QWidget>(dlg, ID_LISTEBOKS)->geometry().center()), KontrolMedId<QListWidget>(dlg, ID_LISTEBOKS)->viewport());

        QCOMPARE(pKombo->count(), 3);
        QCOMPARE(pKombo->itemText(2), QStringLiteral("tre"));
        QVERIFY(!pKombo->isEditable());
        // Closed, the combo is an edit high, not the 71 units of its list.
        QCOMPARE(pKombo->height(), KontrolMedId<QLineEdit>(dlg, ID_ANTAL)->height());
        QCOMPARE(KontrolMedId<QListWidget>(dlg, ID_LISTEBOKS)->count(), 2);

        auto* pDato = KontrolMedId<QDateEdit>(dlg, ID_DATO);
        QVERIFY(pDato->calendarPopup());
        pDato->setDate(QDate(2007, 3, 5));
        // Dates show day, month and year with dashes, so 5 March 2007 reads 05-03-2007.
        QCOMPARE(pDato->text(), QStringLiteral("05-03-2007"));

        // The list kind becomes a table that selects one whole row at a time and shows only its
        // column headers.
        auto* pListe = KontrolMedId<QTableView>(dlg, ID_LISTE);
        QCOMPARE(pListe->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(pListe->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(pListe->horizontalHeader()->isVisible());
        QVERIFY(!pListe->verticalHeader()->isVisible());

        // STIL_SKJULT hides the button, FELT_DEAKTIVERET disables the field and FELT_HOEJRESTILLET
        // right-aligns the text.
        QVERIFY(!KontrolMedId<QWidget>(dlg, ID_SKJULT)->isVisible());
        QVERIFY(!KontrolMedId<QWidget>(dlg, ID_DEAKTIV)->isEnabled());
        QCOMPARE(KontrolMedId<QLineEdit>(dlg, ID_ANTAL)->alignment() & Qt::AlignRight, Qt::AlignRight);
    }

    // A radio button with STIL_GRUPPE starts a new exclusive group, which runs until the next such
    // button: A and B form one group, C and D the other.
    void radioknapperDannerGrupperVedStilGruppe()
    {
        CProeveDlg dlg;
        auto knap = [&](int nId) { return KontrolMedId<QRadioButton>(dlg, nId); };
        knap(ID_RADIO_A)->click();
        knap(ID_RADIO_C)->click();
        // C starts a group of its own, so A stays on.
        QVERIFY(knap(ID_RADIO_A)->isChecked());
        // B clears A inside the first group and leaves C alone; D then clears C and leaves B on.
        knap(ID_RADIO_B)->click();
        QVERIFY(!knap(ID_RADIO_A)->isChecked());
        QVERIFY(knap(ID_RADIO_C)->isChecked());
        knap(ID_RADIO_D)->click();
        QVERIFY(!knap(ID_RADIO_C)->isChecked());
        QVERIFY(knap(ID_RADIO_B)->isChecked());
    }

    // Alt plus a label's underlined letter must move focus to the control after that label. The
    // accessible name is the label text with the ampersand removed and the line break turned into
    // a space.
    void etiketterNavngiverOgGenvejeNaarFeltet()
    {
        CProeveDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        const std::pair<Qt::Key, int> genveje[] = {
            {Qt::Key_K, ID_KOMBO}, {Qt::Key_N, ID_ANTAL}, {Qt::Key_D, ID_DATO}, {Qt::Key_O, ID_FLERLINJE}};
        for (auto [tast, nId] : genveje) {
            QTest::keyClick(&dlg, tast, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), KontrolMedId<QWidget>(dlg, nId));
        }
        QCOMPARE(KontrolMedId<QWidget>(dlg, ID_KOMBO)->accessibleName(), QStringLiteral("Kombo"));
        QCOMPARE(KontrolMedId<QWidget>(dlg, ID_FLERLINJE)->accessibleName(), QStringLiteral("Noter (to linjer)"));
        // The up-down is named after its edit and takes no focus of its own.
        QCOMPARE(KontrolMedId<QWidget>(dlg, ID_OPNED)->accessibleName(), QStringLiteral("Antal"));
        QCOMPARE(KontrolMedId<QWidget>(dlg, ID_OPNED)->focusPolicy(), Qt::NoFocus);
    }

    // Tab from the combo must visit the focusable controls in template order. The labels and the
    // up-down, which takes no focus, are passed over.
    void tabulatorFoelgerSkabelonensOrden()
    {
        CProeveDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        KontrolMedId<QWidget>(dlg, ID_KOMBO)->setFocus();
        const int arrOrden[] = {ID_ANTAL, ID_DATO, ID_FLERLINJE, ID_AFKRYDS, ID_LISTEBOKS, ID_LISTE};
        for (int nId : arrOrden) {
            // The key goes to whichever widget has focus now, as a real Tab press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* pFokus = QApplication::focusWidget();
            // A date edit keeps the focus on its inner line edit.
            while (pFokus && pFokus->objectName().isEmpty()) pFokus = pFokus->parentWidget();
            QCOMPARE(pFokus, KontrolMedId<QWidget>(dlg, nId));
        }
    }

    // The bounds are 1 to 6 and the field starts at 5. One step up gives 6 and a second step stays
    // at 6. The Down key in the field steps back to 5, so arrow keys in the partner field drive
    // the up-down. Text that is no number becomes the lower bound, 1, after a step.
    void opNedTrinderFeltetsTalIndenForGraenserne()
    {
        CProeveDlg dlg;
        auto* pFelt = KontrolMedId<QLineEdit>(dlg, ID_ANTAL);
        auto* pOpNed = KontrolMedId<COpNed>(dlg, ID_OPNED);
        QCOMPARE(pOpNed->Makker(), pFelt);
        pOpNed->SaetGraenser(1, 6);
        pOpNed->Trin(1);
        QCOMPARE(pFelt->text(), QStringLiteral("6"));
        pOpNed->Trin(1);
        QCOMPARE(pFelt->text(), QStringLiteral("6"));
        QTest::keyClick(pFelt, Qt::Key_Down);
        QCOMPARE(pFelt->text(), QStringLiteral("5"));
        pFelt->setText(QStringLiteral("abc"));
        pOpNed->Trin(1);
        QCOMPARE(pFelt->text(), QStringLiteral("1"));
    }

    // Ctrl+Return inserts a line break in the multi-line field. A plain Return reaches the
    // dialog's standard button, OK, which accepts the dialog and hides it.
    void flerlinjefeltEnterLukkerCtrlEnterBryderLinjen()
    {
        CProeveDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* pFelt = KontrolMedId<CFlerlinjefelt>(dlg, ID_FLERLINJE);
        pFelt->setFocus();
        QTest::keyClicks(pFelt, QStringLiteral("a"));
        QTest::keyClick(pFelt, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(pFelt, QStringLiteral("b"));
        QCOMPARE(pFelt->toPlainText(), QStringLiteral("a\nb"));
        QVERIFY(dlg.isVisible());
        QTest::keyClick(pFelt, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
    }
};

// Registers the class as the GUI test named bygger.
KALVO_GUI_TEST_KLASSE(bygger, TestBygger)
#include "tst_bygger.moc"
