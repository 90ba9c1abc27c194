// The small words a new user reads: a lease's export called a lease's, a
// down payment that a choice drops said aloud and brought back by Ctrl+Z,
// an undo step named after what it changed, and a result table whose
// columns are as wide as their texts.

#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/dansk.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/vebodoc.h"
#include "eksport/eksporttabel.h"
#include "hjaelper.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"
#include "res/serieleasingformer.h"
#include "views/formvisning.h"
#include "views/omlaegningsdlg.h"

namespace {

QWidget* Fokus() { return QApplication::focusWidget(); }

// Types strTekst into field nId of the form as a person does, and leaves it.
void Skriv(CFormvisning* pForm, int nId, const QString& strTekst)
{
    auto* p = pForm->Kontrol<QLineEdit>(nId);
    p->setFocus(Qt::TabFocusReason);
    p->selectAll();
    QTest::keyClicks(p, strTekst);
    QVERIFY(pForm->GemFelt(nId));
    QApplication::processEvents();
}

} // namespace

class TstOrdvalg : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_pIndst = std::make_unique<CTestIndstillinger>();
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
    void cleanup()
    {
        m_pApp.reset();
        m_pIndst.reset();
    }

    void leasingensUdbetalingBortfalderMedEtOrd();
    void fortrydTrinHedderEfterAendringen();
    void leasingEksporteresSomLeasing();
    void omlaegningensKolonnerErHeleTekster();
    // Last: it makes the whole program Danish.
    void qtsEgneDialogerTalerDansk();

private:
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

// "forudbetalt" on a lease with a down payment: the rule stays (the down
// payment goes), but the form says so beside the choice and in the status
// line, and Ctrl+Z brings the down payment back. It used to vanish without
// a word.
void TstOrdvalg::leasingensUdbetalingBortfalderMedEtOrd()
{
    CFormvisning* pForm = NyForm(CVeboDoc::leasing);
    QVERIFY(pForm);
    CLeasing& lea = pForm->Dokument().m_leasing;
    pForm->Kontrol<QRadioButton>(ID_LEA_BAGUD)->click();
    QApplication::processEvents();
    QVERIFY(!lea.m_bForud);
    Skriv(pForm, ID_LEA_BELOEB, QStringLiteral("500.000,00"));
    Skriv(pForm, ID_LEA_UDBETALING, QStringLiteral("90.000,00"));
    QCOMPARE(lea.m_dUdbetaling, 90000.0);
    auto* pNote = pForm->findChild<QLabel*>(QStringLiteral("bortfald"));
    QVERIFY(pNote);
    QVERIFY(!pNote->isVisible());

    // "forudbetalt" chosen from the keyboard.
    pForm->Kontrol<QWidget>(ID_LEA_FORUD)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Fokus(), Qt::Key_Space);
    QApplication::processEvents();
    QVERIFY(lea.m_bForud);
    QCOMPARE(lea.m_dUdbetaling, 0.0);
    const QString strTekst = QStringLiteral("Udbetalingen på 90.000,00 bortfalder ved forudbetaling");
    QVERIFY(pNote->isVisible());
    QCOMPARE(pNote->text(), strTekst);
    QCOMPARE(m_pHoved->statusBar()->currentMessage(), strTekst);
    QCOMPARE(pForm->Kontrol<QWidget>(ID_LEA_FORUD)->accessibleDescription(), strTekst);
    QVERIFY(!pForm->Kontrol<QWidget>(ID_LEA_UDBETALING)->isVisible());

    // Ctrl+Z: the down payment is back, shown, and the note gone.
    QTest::keyClick(Fokus(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    QVERIFY(!lea.m_bForud);
    QCOMPARE(lea.m_dUdbetaling, 90000.0);
    QVERIFY(pForm->Kontrol<QWidget>(ID_LEA_UDBETALING)->isVisible());
    QCOMPARE(pForm->Kontrol<QLineEdit>(ID_LEA_UDBETALING)->text(), QStringLiteral("90.000,00"));
    QVERIFY(!pNote->isVisible());
    QVERIFY(pForm->Kontrol<QRadioButton>(ID_LEA_BAGUD)->isChecked());
}

// A saved or removed rate change is undone as "renteændring": the button's
// word "Gem" read as undoing a save of the document.
void TstOrdvalg::fortrydTrinHedderEfterAendringen()
{
    CFormvisning* pForm = NyForm(CVeboDoc::serie);
    QVERIFY(pForm);
    Skriv(pForm, ID_SER_BELOEB, QStringLiteral("100.000,00"));
    Skriv(pForm, ID_SER_ANTAL, QStringLiteral("24"));
    Skriv(pForm, ID_SER_RENTE, QStringLiteral("5"));
    pForm->Kontrol<QPushButton>(ID_SER_BEREGN)->click();
    QApplication::processEvents();
    QVERIFY(!pForm->Model().m_arrTerminer.empty());
    auto* pSats = pForm->Kontrol<QLineEdit>(ID_SER_RENTESATS);
    auto* pGem = pForm->Kontrol<QPushButton>(ID_SER_GEM);
    pSats->setFocus(Qt::TabFocusReason);
    pSats->selectAll();
    QTest::keyClicks(pSats, QStringLiteral("6"));
    pGem->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pGem, Qt::Key_Space);
    QApplication::processEvents();
    QCOMPARE(pForm->Model().m_arrRenter.size(), size_t(1));
    m_pHoved->OpdaterKommandoer();
    const QString strFortryd = m_pHoved->Handling(KMD_FORTRYD)->text();
    QVERIFY2(strFortryd.startsWith(QStringLiteral("&Fortryd renteændring")), qPrintable(strFortryd));
    QVERIFY2(!strFortryd.contains(QStringLiteral("Gem")), qPrintable(strFortryd));
    QCOMPARE(m_pHoved->Handling(KMD_FORTRYD)->toolTip(), QStringLiteral("Fortryd renteændring"));
    // "F&jern" names its step too.
    pForm->Kontrol<QListWidget>(ID_SER_RENTELISTE)->setCurrentRow(0);
    pForm->Kontrol<QWidget>(ID_SER_FJERN)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Fokus(), Qt::Key_Space);
    QApplication::processEvents();
    QVERIFY(pForm->Model().m_arrRenter.empty());
    m_pHoved->OpdaterKommandoer();
    QVERIFY2(m_pHoved->Handling(KMD_FORTRYD)->text().startsWith(QStringLiteral("&Fortryd fjernet renteændring")),
             qPrintable(m_pHoved->Handling(KMD_FORTRYD)->text()));
}

// A lease exports a "leasingforløb", and a workbook's calendar years are
// numbers.
void TstOrdvalg::leasingEksporteresSomLeasing()
{
    CFormvisning* pLaan = NyForm(CVeboDoc::annuitet);
    Skriv(pLaan, ID_ANN_BELOEB, QStringLiteral("100.000,00"));
    Skriv(pLaan, ID_ANN_ANTAL, QStringLiteral("36"));
    Skriv(pLaan, ID_ANN_RENTE, QStringLiteral("5"));
    pLaan->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    CFormvisning* pLea = NyForm(CVeboDoc::leasing);
    Skriv(pLea, ID_LEA_BELOEB, QStringLiteral("100.000,00"));
    Skriv(pLea, ID_LEA_ANTAL, QStringLiteral("36"));
    Skriv(pLea, ID_LEA_RENTE, QStringLiteral("5"));
    pLea->Kontrol<QPushButton>(ID_LEA_BEREGN)->click();
    QApplication::processEvents();
    QVERIFY(!pLea->Model().m_arrTerminer.empty());
    m_pHoved->OpdaterKommandoer();
    QAction* pEksport = m_pHoved->Handling(KMD_EKSPORT_FORLOEB);
    QCOMPARE(pEksport->text(), QStringLiteral("&Eksportér leasingforløb..."));
    QVERIFY(pEksport->isEnabled());
    QCOMPARE(LaaneforloebsTabel(pLea->Dokument()).m_strNavn, std::string("Leasingforløb"));
    QCOMPARE(LaaneforloebsTabel(pLaan->Dokument()).m_strNavn, std::string("Låneforløb"));
    // The loan's window in front again: the loan's own words.
    m_pHoved->VisVindue(qobject_cast<CChildFrame*>(pLaan->parentWidget()));
    m_pHoved->OpdaterKommandoer();
    QCOMPARE(pEksport->text(), QStringLiteral("&Eksportér låneforløb..."));
    // Calendar years (January to December) as numbers, the total as text.
    for (CFormvisning* pForm : {pLaan, pLea}) {
        const CEksportTabel t = RegnskabsaarsTabel(pForm->Dokument(), 0.22);
        QVERIFY(t.m_arrRaekker.size() >= 4);
        for (size_t i = 0; i + 1 < t.m_arrRaekker.size(); ++i) {
            const CCelle& c = t.m_arrRaekker[i][0];
            QVERIFY2(c.m_art == CCelle::Art::heltal, c.SomTekst().c_str());
            QVERIFY(c.m_dTal >= 2000 && c.m_dTal <= 2200);
        }
        QCOMPARE(t.m_arrRaekker.back()[0].SomTekst(), std::string("I alt"));
    }
}

// With bonds bought back at 80 and costs of 20.000 every label and amount
// of the refinancing result shows whole: the first column used to give
// way to the chart and cut each label to "…".
void TstOrdvalg::omlaegningensKolonnerErHeleTekster()
{
    CVeboDoc gammel;
    gammel.m_nType = CVeboDoc::annuitet;
    CAnn& m = gammel.m_ann;
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 5;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_dtStart = m.m_dtFoersteTermin = CDato(2025, 1, 1);
    QCOMPARE(m.BeregnAnnuitet(), Udfald::beregnet);
    COmlaegningsDlg d(gammel, {});
    d.resize(900, 700);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (QRadioButton* p : d.findChildren<QRadioButton*>())
        if (p->text().contains(QStringLiteral("obligationerne"))) p->click();
    for (const auto& [szNavn, szTekst] : {std::pair{"Kurs", "80,00"}, std::pair{"Omkostninger", "20.000,00"}}) {
        auto* p = d.findChild<QLineEdit*>(QLatin1String(szNavn));
        p->setText(QLatin1String(szTekst));
        emit p->editingFinished();
    }
    QApplication::processEvents();
    QVERIFY(d.Resultat().m_bGyldig);
    QTableWidget* t = d.Tabel();
    QVERIFY(t->rowCount() > 10);
    const QFontMetrics fm(t->font());
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) {
            const QString s = t->item(r, c)->text();
            QVERIFY2(fm.horizontalAdvance(s) < t->columnWidth(c), qPrintable(s));
        }
    QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
}

// Qt's own dialogs in Danish, as the program starts them: the file
// dialog's type column said "Folder", and Qt's numbers had a decimal point.
void TstOrdvalg::qtsEgneDialogerTalerDansk()
{
    QTemporaryDir mappe;
    QDir(mappe.path()).mkdir(QStringLiteral("Lån"));
    TalDansk(*qApp);
    QFileSystemModel model;
    const QModelIndex rod = model.setRootPath(mappe.path());
    QTRY_COMPARE(model.rowCount(rod), 1);
    QCOMPARE(model.type(model.index(0, 0, rod)), QStringLiteral("Mappe"));
    QCOMPARE(QLocale().toString(52.5), QStringLiteral("52,5"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Åbn"));
}

KALVO_GUI_TEST_KLASSE(ordvalg, TstOrdvalg)
#include "tst_ordvalg.moc"
