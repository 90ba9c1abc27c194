// The row editor, the choice, the equal-payments, the first-payment and the
// payout dialogs, each used as a person would: typed into, stepped, left by
// Enter or Escape.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "testprogram.h"
#include "ui/dialogbygger.h"
#include "doc/dokumentfil.h"
#include "hjaelper.h"
#include "res/terminsdialoger.h"
#include "terminfixtur.h"
#include "views/ensdlg.h"
#include "views/foersteydelsedlg.h"
#include "views/termindlg.h"
#include "model/terminomregning.h"
#include "views/udbetaldlg.h"
#include "views/valgdlg.h"

namespace {

// Formats with the same formatter the dialogs use, so expected field texts follow the program's
// money format; for example 9000 becomes "9.000,00" in the checks below.
QString Beloeb(double x)
{
    return QString::fromStdString(CTalFormat().FormatBeloeb(x));
}

// Looks up a line edit by its resource id; teksterneHarPlads uses a null result to tell the loan
// payout dialog from the leasing one.
QLineEdit* Felt(QWidget& dlg, int nId)
{
    return KontrolMedId<QLineEdit>(dlg, nId);
}

// Types into a field as a person does: everything selected, then replaced.
void Skriv(QLineEdit* p, const QString& strTekst)
{
    // Focus comes first so the key events reach the field's own handlers; selectAll then makes the
    // typed text replace the old content instead of being appended to it.
    p->setFocus();
    p->selectAll();
    QTest::keyClicks(p, strTekst);
}

void Vis(QDialog& dlg)
{
    // Key clicks and focus checks later in each test depend on the dialog being the active window.
    // A failing QVERIFY here only returns from this helper, not from the calling test.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
}

// Every control that takes the focus is named by its label for a screen
// reader, without the mnemonic's '&'.
void KontrollerNavne(QDialog& dlg, const std::vector<std::pair<int, QString>>& arrNavne)
{
    // Each pair is a control id and its exact expected accessible name, so a name that still
    // carries '&' or any extra character fails.
    for (const auto& [nId, strNavn] : arrNavne)
        QCOMPARE(KontrolMedId<QWidget>(dlg, nId)->accessibleName(), strNavn);
}

// What a person reads is not cut off: one-line labels and buttons hold their
// text, and the amount field holds the outside message.
void KontrollerPladsTilTeksten(QDialog& dlg)
{
    for (QLabel* p : dlg.findChildren<QLabel*>()) {
        // The '&' only marks the mnemonic and is not drawn, so it is removed before measuring;
        // counting it would demand more width than the label needs.
        const QString tekst = p->text().remove(QLatin1Char('&'));
        // Wrapped labels are checked by the height they need at their current width, single-line
        // labels by the pixel width of their text; the text is the failure message, so the report
        // names what was cut off.
        if (p->wordWrap()) QVERIFY2(p->heightForWidth(p->width()) <= p->height(), qPrintable(tekst));
        else QVERIFY2(p->fontMetrics().horizontalAdvance(tekst) <= p->width(), qPrintable(tekst));
    }
    // Buttons need 8 pixels beyond their text for the frame and margins; a caption 80 pixels wide
    // needs a button at least 88 wide.
    for (QPushButton* p : dlg.findChildren<QPushButton*>())
        QVERIFY2(p->fontMetrics().horizontalAdvance(p->text().remove(QLatin1Char('&'))) + 8 <= p->width(), qPrintable(p->text()));
}

} // namespace

class TestTermindialoger : public QObject {
    Q_OBJECT
private slots:
    // Every test runs with today fixed at 15 June 2007, so dates a dialog picks at opening are
    // predictable; cleanup restores the real date.
    void init() { SaetIDag(CDato(2007, 6, 15)); }
    void cleanup() { NulstilIDag(); }

    void teksterneHarPlads()
    {
        // One of each dialog variant: the row editor in both wordings, the choice dialog for all
        // three kinds, equal payments in both wordings, the first payment, and the payout for loan
        // and leasing.
        CAnn m = Annuitetslaan();
        CLeasing l = Leasing();
        std::vector<std::unique_ptr<QDialog>> arr;
        arr.push_back(std::make_unique<CTerminDlg>(m, 0, false));
        arr.push_back(std::make_unique<CTerminDlg>(m, 0, true));
        for (int nArt : {1, 2, 3}) arr.push_back(std::make_unique<CValgDlg>(nArt));
        arr.push_back(std::make_unique<CEnsDlg>(1, 12, false));
        arr.push_back(std::make_unique<CEnsDlg>(1, 12, true));
        arr.push_back(std::make_unique<CFoersteYdelseDlg>(123456.78, 0));
        arr.push_back(std::make_unique<CUdbetalDlg>(m, true));
        arr.push_back(std::make_unique<CUdbetalDlg>(l));
        // KontrollerPladsTilTeksten fails only inside itself, so currentTestFailed is checked here
        // to stop the test and name the dialog by its object name.
        for (auto& p : arr) {
            KontrollerPladsTilTeksten(*p);
            if (QTest::currentTestFailed()) QFAIL(qPrintable(p->objectName()));
        }
        // The last two entries are the two payout dialogs; a date of 1 January 2010 makes them
        // show their outside message, which must then fit inside the amount field.
        for (auto* p : {static_cast<CUdbetalDlg*>(arr[arr.size() - 2].get()), static_cast<CUdbetalDlg*>(arr.back().get())}) {
            p->SaetDato(CDato(2010, 1, 1));
            QLineEdit* pFelt = Felt(*p, ID_UDBETAL_LAAN_BELOEB);
            // The loan dialog has ID_UDBETAL_LAAN_BELOEB and the leasing dialog
            // ID_UDBETAL_LEASING_BELOEB; a null first lookup selects the second.
            if (!pFelt) pFelt = Felt(*p, ID_UDBETAL_LEASING_BELOEB);
            QVERIFY(pFelt->fontMetrics().horizontalAdvance(p->Tekst()) + 8 <= pFelt->width());
        }
    }

    // --- 105 "Termin" ---

    void terminVisesFraRaekken()
    {
        CAnn m = Annuitetslaan();
        // Row 2 gets a fee and an information text so those fields are checked against values
        // other than the fixture's.
        m.m_arrTerminer[2].m_dGebyr = 25;
        m.m_arrTerminer[2].m_strInformation = "Afdragsfrit?";
        // The row is copied before the dialog is built, so the expected values come from the model
        // as it was handed over.
        const CTermin t = m.m_arrTerminer[2];
        CTerminDlg dlg(m, 2, false);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Termin"));
        QCOMPARE(Felt(dlg, ID_TERMIN_FRA)->text(), QStringLiteral("01/03 2007"));
        QCOMPARE(Felt(dlg, ID_TERMIN_TIL)->text(), QStringLiteral("31/03 2007"));
        // The from date is shown but cannot be edited.
        QVERIFY(!Felt(dlg, ID_TERMIN_FRA)->isEnabled());
        QCOMPARE(Felt(dlg, ID_TERMIN_YDELSE)->text(), Beloeb(t.m_dYdelse));
        QCOMPARE(Felt(dlg, ID_TERMIN_AFDRAG)->text(), Beloeb(t.m_dAfdrag));
        // A fee of 25 is shown with two decimals and a comma as decimal separator.
        QCOMPARE(Felt(dlg, ID_TERMIN_GEBYR)->text(), QStringLiteral("25,00"));
        QCOMPARE(Felt(dlg, ID_TERMIN_INFORMATION)->text(), QStringLiteral("Afdragsfrit?"));
        QCOMPARE(KontrolMedId<QCheckBox>(dlg, ID_TERMIN_SAMME)->text(),
                 QString::fromUtf8("&Benyt samme ydelse i resten af lånets løbetid"));
        KontrollerNavne(dlg, {{ID_TERMIN_FRA, "Fra"}, {ID_TERMIN_TIL, "til"}, {ID_TERMIN_YDELSE, "Ydelse"},
                              {ID_TERMIN_AFDRAG, "Afdrag"}, {ID_TERMIN_GEBYR, "Gebyr"},
                              {ID_TERMIN_INFORMATION, "Information"}});
        // The button's accessible name must not contain "->", so a screen reader is not handed an
        // arrow drawn in text.
        QVERIFY(!KontrolMedId<QPushButton>(dlg, ID_TERMIN_TIL_YDELSE)->accessibleName().contains(QLatin1String("->")));

        CSer s = Serielaan();
        // With true as last argument the same checkbox is worded with principal (afdrag) instead
        // of payment (ydelse).
        CTerminDlg dlgSerie(s, 0, true);
        QCOMPARE(KontrolMedId<QCheckBox>(dlgSerie, ID_TERMIN_SAMME)->text(),
                 QString::fromUtf8("&Benyt samme afdrag i resten af lånets løbetid"));
    }

    // Each engine-built row is consistent, so converting its own principal
    // must give its own payment and back, in every interest rule.
    void omregningFoelgerRaekkensRente_data()
    {
        // Six rows: interest in arrears or prepaid, each with a regular start, an irregular first
        // row, or a rate change inside a term.
        QTest::addColumn<bool>("bForud");
        QTest::addColumn<bool>("bSkaev");
        QTest::addColumn<bool>("bRenteskift");
        QTest::newRow("bagud") << false << false << false;
        QTest::newRow("forud") << true << false << false;
        QTest::newRow("bagud, skæv") << false << true << false;
        QTest::newRow("forud, skæv") << true << true << false;
        QTest::newRow("bagud, rente skifter i terminen") << false << false << true;
        QTest::newRow("forud, rente skifter i terminen") << true << false << true;
    }
    void omregningFoelgerRaekkensRente()
    {
        QFETCH(bool, bForud);
        QFETCH(bool, bSkaev);
        QFETCH(bool, bRenteskift);
        // A start on 20 January gives an irregular first row, 1 January a regular one; the check
        // below confirms the fixture produced the case asked for.
        CAnn m = Annuitetslaan(bForud, bSkaev ? CDato(2007, 1, 20) : CDato(2007, 1, 1));
        if (bRenteskift) {
            // A rate of 9.0 from 16 April 2007 falls inside a term; rebuilding from row 0 puts the
            // split rate into every row.
            m.m_arrRenter.push_back({CDato(2007, 4, 16), 9.0});
            m.GenberegnFra(0);
        }
        QCOMPARE(m.m_arrTerminer.front().m_bSkaev, bSkaev);
        // Rows 0, 3 and 11: the first row (irregular in the skæv cases), a middle row and the last
        // of the twelve.
        for (int k : {0, 3, 11}) {
            const CTermin& t = m.m_arrTerminer[k];
            // The two conversions must be each other's inverse within 1e-6 on every checked row;
            // the row index is the failure message.
            QVERIFY2(std::fabs(YdelseForAfdrag(m, k, t.m_dAfdrag) - t.m_dYdelse) < 1e-6, qPrintable(QString::number(k)));
            QVERIFY2(std::fabs(AfdragForYdelse(m, k, t.m_dYdelse) - t.m_dAfdrag) < 1e-6, qPrintable(QString::number(k)));
        }
        // A different principal moves the payment by it plus, when prepaid,
        // the interest saved on the smaller debt after the row.
        const double dRente = m.m_arrTerminer[3].m_dRente;
        // Asks for the payment that would go with 1000 more principal in row 3.
        const double dNy = YdelseForAfdrag(m, 3, m.m_arrTerminer[3].m_dAfdrag + 1000);
        const double dForventet = m.m_arrTerminer[3].m_dYdelse + 1000;
        // Prepaid, the payment must rise by less than 1000 but by more than 1000 minus the row's
        // interest; with interest 500 it must lie strictly between old payment + 500 and old
        // payment + 1000. In arrears it rises by exactly 1000.
        if (bForud) QVERIFY(dNy < dForventet && dNy > dForventet - dRente);
        else QVERIFY(std::fabs(dNy - dForventet) < 1e-6);
    }

    void tilbagePaaForudRaekkeUdenRenteGiverAfdragLigYdelse()
    {
        // Prepaid annuity at rate 0, so converting a payment back to principal subtracts no
        // interest.
        CAnn m = Annuitetslaan(true);
        m.m_dRentesats = 0;
        CTerminDlg dlg(m, 4, false);
        Vis(dlg);
        Skriv(Felt(dlg, ID_TERMIN_YDELSE), QStringLiteral("5000"));
        // The button converts payment to principal; 5000 typed must come back as 5.000,00 exactly.
        KontrolMedId<QPushButton>(dlg, ID_TERMIN_TIL_AFDRAG)->click();
        QCOMPARE(Felt(dlg, ID_TERMIN_AFDRAG)->text(), QStringLiteral("5.000,00"));
    }

    void feltetOmregnesNaarManForladerDet()
    {
        CAnn m = Annuitetslaan();
        const CTermin t = m.m_arrTerminer[5];
        // Row 5's interest is kept because in this arrears loan the dialog converts by principal =
        // payment − interest and back.
        const double dRente = t.m_dRente;
        CTerminDlg dlg(m, 5, false);
        Vis(dlg);
        // The payment field has the focus at opening, its text selected.
        QCOMPARE(QApplication::focusWidget(), Felt(dlg, ID_TERMIN_YDELSE));
        // No selectAll is needed: the text is already selected at opening, so typing replaces it.
        QTest::keyClicks(Felt(dlg, ID_TERMIN_YDELSE), QStringLiteral("9000"));
        // Tab moves the focus out, which reformats the payment and recomputes the principal as
        // 9000 minus the row's interest.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Felt(dlg, ID_TERMIN_YDELSE)->text(), QStringLiteral("9.000,00"));
        QCOMPARE(Felt(dlg, ID_TERMIN_AFDRAG)->text(), Beloeb(9000 - dRente));

        Skriv(Felt(dlg, ID_TERMIN_AFDRAG), QStringLiteral("7000,5"));
        // Moving the focus by setFocus, without a key press, also triggers the conversion.
        Felt(dlg, ID_TERMIN_GEBYR)->setFocus();
        QCOMPARE(Felt(dlg, ID_TERMIN_AFDRAG)->text(), QStringLiteral("7.000,50"));
        // The typed principal 7000.5 plus the row's interest gives the new payment.
        QCOMPARE(Felt(dlg, ID_TERMIN_YDELSE)->text(), Beloeb(7000.5 + dRente));

        // Passing through a field without typing converts nothing back.
        const QString strAfdrag = Felt(dlg, ID_TERMIN_AFDRAG)->text();
        Felt(dlg, ID_TERMIN_YDELSE)->setFocus();
        Felt(dlg, ID_TERMIN_GEBYR)->setFocus();
        QCOMPARE(Felt(dlg, ID_TERMIN_AFDRAG)->text(), strAfdrag);

        // The fee is only reformatted to two decimals; it converts nothing.
        Skriv(Felt(dlg, ID_TERMIN_GEBYR), QStringLiteral("12,5"));
        Felt(dlg, ID_TERMIN_INFORMATION)->setFocus();
        QCOMPARE(Felt(dlg, ID_TERMIN_GEBYR)->text(), QStringLiteral("12,50"));
    }

    void enterGemmerEscapeAfbryder()
    {
        CAnn m = Annuitetslaan();
        // Row 2's interest gives the principal expected after Enter.
        const double dRente = m.m_arrTerminer[2].m_dRente;
        {
            CTerminDlg dlg(m, 2, false);
            Vis(dlg);
            QTest::keyClicks(Felt(dlg, ID_TERMIN_YDELSE), QStringLiteral("8000"));
            // Enter in the payment field converts it first, as leaving it would.
            QTest::keyClick(Felt(dlg, ID_TERMIN_YDELSE), Qt::Key_Return);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(dlg.Ydelse(), 8000.0);
            // The principal is compared after CTalFormat::Afrund, the same two-decimal rounding as
            // the text shown.
            QCOMPARE(dlg.Afdrag(), CTalFormat::Afrund(8000 - dRente));
            QVERIFY(!dlg.SammeForResten());
        }
        {
            CTerminDlg dlg(m, 2, false);
            Vis(dlg);
            Skriv(Felt(dlg, ID_TERMIN_INFORMATION), QStringLiteral("x"));
            // The checkbox is ticked before cancelling, so the check below shows that Escape
            // discards it.
            KontrolMedId<QCheckBox>(dlg, ID_TERMIN_SAMME)->setChecked(true);
            QTest::keyClick(Felt(dlg, ID_TERMIN_INFORMATION), Qt::Key_Escape);
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QVERIFY(!dlg.SammeForResten());
        }
    }

    void negativtAfdragGemmerKunGebyrOgInformation()
    {
        CAnn m = Annuitetslaan();
        CTerminDlg dlg(m, 1, false);
        Vis(dlg);
        // A payment below the interest gives a negative principal.
        Skriv(Felt(dlg, ID_TERMIN_YDELSE), QStringLiteral("100"));
        Skriv(Felt(dlg, ID_TERMIN_GEBYR), QStringLiteral("30"));
        Skriv(Felt(dlg, ID_TERMIN_INFORMATION), QStringLiteral("Rentebetaling"));
        // IDOK is clicked directly; the dialog still closes with the negative principal, as
        // Afdrag() shows.
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QVERIFY(dlg.Afdrag() < 0);
        CTermin t = m.m_arrTerminer[1];
        const CTermin foer = t;
        // Overfoer writes into a copy of row 1: with a negative principal, payment and principal
        // stay as they were and only fee and information change.
        dlg.Overfoer(t);
        QCOMPARE(t.m_dYdelse, foer.m_dYdelse);
        QCOMPARE(t.m_dAfdrag, foer.m_dAfdrag);
        QCOMPARE(t.m_dGebyr, 30.0);
        QCOMPARE(t.m_strInformation, std::string("Rentebetaling"));

        // A principal of exactly 0 is stored.
        CTerminDlg dlgNul(m, 1, false);
        Vis(dlgNul);
        // Zero is the boundary: unlike a negative principal it is stored, and the payment becomes
        // the row's rounded interest.
        Skriv(Felt(dlgNul, ID_TERMIN_AFDRAG), QStringLiteral("0"));
        KontrolMedId<QPushButton>(dlgNul, IDOK)->click();
        dlgNul.Overfoer(t);
        QCOMPARE(t.m_dAfdrag, 0.0);
        QCOMPARE(t.m_dYdelse, CTalFormat::Afrund(m.m_arrTerminer[1].m_dRente));
    }

    // A dialog torn down while shown hands its fields a last focus-out after
    // its own members are gone; the conversion must not run then (it used
    // to, reaching into the destroyed dialog and the model).
    void lukketDialogOmregnerIkkeEfterSinTid()
    {
        CAnn m = Annuitetslaan();
        {
            auto pDlg = std::make_unique<CTerminDlg>(m, 2, false);
            Vis(*pDlg);
            QTest::keyClicks(Felt(*pDlg, ID_TERMIN_YDELSE), QStringLiteral("8000"));
            // A marker written after typing and before teardown; the check after the block
            // requires it unchanged through the dialog's destruction.
            m.m_dTerminsrente = 12345;
        }
        QCOMPARE(m.m_dTerminsrente, 12345.0);
        {
            // The first-payment dialog is torn down with typed text as well; no comparison
            // follows, so this block passes as long as the destruction completes.
            auto pDlg = std::make_unique<CFoersteYdelseDlg>(2000, 0);
            Vis(*pDlg);
            QTest::keyClicks(Felt(*pDlg, ID_FOERSTE_YDELSE), QStringLiteral("3000"));
        }
    }

    // --- 106, what a change alters ---

    void valgetsTeksterFoelgerArten_data()
    {
        QTest::addColumn<int>("nArt");
        QTest::addColumn<QString>("strTitel");
        QTest::addColumn<QString>("strTekst");
        QTest::addColumn<QString>("strFremover");
        QTest::addColumn<QString>("strLoebetid");
        // Kinds 1, 2 and 3 are leasing, annuity and serial loan, as the row names say; leasing has
        // its own title, question and length button, and serial says principals instead of
        // payments.
        QTest::newRow("leasing") << 1 << QString::fromUtf8("Leasingforløb")
                                 << QString::fromUtf8("Ændringen vil påvirke leasingen i dens restløbetid. Hvad skal ændres ?")
                                 << QString::fromUtf8("Ydelserne fremover") << QString::fromUtf8("Leasingens løbetid");
        QTest::newRow("annuitet") << 2 << QString::fromUtf8("Låneforløb")
                                  << QString::fromUtf8("Ændringen vil påvirke lånet i dets restløbetid. Hvad skal ændres ?")
                                  << QString::fromUtf8("Ydelserne fremover") << QString::fromUtf8("Lånets løbetid");
        QTest::newRow("serie") << 3 << QString::fromUtf8("Låneforløb")
                               << QString::fromUtf8("Ændringen vil påvirke lånet i dets restløbetid. Hvad skal ændres ?")
                               << QString::fromUtf8("Afdragene fremover") << QString::fromUtf8("Lånets løbetid");
    }
    void valgetsTeksterFoelgerArten()
    {
        QFETCH(int, nArt);
        QFETCH(QString, strTitel);
        QFETCH(QString, strTekst);
        QFETCH(QString, strFremover);
        QFETCH(QString, strLoebetid);
        CValgDlg dlg(nArt);
        QCOMPARE(dlg.windowTitle(), strTitel);
        QCOMPARE(KontrolMedId<QLabel>(dlg, ID_VALG_TEKST)->text(), strTekst);
        QCOMPARE(KontrolMedId<QPushButton>(dlg, ID_VALG_FREMOVER)->text(), strFremover);
        QCOMPARE(KontrolMedId<QPushButton>(dlg, ID_VALG_LOEBETID)->text(), strLoebetid);
        // The buttons are read by their own texts, the question with the dialog.
        QCOMPARE(KontrolMedId<QPushButton>(dlg, ID_VALG_FREMOVER)->accessibleName(), QString());
        QCOMPARE(dlg.accessibleDescription(), strTekst);
        // The question is not cut off.
        auto* pTekst = KontrolMedId<QLabel>(dlg, ID_VALG_TEKST);
        QVERIFY(pTekst->heightForWidth(pTekst->width()) <= pTekst->height());
    }

    void valgetsSvar()
    {
        // Each pair is an action on the shown dialog and the Fremover() expected afterwards: only
        // the length button gives false, while the payments button, Escape, Enter on the focused
        // widget and closing all give true.
        const std::pair<std::function<void(CValgDlg&)>, bool> svar[] = {
            {[](CValgDlg& d) { KontrolMedId<QPushButton>(d, ID_VALG_LOEBETID)->click(); }, false},
            {[](CValgDlg& d) { KontrolMedId<QPushButton>(d, ID_VALG_FREMOVER)->click(); }, true},
            {[](CValgDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
            {[](CValgDlg&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, true},
            {[](CValgDlg& d) { d.close(); }, true},
        };
        for (const auto& [handling, bFremover] : svar) {
            // A fresh dialog for each action, so no answer carries over to the next one.
            CValgDlg dlg(CVeboDoc::annuitet);
            Vis(dlg);
            handling(dlg);
            QVERIFY(!dlg.isVisible());
            QCOMPARE(dlg.Fremover(), bFremover);
        }
    }

    // --- 107, equal payments from a term ---

    void ensTilbyderTerminenMarkeret()
    {
        // Term 3 is offered out of 12; false selects the payment wording.
        CEnsDlg dlg(3, 12, false);
        Vis(dlg);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Ret ydelser"));
        QCOMPARE(KontrolMedId<QLabel>(dlg, ID_ENS_TEKST)->text(),
                 QString::fromUtf8("Afdrag lånet med lige store ydelser fra og med termin"));
        QCOMPARE(Felt(dlg, ID_ENS_TERMIN)->text(), QStringLiteral("3"));
        // The offered term is selected, so typing replaces it.
        QCOMPARE(Felt(dlg, ID_ENS_TERMIN)->selectedText(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), Felt(dlg, ID_ENS_TERMIN));
        KontrollerNavne(dlg, {{ID_ENS_TERMIN, QString::fromUtf8("Afdrag lånet med lige store ydelser fra og med termin")}});

        CEnsDlg dlgSerie(1, 4, true);
        QCOMPARE(dlgSerie.windowTitle(), QStringLiteral("Ret afdrag"));
        const QString strSerie = QString::fromUtf8("Afdrag lånet med lige store afdrag fra og med termin");
        QCOMPARE(KontrolMedId<QLabel>(dlgSerie, ID_ENS_TEKST)->text(), strSerie);
        KontrollerNavne(dlgSerie, {{ID_ENS_TERMIN, strSerie}});
    }

    void ensOpNedHolderSigIndenfor1TilM()
    {
        // Term 2 of 3 is offered.
        CEnsDlg dlg(2, 3, false);
        Vis(dlg);
        QLineEdit* pFelt = Felt(dlg, ID_ENS_TERMIN);
        // Four Up presses from 2 stop at the maximum 3.
        for (int i = 0; i < 4; ++i) QTest::keyClick(pFelt, Qt::Key_Up);
        QCOMPARE(pFelt->text(), QStringLiteral("3"));
        // Five steps down through the up-down stop at the minimum 1.
        for (int i = 0; i < 5; ++i) KontrolMedId<COpNed>(dlg, ID_ENS_OPNED)->Trin(-1);
        QCOMPARE(pFelt->text(), QStringLiteral("1"));
        QTest::keyClick(pFelt, Qt::Key_Return);
        // Resultat is zero-based: term 1 gives 0.
        QCOMPARE(dlg.Resultat(), 0);
    }

    // A typed number outside 1..M would become a row index past the
    // schedule; OK refuses it, names the range and keeps the dialog open.
    void ensAfviserTermingUdenforOmraadet()
    {
        // 0 lies below the range, 13 and 999999999 above it, and the empty text is no number at
        // all.
        for (const QString& strTastet : {QStringLiteral("0"), QStringLiteral("13"), QStringLiteral("999999999"), QString()}) {
            CEnsDlg dlg(1, 12, false);
            Vis(dlg);
            Skriv(Felt(dlg, ID_ENS_TERMIN), strTastet);
            // Typing an empty string leaves the selected "1" in place, so the field is cleared
            // explicitly.
            if (strTastet.isEmpty()) Felt(dlg, ID_ENS_TERMIN)->clear();
            // The guard answers the message box by accepting it; the texts it records are checked
            // below.
            CDialogVagt vagt([](QWidget* p) { static_cast<QDialog*>(p)->accept(); });
            QTest::keyClick(Felt(dlg, ID_ENS_TERMIN), Qt::Key_Return);
            // Exactly one message per refused entry.
            QCOMPARE(vagt.m_arrTekster.size(), 1);
            QVERIFY2(vagt.m_arrTekster[0].contains(QLatin1String("fra 1 til 12")), qPrintable(vagt.m_arrTekster[0]));
            QVERIFY(dlg.isVisible());
            // Resultat stays -1, meaning no term was chosen.
            QCOMPARE(dlg.Resultat(), -1);
        }
        CEnsDlg dlg(1, 12, false);
        Vis(dlg);
        Skriv(Felt(dlg, ID_ENS_TERMIN), QStringLiteral("12"));
        QTest::keyClick(Felt(dlg, ID_ENS_TERMIN), Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // 12, the largest valid term, gives index 11.
        QCOMPARE(dlg.Resultat(), 11);

        CEnsDlg dlgAfbrudt(5, 12, false);
        Vis(dlgAfbrudt);
        QTest::keyClick(Felt(dlgAfbrudt, ID_ENS_TERMIN), Qt::Key_Escape);
        // Escape leaves Resultat at -1, though term 5 was offered.
        QCOMPARE(dlgAfbrudt.Resultat(), -1);
    }

    // --- 115 "Første ydelse" ---

    void foersteYdelseForeslaar_data()
    {
        QTest::addColumn<double>("dForslag");
        QTest::addColumn<QString>("strVist");
        // With a payment of 2000, a suggestion above it is shown, one below or equal shows 2000,
        // and 0 shows 0,00.
        QTest::newRow("forslag over ydelsen") << 2500.0 << QStringLiteral("2.500,00");
        QTest::newRow("forslag under ydelsen") << 1500.0 << QStringLiteral("2.000,00");
        QTest::newRow("forslag lig ydelsen") << 2000.0 << QStringLiteral("2.000,00");
        QTest::newRow("intet forslag") << 0.0 << QStringLiteral("0,00");
    }
    void foersteYdelseForeslaar()
    {
        QFETCH(double, dForslag);
        QFETCH(QString, strVist);
        // The text below always quotes the payment 2000, whatever the suggestion.
        CFoersteYdelseDlg dlg(2000, dForslag);
        QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Første ydelse"));
        QCOMPARE(Felt(dlg, ID_FOERSTE_YDELSE)->text(), strVist);
        QCOMPARE(KontrolMedId<QLabel>(dlg, ID_FOERSTE_TEKST)->text(),
                 QString::fromUtf8("Ved en skæv første termin vil ydelsen bliver mindre end ovenstående beløb, "
                                   "hvis ovenstående beløb = 2.000,00"));
        KontrollerNavne(dlg, {{ID_FOERSTE_YDELSE, QStringLiteral("Ydelse for første termin")}});
    }

    void foersteYdelseSvar()
    {
        {
            CFoersteYdelseDlg dlg(2000, 0);
            Vis(dlg);
            Skriv(Felt(dlg, ID_FOERSTE_YDELSE), QStringLiteral("2345,678"));
            // Leaving the field shows the amount as a rate: up to six decimals.
            QTest::keyClick(Felt(dlg, ID_FOERSTE_YDELSE), Qt::Key_Tab);
            QCOMPARE(Felt(dlg, ID_FOERSTE_YDELSE)->text(), QStringLiteral("2345,678"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Enter on the focused widget accepts, and the three decimals are kept exactly.
            QCOMPARE(dlg.FoersteYdelse(), 2345.678);
        }
        {
            CFoersteYdelseDlg dlg(2000, 2500);
            Vis(dlg);
            Skriv(Felt(dlg, ID_FOERSTE_YDELSE), QStringLiteral("3000"));
            // Escape returns the payment given at construction, 2000, not the suggestion 2500 or
            // the typed 3000.
            QTest::keyClick(Felt(dlg, ID_FOERSTE_YDELSE), Qt::Key_Escape);
            QCOMPARE(dlg.FoersteYdelse(), 2000.0);
        }
        // The callable the leasing calculation asks.
        CDialogVagt vagt([](QWidget* p) {
            Skriv(Felt(*p, ID_FOERSTE_YDELSE), QStringLiteral("2100"));
            KlikKnap(p, QStringLiteral("1"));
        });
        // Called with payment 2000 and no suggestion, the callable opens dialog 115 and returns
        // the 2100 typed by the guard.
        QCOMPARE(FoersteYdelseDialog(nullptr)(2000, 0), 2100.0);
        // Only dialog "115" was seen, so the callable opens nothing else.
        QCOMPARE(vagt.m_arrSete, QStringList{QStringLiteral("115")});
    }

    // --- 111 and 112, payout ---

    void udbetalingVisesStraksOgVedHverDato()
    {
        CAnn m = Annuitetslaan();
        // The rows are copied so the check at the end shows the payout dialog leaves the schedule
        // unchanged.
        const std::vector<CTermin> foer = m.m_arrTerminer;
        CUdbetalDlg dlg(m, false);
        QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Beregning af udbetaling af annuitetslån"));
        KontrollerNavne(dlg, {{ID_UDBETAL_LAAN_DATO, QString::fromUtf8("Dato hvor lånet udbetales")},
                              {ID_UDBETAL_LAAN_BELOEB, QString::fromUtf8("Beløb inkl. renter og bidrag, men eksl. gebyr")}});
        // Today (15 June 2007) at once.
        QCOMPARE(KontrolMedId<QDateEdit>(dlg, ID_UDBETAL_LAAN_DATO)->date(), QDate(2007, 6, 15));
        // value() is taken because an in-range date has an amount.
        QCOMPARE(dlg.Tekst(), Beloeb(m.BeloebPaaDato(CDato(2007, 6, 15)).value()));
        QVERIFY(dlg.Tekst() != QString::fromUtf8("Datoen ligger udenfor lånets løbetid."));

        // The picker's own change shows the new day's amount.
        KontrolMedId<QDateEdit>(dlg, ID_UDBETAL_LAAN_DATO)->setDate(QDate(2007, 3, 1));
        QCOMPARE(dlg.Tekst(), Beloeb(m.BeloebPaaDato(CDato(2007, 3, 1)).value()));
        // The last row's end date is outside; the day before is not.
        const CDato dtSlut = m.m_arrTerminer.back().m_dtTil;
        // The last row's end date counts as outside, the day before as inside.
        dlg.SaetDato(dtSlut);
        QCOMPARE(dlg.Tekst(), QString::fromUtf8("Datoen ligger udenfor lånets løbetid."));
        dlg.SaetDato(dtSlut - 1);
        QCOMPARE(dlg.Tekst(), Beloeb(m.BeloebPaaDato(dtSlut - 1).value()));
        // A day before the schedule starts is outside too.
        dlg.SaetDato(CDato(2006, 12, 31));
        QCOMPARE(dlg.Tekst(), QString::fromUtf8("Datoen ligger udenfor lånets løbetid."));
        QVERIFY(m.m_arrTerminer == foer);

        CSer s = Serielaan();
        // true selects the serial loan title.
        CUdbetalDlg dlgSerie(s, true);
        QCOMPARE(dlgSerie.windowTitle(), QString::fromUtf8("Beregning af udbetaling af serielån"));
        QCOMPARE(dlgSerie.Tekst(), Beloeb(s.BeloebPaaDato(CDato(2007, 6, 15)).value()));

        CLeasing l = Leasing();
        CUdbetalDlg dlgLeasing(l);
        QCOMPARE(dlgLeasing.windowTitle(), QString::fromUtf8("Beregning af udbetaling af leasing"));
        KontrollerNavne(dlgLeasing, {{ID_UDBETAL_LEASING_DATO, QString::fromUtf8("Dato hvor leasingen udbetales")},
                                     {ID_UDBETAL_LEASING_BELOEB, QString::fromUtf8("Beløb inkl. renter, men eksl. gebyr")}});
        QCOMPARE(dlgLeasing.Tekst(), Beloeb(l.BeloebPaaDato(CDato(2007, 6, 15)).value()));
        // The leasing dialog uses the same outside message as the loans.
        dlgLeasing.SaetDato(CDato(2009, 1, 1));
        QCOMPARE(dlgLeasing.Tekst(), QString::fromUtf8("Datoen ligger udenfor lånets løbetid."));
    }

    void udbetalingLukkesMedEnterOgEscape()
    {
        CAnn m = Annuitetslaan();
        for (Qt::Key tast : {Qt::Key_Return, Qt::Key_Escape}) {
            CUdbetalDlg dlg(m, false);
            Vis(dlg);
            // The date picker has the focus at opening, so the key goes to it.
            QCOMPARE(QApplication::focusWidget(), KontrolMedId<QWidget>(dlg, ID_UDBETAL_LAAN_DATO));
            QTest::keyClick(QApplication::focusWidget(), tast);
            QVERIFY(!dlg.isVisible());
        }
    }

    // The dialog shows, for any day, what kalvo-cli payout prints for the
    // saved document.
    void udbetalingSomKalvoCli()
    {
        QTemporaryDir mappe;
        // Annuity in arrears and prepaid, serial prepaid, and leasing in arrears.
        const std::pair<CVeboDoc::Type, bool> arter[] = {
            {CVeboDoc::annuitet, false}, {CVeboDoc::annuitet, true}, {CVeboDoc::serie, true}, {CVeboDoc::leasing, false}};
        for (auto [nType, bForud] : arter) {
            CVeboDoc doc;
            doc.m_nType = nType;
            // Each document holds all three contracts starting on 20 January; m_nType decides
            // which one the dialog is built from.
            doc.m_ann = Annuitetslaan(bForud, CDato(2007, 1, 20));
            // A contribution of 0.5 per mille, so the loan amounts include contributions, as the
            // label says.
            doc.m_ann.m_dBidragPromille = 0.5;
            doc.m_ann.BeregnBidrag();
            doc.m_ser = Serielaan(bForud);
            doc.m_leasing = Leasing(bForud);
            // The same path is used each time, and each save overwrites the file.
            const QString strSti = mappe.filePath(QStringLiteral("laan.kv"));
            std::string strFejl;
            QVERIFY2(GemDokument(strSti.toStdString(), doc, strFejl), strFejl.c_str());
            // Read back, as the program opens it.
            CVeboDoc aabnet;
            QVERIFY(LaesDokument(strSti.toStdString(), aabnet, strFejl));
            const bool bSerie = nType == CVeboDoc::serie;
            // The dialog is built from the document read back, so the comparison covers saving and
            // reading as well.
            auto pDlg = nType == CVeboDoc::leasing
                            ? std::make_unique<CUdbetalDlg>(aabnet.m_leasing)
                            : std::make_unique<CUdbetalDlg>(bSerie ? aabnet.m_ser : aabnet.m_ann, bSerie);
            const QString strEtiket = QString::fromUtf8(nType == CVeboDoc::leasing ? "Beløb inkl. renter, men eksl. gebyr: "
                                                                                   : "Beløb inkl. renter og bidrag, men eksl. gebyr: ");
            // Days before and at the start, around the irregular start on 20 January, and near and
            // after the year's end, so amounts and the outside message are both compared.
            for (QDate d : {QDate(2006, 12, 31), QDate(2007, 1, 1), QDate(2007, 1, 19), QDate(2007, 1, 20),
                            QDate(2007, 6, 15), QDate(2007, 12, 19), QDate(2007, 12, 31), QDate(2008, 1, 19)}) {
                QProcess cli;
                cli.start(QStringLiteral(KALVO_CLI), {QStringLiteral("payout"), strSti, QStringLiteral("--date"),
                                                      d.toString(Qt::ISODate)});
                // Up to ten seconds per run; the exit code must be 0 for every date, outside ones
                // included.
                QVERIFY(cli.waitForFinished(10000));
                QCOMPARE(cli.exitCode(), 0);
                const QStringList linjer = QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'));
                pDlg->SaetDato(CDato(d.year(), d.month(), d.day()));
                // The second output line must equal the dialog's label followed by its text;
                // value(1) gives an empty string when there is no second line, so the comparison
                // fails instead of indexing past the list.
                QCOMPARE(strEtiket + pDlg->Tekst(), linjer.value(1));
            }
        }
    }
};

KALVO_GUI_TEST_KLASSE(termindialoger, TestTermindialoger)
#include "tst_termindialoger.moc"
