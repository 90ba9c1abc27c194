// The settings and About dialogs, and the templates they are built from.

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include "testprogram.h"
#include "ui/dialogbygger.h"
#include "ui/hjaelp.h"
#include "app/indstillingerdlg.h"
#include "ui/linkfelt.h"
#include "app/mainframe.h"
#include "app/nytdokumentdlg.h"
#include "app/omdlg.h"
#include "app/veboapp.h"
#include "ui/visning.h"
#include "hjaelper.h"
#include "res/kommandoer.h"
#include "tegn/rapportindstillinger.h"

// Collects each URL that QDesktopServices passes to it. setUrlHandler names Aabn by string, so
// Aabn must stay a slot that takes a const QUrl&.
class CUrlModtager : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_arrModtaget;
public slots:
    void Aabn(const QUrl& url) { m_arrModtaget << url; }
};

class TestDialoger : public QObject {
    Q_OBJECT
private slots:
    // The build tree holds the guide beside the tests; F1 here is asked only
    // which context it names, and says that no guide is found.
    void initTestCase() { CHjaelp::SaetMappe(m_ingenHjaelp.path()); }

    // Every test gets a fresh settings store and a newly started app, so no test sees what another
    // wrote. The store is made first because the app starts under it.
    void init()
    {
        m_pIndst = std::make_unique<CTestIndstillinger>();
        // The guard lives only until init returns, so it covers only the dialogs that Start may
        // raise.
        CDialogVagt vagt(Afvis);
        m_pApp = std::make_unique<CVeboApp>(UnikInstans());
        QVERIFY(m_pApp->Start());
    }
    void cleanup()
    {
        // Teardown runs in the reverse order of init: the app goes before the test settings it was
        // started under.
        m_pApp.reset();
        m_pIndst.reset();
    }

    void skabelonensKontrollerFindesVedId()
    {
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        // QVERIFY2 prints the id that failed, so a missing control names itself.
        for (int nId : {1, 2, 1006, 1007, 1008, 1009, 1010, 1011, 1161, 1162})
            QVERIFY2(KontrolMedId<QWidget>(dlg, nId), qPrintable(QString::number(nId)));
        QVERIFY(!KontrolMedId<QLineEdit>(dlg, ID_SKRIFT_NAVN)->isEnabled());
        QVERIFY(KontrolMedId<QPushButton>(dlg, IDOK)->isDefault());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Indstillinger"));

        // Dialog units follow the font: 235 × 310 units at its base units.
        const QSize enhed = DialogGrundenheder(dlg.font());
        // Adding half the divisor rounds to the nearest pixel. With base units of 8 × 16, the
        // width is (1880 + 2) / 4 = 470 and the height is (4960 + 4) / 8 = 620.
        QCOMPARE(dlg.width(), (235 * enhed.width() + 2) / 4);
        QCOMPARE(dlg.height(), (310 * enhed.height() + 4) / 8);
        // Every one-line label is wide enough for its text.
        for (QLabel* p : dlg.findChildren<QLabel*>()) {
            if (p->wordWrap()) continue;
            // The mnemonic ampersand is not drawn, so it is removed before the text is measured.
            const QString tekst = p->text().remove(QLatin1Char('&'));
            QVERIFY2(p->fontMetrics().horizontalAdvance(tekst) <= p->width(), qPrintable(tekst));
        }
        // A push button may be up to 4 pixels narrower than its size hint and still pass.
        for (QPushButton* p : dlg.findChildren<QPushButton*>())
            QVERIFY2(p->sizeHint().width() <= p->width() + 4, qPrintable(p->text()));
    }

    void etiketterFlytterFokusTilDeresFelt()
    {
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        const std::pair<Qt::Key, int> genveje[] = {
            {Qt::Key_T, ID_TOP_MARGIN}, {Qt::Key_B, ID_BUND_MARGIN}, {Qt::Key_E, ID_VENSTRE_MARGIN}, {Qt::Key_H, ID_HOEJRE_MARGIN},
            {Qt::Key_U, ID_SKATTESATS}, {Qt::Key_G, ID_GRAFSIDE}, {Qt::Key_S, ID_SKATTETABEL}};
        // Alt plus each label's letter must focus the field after that label. The left margin's
        // accessible name comes from its label.
        for (auto [tast, nId] : genveje) {
            QTest::keyClick(&dlg, tast, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), KontrolMedId<QWidget>(dlg, nId));
        }
        QCOMPARE(KontrolMedId<QWidget>(dlg, ID_VENSTRE_MARGIN)->accessibleName(), QStringLiteral("Venstre margin"));
    }

    // OK with nothing changed must report Skrevet as false and must create no settings file, even
    // though the app is connected to write.
    void okUdenAendringerSkriverIntet()
    {
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        dlg.show();
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.Skrevet());
        QVERIFY(!QFileInfo::exists(m_pIndst->Fil()));
    }

    void margenerVisesOgLaesesSomHeleMillimeter()
    {
        m_pApp->m_indstillinger.m_nTopMargin = 12;
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        // The fields show the stored values: the top margin set just above, and the font name and
        // size the settings start with.
        QCOMPARE(KontrolMedId<QLineEdit>(dlg, ID_TOP_MARGIN)->text(), QStringLiteral("12"));
        QCOMPARE(KontrolMedId<QLineEdit>(dlg, ID_SKRIFT_NAVN)->text(), QStringLiteral("Arial"));
        QCOMPARE(KontrolMedId<QLineEdit>(dlg, ID_SKRIFT_STOERRELSE)->text(), QStringLiteral("12"));
        // Only digits can be typed.
        auto* pVenstre = KontrolMedId<QLineEdit>(dlg, ID_VENSTRE_MARGIN);
        pVenstre->clear();
        QTest::keyClicks(pVenstre, QStringLiteral("2a5,"));
        // The margin fields accept digits only, so the letter and the comma are dropped from
        // "2a5,".
        QCOMPARE(pVenstre->text(), QStringLiteral("25"));
        KontrolMedId<QLineEdit>(dlg, ID_HOEJRE_MARGIN)->clear();
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QVERIFY(dlg.Skrevet());
        QCOMPARE(m_pApp->m_indstillinger.m_nLeftMargin, 25);
        QCOMPARE(m_pApp->m_indstillinger.m_nRightMargin, 0);   // an empty field reads as 0

        // All thirteen values are written, the size recomputed from the height.
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        QCOMPARE(s.allKeys().size(), 13);
        QCOMPARE(s.value("LeftMargin").toInt(), 25);
        QCOMPARE(s.value("TopMargin").toInt(), 12);
        QCOMPARE(s.value("FontPointSize").toInt(), 12);
        QCOMPARE(s.value("FontName").toString(), QStringLiteral("Arial"));
        // Reading the store into a fresh object must give the app's settings again, so every
        // written key round-trips.
        CIndstillinger laest;
        laest.Laes(s);
        QCOMPARE(laest, m_pApp->m_indstillinger);
    }

    // The deferred tax of the leasing report: 22 % unless the user sets
    // another rate; the key is written only when it differs from 22, so a
    // settings file of a user who never changed it stays as it was.
    void skattesatsForUdskudtSkat()
    {
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* pSats = KontrolMedId<QLineEdit>(dlg, ID_SKATTESATS);
        QCOMPARE(pSats->text(), QStringLiteral("22"));
        // The guard presses OK on each message box, with or without a mnemonic, and records the
        // message text.
        CDialogVagt vagt([&](QWidget* p) {
            KlikKnap(p, QStringLiteral("OK")) || KlikKnap(p, QStringLiteral("&OK"));
        });
        // Four rates are refused: no number, above 100, negative and empty. Each one keeps the
        // dialog open, puts focus back on the field and raises one message, so four texts are
        // recorded and the stored rate stays 22.
        for (const char* szForkert : {"abc", "101", "-1", ""}) {
            pSats->setText(QString::fromUtf8(szForkert));
            KontrolMedId<QPushButton>(dlg, IDOK)->click();
            QVERIFY2(dlg.isVisible(), szForkert);
            QCOMPARE(dlg.focusWidget(), static_cast<QWidget*>(pSats));
        }
        QCOMPARE(vagt.m_arrTekster.size(), 4);
        QCOMPARE(vagt.m_arrTekster[0], QStringLiteral("Udskudt skat skal være en procentsats fra 0 til 100, for eksempel 22."));
        QCOMPARE(m_pApp->m_indstillinger.m_dSkattesats, 22.0);

        // A decimal comma is read, so "22,5" gives 22.5. The rate now differs from 22, so
        // Skattesats becomes the fourteenth key, and the report settings the app hands out show it
        // at once.
        pSats->setText(QStringLiteral("22,5"));
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QVERIFY(dlg.Skrevet());
        QCOMPARE(m_pApp->m_indstillinger.m_dSkattesats, 22.5);
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        QCOMPARE(s.allKeys().size(), 14);
        QCOMPARE(s.value("Skattesats").toDouble(), 22.5);
        QCOMPARE(m_pApp->RapportIndstillinger().m_dSkattesats, 22.5);
        CIndstillinger laest;
        laest.Laes(s);
        QCOMPARE(laest, m_pApp->m_indstillinger);

        // Writing 22 again removes the key rather than storing the default.
        m_pApp->m_indstillinger.m_dSkattesats = 22;
        m_pApp->m_indstillinger.Skriv(s);
        QVERIFY(!s.contains("Skattesats"));
    }

    // The report's chart page: off unless the user ticks it, and the key is
    // written only while it is on.
    void grafsideIUdskriften()
    {
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        auto* pGraf = KontrolMedId<QCheckBox>(dlg, ID_GRAFSIDE);
        QVERIFY(!pGraf->isChecked());
        // Ticking the box and pressing OK stores Grafside as 1, and the report reader sees the
        // page switched on.
        pGraf->setChecked(true);
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QVERIFY(dlg.Skrevet());
        QVERIFY(m_pApp->RapportIndstillinger().m_bGrafside);
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        QCOMPARE(s.value("Grafside").toInt(), 1);
        QVERIFY(LaesRapportIndstillinger(s).m_bGrafside);

        // A second dialog on the same settings shows the box ticked. Unticking it removes the key
        // instead of writing 0.
        CIndstillingerDlg igen(m_pApp->m_indstillinger, 96);
        Forbind(igen);
        QVERIFY(KontrolMedId<QCheckBox>(igen, ID_GRAFSIDE)->isChecked());
        KontrolMedId<QCheckBox>(igen, ID_GRAFSIDE)->setChecked(false);
        KontrolMedId<QPushButton>(igen, IDOK)->click();
        QVERIFY(igen.Skrevet());
        QVERIFY(!s.contains("Grafside"));
        QVERIFY(!LaesRapportIndstillinger(s).m_bGrafside);
    }

    // "Amortiseret kostpris beregnes": yearly as always until the user
    // chooses the effective-interest method; the key is written only while
    // that is chosen, and the report part kalvo-tegn reads carries it.
    void amortiseretKostprisBeregnes()
    {
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        auto* pMetode = KontrolMedId<QComboBox>(dlg, ID_KOSTPRISMETODE);
        QCOMPARE(pMetode->count(), 2);
        QCOMPARE(pMetode->itemText(0), QStringLiteral("årligt (som hidtil)"));
        QCOMPARE(pMetode->itemText(1), QStringLiteral("efter den effektive rentes metode"));
        // Index 0, the yearly method, is selected until the user picks another.
        QCOMPARE(pMetode->currentIndex(), 0);
        // Alt+M reaches it from its label.
        QLabel* pEtiket = nullptr;
        // The label is found by its text with the ampersand in it, and its buddy must be the
        // combo.
        for (QLabel* p : dlg.findChildren<QLabel*>())
            if (p->text() == QStringLiteral("A&mortiseret kostpris beregnes")) pEtiket = p;
        QVERIFY(pEtiket);
        QCOMPARE(pEtiket->buddy(), pMetode);

        pMetode->setCurrentIndex(1);
        // A screenshot for a person to look at, under Xvfb.
        if (const QByteArray mappe = qgetenv("KALVO_SKAERMBILLEDER"); !mappe.isEmpty()) {
            dlg.show();
            QTest::qWait(300);
            dlg.grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/indstillinger.png"));
            dlg.hide();
        }
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QVERIFY(dlg.Skrevet());
        // Index 1 stores "effektiv" under INDST_KOSTPRISMETODE, and both the app's report settings
        // and the report reader give effektivRente.
        QCOMPARE(m_pApp->RapportIndstillinger().m_kostprismetode, Kostprismetode::effektivRente);
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        QCOMPARE(s.value(INDST_KOSTPRISMETODE).toString(), QStringLiteral("effektiv"));
        QCOMPARE(LaesRapportIndstillinger(s).m_kostprismetode, Kostprismetode::effektivRente);

        CIndstillingerDlg igen(m_pApp->m_indstillinger, 96);
        Forbind(igen);
        QCOMPARE(KontrolMedId<QComboBox>(igen, ID_KOSTPRISMETODE)->currentIndex(), 1);
        // Switching back to yearly removes the key instead of writing the default.
        KontrolMedId<QComboBox>(igen, ID_KOSTPRISMETODE)->setCurrentIndex(0);
        KontrolMedId<QPushButton>(igen, IDOK)->click();
        QVERIFY(igen.Skrevet());
        QVERIFY(!s.contains(INDST_KOSTPRISMETODE));
        QCOMPARE(LaesRapportIndstillinger(s).m_kostprismetode, Kostprismetode::aarlig);

        // An unknown value in the file keeps the yearly method.
        s.setValue(INDST_KOSTPRISMETODE, QStringLiteral("ifrs"));
        QCOMPARE(LaesRapportIndstillinger(s).m_kostprismetode, Kostprismetode::aarlig);
    }

    // The tax value of deductions: the default brackets, edited in the
    // table; a table the model refuses keeps the dialog open with the
    // model's reason; the setting is written only when it differs from the
    // default, and read back as kalvo-tegn reads it.
    void skattetabelForFradrag()
    {
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* pTabel = KontrolMedId<QTableView>(dlg, ID_SKATTETABEL);
        QAbstractItemModel* m = pTabel->model();
        // celler gives each row as "from|rate" in the text the model shows, so the number
        // formatting is checked as well: 0,00 and 50.000,00.
        auto celler = [m] {
            QStringList arr;
            for (int r = 0; r < m->rowCount(); ++r) arr << m->index(r, 0).data().toString() + "|" + m->index(r, 1).data().toString();
            return arr;
        };
        QCOMPARE(celler(), (QStringList{"0,00|33,00", "50.000,00|25,00"}));
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Fra kr. om året"));
        // The first bracket's starting amount cannot be edited.
        QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable));

        CDialogVagt vagt([&](QWidget* p) { KlikKnap(p, QStringLiteral("OK")) || KlikKnap(p, QStringLiteral("&OK")); });
        // A bracket below the one before, a rate that is no number, one above 100.
        const struct {
            int nRaekke, nKolonne;
            const char* szTekst;
            const char* szBesked;
        } forkerte[] = {
            {1, 0, "0", "Skattetabellens trin 2 skal gælde fra et større beløb end trinnet før."},
            {1, 1, "femogtyve", "Skattetabellens trin 2: \"femogtyve\" kan ikke læses som en sats. Skriv fx 33."},
            {0, 1, "120", "Skattetabellens trin 1 skal have en sats fra 0 til 100 %."},
        };
        // Each bad cell is set and OK is pressed. The dialog must stay open with the model's
        // message, focus must be on the table, the current row must be the bad one, and the app's
        // table must be unchanged. The old text is then put back so the next case starts from a
        // valid table.
        for (const auto& f : forkerte) {
            const CSkattetabel foer = m_pApp->m_indstillinger.m_skattetabel;
            const QString strGammel = m->index(f.nRaekke, f.nKolonne).data().toString();
            m->setData(m->index(f.nRaekke, f.nKolonne), QString::fromUtf8(f.szTekst));
            KontrolMedId<QPushButton>(dlg, IDOK)->click();
            QVERIFY2(dlg.isVisible(), f.szTekst);
            QCOMPARE(vagt.m_arrTekster.last(), QString::fromUtf8(f.szBesked));
            // The table, or the editor it opened on the cell at fault.
            QVERIFY(dlg.focusWidget() == pTabel || pTabel->isAncestorOf(dlg.focusWidget()));
            QCOMPARE(pTabel->currentIndex().row(), f.nRaekke);
            QVERIFY(m_pApp->m_indstillinger.m_skattetabel == foer);
            m->setData(m->index(f.nRaekke, f.nKolonne), strGammel);
        }

        // A third bracket, then the middle one removed: 33 % to 60.000, 20 % above.
        KontrolMedId<QPushButton>(dlg, ID_SKATTETRIN_NY)->click();
        // ID_SKATTETRIN_NY appends an empty third row, which is filled in below.
        QCOMPARE(m->rowCount(), 3);
        m->setData(m->index(2, 0), QStringLiteral("60.000"));
        m->setData(m->index(2, 1), QStringLiteral("20"));
        pTabel->setCurrentIndex(m->index(1, 1));
        KontrolMedId<QPushButton>(dlg, ID_SKATTETRIN_FJERN)->click();
        // Removing row 1 leaves the first bracket and the new one. The new row's cells still show
        // the text as typed.
        QCOMPARE(celler(), (QStringList{"0,00|33,00", "60.000|20"}));
        // The first bracket cannot be removed.
        pTabel->setCurrentIndex(m->index(0, 1));
        // With the first row current, the remove button leaves the table as it was.
        KontrolMedId<QPushButton>(dlg, ID_SKATTETRIN_FJERN)->click();
        QCOMPARE(m->rowCount(), 2);
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QVERIFY(dlg.Skrevet());
        // After OK the table holds 33 % from 0 and 20 % from 60000, both in the app and in the
        // report settings it hands out.
        const CSkattetabel ventet{{{0, 33}, {60000, 20}}};
        QVERIFY(m_pApp->m_indstillinger.m_skattetabel == ventet);
        QVERIFY(m_pApp->RapportIndstillinger().m_skattetabel == ventet);
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        // The written value starts with the first bracket's rate, 33, then gives 60000,20 for the
        // second bracket.
        QCOMPARE(s.value(INDST_SKATTEVAERDI).toString(), QStringLiteral("33:60000,20"));
        QVERIFY(LaesRapportIndstillinger(s).m_skattetabel == ventet);

        // Writing the standard table removes the key.
        m_pApp->m_indstillinger.m_skattetabel = StandardSkattetabel();
        m_pApp->m_indstillinger.Skriv(s);
        QVERIFY(!s.contains(INDST_SKATTEVAERDI));
    }

    // kalvo-cli report prints with the report part of what the program
    // wrote, read by the names of the one settings home.
    void rapportdelenLaesesSomKalvoTegnLaeserDen()
    {
        // Each value is set away from its default, so a field that is not written or not read
        // would show up in the comparison.
        CIndstillinger ind;
        ind.m_strFontName = "Liberation Serif";
        ind.m_nFontPointSize = 9;
        ind.m_nTopMargin = 7;
        ind.m_nBottomMargin = 8;
        ind.m_nLeftMargin = 21;
        ind.m_nRightMargin = 3;
        ind.m_dSkattesats = 25.5;
        ind.m_nX = 40;
        {
            // The inner scope destroys this QSettings, which writes its changes out before the
            // store is read again below.
            QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
            ind.Skriv(s);
        }
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        // The cast compares only the CRapportIndstillinger part of ind with what
        // LaesRapportIndstillinger returns. The whole object is then checked through Laes.
        QVERIFY(LaesRapportIndstillinger(s) == static_cast<const CRapportIndstillinger&>(ind));
        CIndstillinger laest;
        laest.Laes(s);
        QCOMPARE(laest, ind);
    }

    void skriftstoerrelseHoldesMellem8Og24_data()
    {
        // Sizes below 8 go up to 8 and sizes above 24 come down to 24; sizes in between stay as
        // they are.
        QTest::addColumn<double>("punkt");
        QTest::addColumn<QString>("vist");
        QTest::newRow("6") << 6.0 << "8";
        QTest::newRow("8") << 8.0 << "8";
        QTest::newRow("11") << 11.0 << "11";
        QTest::newRow("24") << 24.0 << "24";
        QTest::newRow("36") << 36.0 << "24";
    }

    void skriftstoerrelseHoldesMellem8Og24()
    {
        QFETCH(double, punkt);
        QFETCH(QString, vist);
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        QFont skrift(QStringLiteral("Liberation Serif"));
        skrift.setPointSizeF(punkt);
        // SaetSkrifttype fills the name and size fields from a QFont, as picking a font would, and
        // OK stores the size as shown.
        dlg.SaetSkrifttype(skrift);
        QCOMPARE(KontrolMedId<QLineEdit>(dlg, ID_SKRIFT_STOERRELSE)->text(), vist);
        QCOMPARE(KontrolMedId<QLineEdit>(dlg, ID_SKRIFT_NAVN)->text(), QStringLiteral("Liberation Serif"));
        KontrolMedId<QPushButton>(dlg, IDOK)->click();
        QCOMPARE(m_pApp->m_indstillinger.m_nFontPointSize, vist.toInt());
        QCOMPARE(QString::fromStdString(m_pApp->m_indstillinger.m_strFontName), QStringLiteral("Liberation Serif"));
    }

    void hoejdeOgPunktVed96Dpi()
    {
        // Hoejde turns the point size into a negative pixel height: 12 pt × 96 / 72 = 16, giving
        // -16, and at 120 dpi 12 × 120 / 72 = 20. PunktForHoejde reverses it.
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        QCOMPARE(dlg.Hoejde(), -16);
        QCOMPARE(dlg.PunktForHoejde(-16), 12);
        CIndstillingerDlg dlg120(m_pApp->m_indstillinger, 120);
        QCOMPARE(dlg120.Hoejde(), -20);
        QCOMPARE(dlg120.PunktForHoejde(-20), 12);
    }

    void afbrydAendrerIntet()
    {
        const CIndstillinger foer = m_pApp->m_indstillinger;
        CIndstillingerDlg dlg(m_pApp->m_indstillinger, 96);
        Forbind(dlg);
        // A changed field followed by Cancel must leave the settings equal to the copy taken
        // before and must write no file.
        KontrolMedId<QLineEdit>(dlg, ID_TOP_MARGIN)->setText(QStringLiteral("40"));
        KontrolMedId<QPushButton>(dlg, IDCANCEL)->click();
        QCOMPARE(m_pApp->m_indstillinger, foer);
        QVERIFY(!QFileInfo::exists(m_pIndst->Fil()));
    }

    void omDialogensLinks()
    {
        COmDlg dlg;
        CLinkFelt* pWeb = dlg.Hjemmeside();
        CLinkFelt* pPost = dlg.Post();
        QVERIFY(pWeb && pPost);
        QCOMPARE(pWeb->text(), QStringLiteral("www.example.com"));
        QCOMPARE(pWeb->Maal(), QStringLiteral("http://www.example.com"));
        QCOMPARE(pPost->Maal(), QStringLiteral("mailto:kalvo@example.com"));
        QCOMPARE(pWeb->toolTip(), pWeb->Maal());
        QCOMPARE(pWeb->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!pWeb->font().underline());
        QCOMPARE(pWeb->Tekstfarve(), QColor(0, 0, 238));
        // The link is exactly as wide as its text plus 2 pixels.
        QCOMPARE(pWeb->width(), pWeb->fontMetrics().horizontalAdvance(pWeb->text()) + 2);
        bool bFundet = false;
        for (QLabel* p : dlg.findChildren<QLabel*>())
            bFundet = bFundet || p->text() == QStringLiteral("Kalvo      version 1.02");
        QVERIFY(bFundet);

        // An enter event marks the link as hovered and gives it the hover colour. A leave event
        // restores the unvisited blue.
        QEnterEvent ind(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(pWeb, &ind);
        QVERIFY(pWeb->ErOver());
        QCOMPARE(pWeb->Tekstfarve(), pWeb->m_farveOver);
        QEvent ud(QEvent::Leave);
        QApplication::sendEvent(pWeb, &ud);
        QCOMPARE(pWeb->Tekstfarve(), QColor(0, 0, 238));
    }

    void linkAabnesGennemSkrivebordet()
    {
        CUrlModtager modtager;
        // URLs with the kalvotest scheme go to modtager.Aabn instead of the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("kalvotest"), &modtager, "Aabn");
        CLinkFelt link(QString{});
        // A link built with empty text takes its target as its text.
        link.SaetMaal(QStringLiteral("kalvotest:hjem"));
        QCOMPARE(link.text(), QStringLiteral("kalvotest:hjem"));
        QTest::mouseClick(&link, Qt::LeftButton);
        QCOMPARE(modtager.m_arrModtaget, QList<QUrl>{QUrl(QStringLiteral("kalvotest:hjem"))});
        // A successful open marks the link as visited and turns it purple.
        QVERIFY(link.ErBesoegt());
        QCOMPARE(link.Tekstfarve(), QColor(85, 26, 139));
        // The handler is removed before modtager, a local, is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("kalvotest"));
    }

    void linkDerIkkeKanAabnesSigerHvorfor_data()
    {
        QTest::addColumn<QString>("maal");
        QTest::addColumn<QString>("grund");
        // The offscreen desktop opens nothing.
        QTest::newRow("ingen handler") << "http://www.example.com" << CLinkFelt::FejlTekst(31);
        QTest::newRow("ugyldig") << "ikke en adresse" << CLinkFelt::FejlTekst(2);
    }

    void linkDerIkkeKanAabnesSigerHvorfor()
    {
        QFETCH(QString, maal);
        QFETCH(QString, grund);
        CLinkFelt link(QStringLiteral("x"));
        link.SaetMaal(maal);
        CDialogVagt vagt(Afvis);
        // A failed open returns false, shows one message made of the fixed heading, a blank line
        // and the reason, and leaves the link unvisited.
        QVERIFY(!link.Aabn());
        QCOMPARE(vagt.m_arrTekster, QStringList{QStringLiteral("Unable to open hyperlink:\n\n") + grund});
        QVERIFY(!link.ErBesoegt());
    }

    void fejlteksterneForKoder()
    {
        // A known code gives its sentence, trailing space included. An unknown code gives a
        // general text with the number in it.
        QCOMPARE(CLinkFelt::FejlTekst(26), QStringLiteral("A sharing violation occurred. "));
        QCOMPARE(CLinkFelt::FejlTekst(99), QStringLiteral("Unknown Error (99) occurred."));
    }

    void f1IEnDialogGiverDialogensEmne()
    {
        CNytDokumentDlg dlg(m_pApp->HovedVindue());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // F1 records the dialog's help context. With the empty help folder, the status bar reports
        // that number in decimal: 0x20000 + 104 = 131176.
        QTest::keyClick(&dlg, Qt::Key_F1);
        QCOMPARE(CHjaelp::SidsteKontekst(), 0x20000u + 104u);
        QVERIFY(m_pApp->HovedVindue()->statusBar()->currentMessage().contains(QStringLiteral("131176")));
    }

    void kontekstnumreForKontroller()
    {
        // The annuity form's amount field.
        QCOMPARE(HjaelpKontekstKontrol(109, 1055), 2154628127u);
        // The control and command contexts are checked against fixed numbers, so any change in how
        // they are formed shows here.
        QCOMPARE(HjaelpKontekstKommando(KMD_GEM), 0x10000u + 57603u);
    }

private:
    // As a member, the folder lives for the whole run, so the path given in initTestCase stays
    // valid.
    QTemporaryDir m_ingenHjaelp;     // an empty folder: no guide in it
    // As the main window opens the dialog: the application writes what
    // "&Ok" changed.
    void Forbind(CIndstillingerDlg& dlg)
    {
        // The settings file is written in the app's slot, so each test that checks what OK stored
        // connects the dialog first.
        connect(&dlg, &CIndstillingerDlg::Aendret, m_pApp.get(), &CVeboApp::GemIndstillinger);
    }

    // Both are made again in init and released in cleanup for each test.
    std::unique_ptr<CTestIndstillinger> m_pIndst;
    std::unique_ptr<CVeboApp> m_pApp;
};

// With the last-window-closed quit turned off, a test dialog that accepts and closes cannot make
// the application quit between tests.
KALVO_GUI_TEST(dialoger)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestDialoger t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dialoger.moc"
