// The compare window and the refinancing dialog: their cells are the
// engine's figures, they follow a recalculation, copy as the schedule list
// copies, and every field is reached by its label's mnemonic.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "core/talformat.h"
#include "doc/vebodoc.h"
#include "model/omlaegning.h"
#include "report/sammenligning.h"
#include "views/grafpanel.h"
#include "views/omlaegningsdlg.h"
#include "views/formvisning.h"
#include "views/sammenligningsvindue.h"
#include "hjaelper.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"

namespace {

// Builds a 400.000 loan of either kind with the given rate and number of rows, and calculates it.
// A serial loan's fields go through the same CAnn reference as an annuity's, so one set of
// assignments serves both.
CVeboDoc Laan(int nType, double dRente, int nTerminer)
{
    CVeboDoc doc;
    doc.m_nType = nType;
    // Only the model that matches nType is filled. The other one stays as the document constructed
    // it.
    CAnn& m = nType == CVeboDoc::serie ? doc.m_ser : doc.m_ann;
    m.m_dBeloeb = 400000;
    m.m_dRentesats = dRente;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = nTerminer;
    m.m_dtStart = CDato(2025, 1, 1);
    m.m_dtFoersteTermin = CDato(2025, 1, 1);
    m.m_bForud = false;
    m.m_dBidragPromille = 0.5;
    if (nType == CVeboDoc::serie) doc.m_ser.BeregnSerie();
    else doc.m_ann.BeregnAnnuitet();
    return doc;
}

// Lets a test ask the engine for the same day the window's date editor shows.
CDato FraQDate(const QDate& d) { return CDato(d.year(), d.month(), d.day()); }

// Finds a line by the start of its row header and returns the first match, or −1. The tests look a
// line up by its label so that they still hold if the engine adds or reorders lines.
int Raekke(const QAbstractItemModel* p, const QString& strStart)
{
    for (int r = 0; r < p->rowCount(); ++r)
        if (p->headerData(r, Qt::Vertical).toString().startsWith(strStart)) return r;
    return -1;
}

// Each mnemonic letter once in the window, and each label's buddy set.
void KontrollerGenveje(QWidget* pVindue)
{
    // Lower-cased mnemonic letters seen so far in the window. A second use of a letter fails the
    // test.
    QSet<QChar> arrBrugt;
    QList<QString> arrTekster;
    for (QLabel* p : pVindue->findChildren<QLabel*>()) {
        // Labels without '&' have no mnemonic and are skipped. One that has a mnemonic but no
        // buddy would send its shortcut nowhere.
        if (!p->text().contains(QLatin1Char('&'))) continue;
        QVERIFY2(p->buddy(), qPrintable(p->text()));
        arrTekster << p->text();
    }
    // Every button's text is collected. Texts without '&' drop out in the loop below.
    for (QAbstractButton* p : pVindue->findChildren<QAbstractButton*>()) arrTekster << p->text();
    for (const QString& s : arrTekster) {
        const int i = s.indexOf(QLatin1Char('&'));
        // A '&' at the very end has no letter after it, so it is not counted.
        if (i < 0 || i + 1 >= s.size()) continue;
        // Lower-cased because Alt+A and Alt+a are the same shortcut.
        const QChar c = s[i + 1].toLower();
        QVERIFY2(!arrBrugt.contains(c), qPrintable(s));
        arrBrugt.insert(c);
    }
}

// Null when the child frame's view is not a form.
CFormvisning* Form(CChildFrame* p) { return qobject_cast<CFormvisning*>(p->Visning()); }

// An annuity loan typed into its form and calculated with its button.
void TastLaan(CFormvisning* pForm, const QString& strRente)
{
    // The fields are filled with setText and stored with GemFelt, not typed. Each GemFelt must
    // accept its text.
    const std::pair<int, QString> arr[] = {
        {ID_ANN_BELOEB, QStringLiteral("300.000,00")}, {ID_ANN_ANTAL, QStringLiteral("120")}, {ID_ANN_RENTE, strRente}};
    for (const auto& [nId, strTekst] : arr) {
        pForm->Kontrol<QLineEdit>(nId)->setText(strTekst);
        QVERIFY(pForm->GemFelt(nId));
    }
    // The button recalculates. A non-empty schedule shows that it did.
    pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
    QVERIFY(!pForm->Model().m_arrTerminer.empty());
}

} // namespace

class TestSammenligning : public QObject {
    Q_OBJECT
private slots:
    void cellerneErMotorensTalOgFoelgerEnGenberegning()
    {
        CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 240);
        const CVeboDoc b = Laan(CVeboDoc::serie, 4, 300);
        // The date is set before the documents, and the engine call below uses the same day, so
        // the cells must match exactly.
        CSammenligningsvindue v;
        v.Dato()->setDate(QDate(2030, 6, 15));
        v.SaetDokumenter({&a, &b}, {QStringLiteral("Tilbud A"), QStringLiteral("Tilbud B")});
        const QAbstractItemModel* m = v.Tabel()->model();
        // One column per document plus a difference column, which is named after the second
        // document.
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Forskel Tilbud B"));
        const CSammenligning s = Sammenlign({&a, &b}, {"Tilbud A", "Tilbud B"}, CDato(2030, 6, 15));
        // Only the two documents' own columns are compared with the engine's texts. The difference
        // column (c = 2) is left out.
        for (size_t r = 0; r < s.m_arrLinjer.size(); ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(m->index(static_cast<int>(r), c).data().toString(),
                         QString::fromStdString(s.m_arrLinjer[r].m_arrTekster[static_cast<size_t>(c)]));
        // A recalculation of A with a higher rate shows at once.
        const int nRenter = Raekke(m, QStringLiteral("Renter i alt"));
        QVERIFY(nRenter >= 0);
        const QString strFoer = m->index(nRenter, 0).data().toString();
        a.m_ann.m_dRentesats = 7;
        a.m_ann.m_dYdelse = 0;
        QCOMPARE(a.m_ann.BeregnAnnuitet(), Udfald::beregnet);
        // The window was given pointers to a and b, so after Opdater it must show a's new
        // schedule.
        v.Opdater();
        QVERIFY(m->index(nRenter, 0).data().toString() != strFoer);
        // The labels differ from "Tilbud A/B" here. That does not matter, because only a figure in
        // column 0 is compared.
        QCOMPARE(m->index(nRenter, 0).data().toString(),
                 QString::fromStdString(Sammenlign({&a, &b}, {"A", "B"}, CDato(2030, 6, 15))
                                            .m_arrLinjer[static_cast<size_t>(nRenter)].m_arrTekster[0]));
        // The chart has a line per document with the schedule's points.
        const CGraf& g = v.Grafer()->Tegning(0)->Graf();
        // One series per document. The first series has one point more than the rows, e.g. 240
        // rows give 241 points.
        QCOMPARE(g.m_arrSerier.size(), size_t(2));
        QCOMPARE(g.m_arrSerier[0].m_arrPunkter.size(), a.m_ann.m_arrTerminer.size() + 1);
        // The data table lists every point of both series: 240 + 1 + 300 + 1 = 542 rows.
        QCOMPARE(v.Grafer()->Tabel(0)->model()->rowCount(),
                 static_cast<int>(a.m_ann.m_arrTerminer.size() + b.m_ser.m_arrTerminer.size() + 2));
    }

    void kopierGiverTabellenMedTabulatorer()
    {
        const CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 120);
        const CVeboDoc b = Laan(CVeboDoc::annuitet, 6, 120);
        CSammenligningsvindue v;
        v.SaetDokumenter({&a, &b}, {QStringLiteral("A"), QStringLiteral("B")});
        // Shown and active so that the Ctrl+C key event reaches the table.
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        v.Tabel()->setFocus();
        // Cleared so that text left on the clipboard by an earlier test cannot make the comparison
        // pass.
        QApplication::clipboard()->clear();
        QTest::keyClick(v.Tabel(), Qt::Key_C, Qt::ControlModifier);
        const QString s = QApplication::clipboard()->text();
        // Nothing selected: every line, as kalvo-cli compare prints it with tabs.
        QCOMPARE(s, QString::fromStdString(SammenligningSomTekst(Sammenlign({&a, &b}, {"A", "B"}, FraQDate(v.Dato()->date())), true)));
        // The header line starts with a tab for the empty corner cell, followed by the two names
        // and the difference column.
        QVERIFY(s.startsWith(QStringLiteral("\tA\tB\tForskel B\n")));
        // One line selected: that line under the header.
        const int nRenter = Raekke(v.Tabel()->model(), QStringLiteral("Renter i alt"));
        v.Tabel()->selectRow(nRenter);
        QTest::keyClick(v.Tabel(), Qt::Key_C, Qt::ControlModifier);
        // SkipEmptyParts drops the empty piece after the final newline, which leaves the header
        // and the one selected line.
        const QStringList arr = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(arr.size(), 2);
        QVERIFY(arr[1].startsWith(QStringLiteral("Renter i alt\t")));
        // Four fields: the label, A, B and the difference.
        QCOMPARE(arr[1].split(QLatin1Char('\t')).size(), 4);
    }

    // Through the main window: "Sammenlign..." wants two open documents,
    // the window follows a form's recalculation, "Omlægning..." is there for
    // a loan only, and the form's "Graf" page draws the schedule it shows.
    void hovedvinduetsKommandoerOgGrafsiden()
    {
        CTestIndstillinger indst;
        CVeboApp* pApp = nullptr;
        std::unique_ptr<CVeboApp> app;
        {
            // The guard lives only through Start, so it covers just what happens during startup.
            CDialogVagt vagt(Afvis);
            app = std::make_unique<CVeboApp>(UnikInstans());
            QVERIFY(app->Start());
            pApp = app.get();
        }
        CMainFrame* pHoved = pApp->HovedVindue();
        CChildFrame* pA = pApp->NytDokument(CVeboDoc::annuitet);
        TastLaan(Form(pA), QStringLiteral("5,00"));
        pHoved->OpdaterKommandoer();
        // With a single document there is nothing to compare, but the loan can already be
        // refinanced.
        QVERIFY(!pHoved->Handling(KMD_SAMMENLIGN)->isEnabled());
        QVERIFY(pHoved->Handling(KMD_OMLAEGNING)->isEnabled());
        CChildFrame* pB = pApp->NytDokument(CVeboDoc::annuitet);
        TastLaan(Form(pB), QStringLiteral("4,00"));
        pHoved->OpdaterKommandoer();
        QVERIFY(pHoved->Handling(KMD_SAMMENLIGN)->isEnabled());
        pHoved->Handling(KMD_SAMMENLIGN)->trigger();
        auto* pVindue = pHoved->findChild<CSammenligningsvindue*>();
        QVERIFY(pVindue && pVindue->isVisible());
        const QAbstractItemModel* m = pVindue->Tabel()->model();
        QCOMPARE(m->columnCount(), 3);
        const int nRenter = Raekke(m, QStringLiteral("Renter i alt"));
        const CDato dt = FraQDate(pVindue->Dato()->date());
        // Recomputed from the live documents on each call, so it reflects any recalculation made
        // in a form.
        auto motor = [&] {
            return QString::fromStdString(Sammenlign({&pA->Dokument(), &pB->Dokument()}, {"A", "B"}, dt)
                                              .m_arrLinjer[static_cast<size_t>(nRenter)].m_arrTekster[0]);
        };
        QCOMPARE(m->index(nRenter, 0).data().toString(), motor());
        const QString strFoer = motor();
        // A recalculation in A's form shows at once.
        TastLaan(Form(pA), QStringLiteral("7,00"));
        QVERIFY(motor() != strFoer);
        QCOMPARE(m->index(nRenter, 0).data().toString(), motor());
        // The last point of A's series is the residual debt after A's last row.
        QCOMPARE(pVindue->Grafer()->Tegning(0)->Graf().m_arrSerier[0].m_arrPunkter.back().m_dY,
                 pA->Dokument().m_ann.m_arrTerminer.back().m_dRestgaeld);

        // The Graf page: the debt line has the amount and each row's debt.
        CFormvisning* pForm = Form(pA);
        auto* pFaneblad = pForm->findChild<QTabWidget*>();
        // Searches backwards from the last tab for one labelled "Graf". It ends at −1 if there is
        // none.
        int nGraf = pFaneblad->count() - 1;
        while (nGraf >= 0 && pFaneblad->tabText(nGraf) != QStringLiteral("Graf")) --nGraf;
        QVERIFY(nGraf >= 0);
        pFaneblad->setCurrentIndex(nGraf);
        auto* pPanel = pForm->findChild<CGrafpanel*>();
        QVERIFY(pPanel && pPanel->isVisible());
        const auto& arrRaekker = pA->Dokument().m_ann.m_arrTerminer;
        const CGraf& g = pPanel->Tegning(0)->Graf();
        QCOMPARE(g.m_arrSerier.at(0).m_arrPunkter.size(), arrRaekker.size() + 1);
        // Point 0 is the amount before any row, so point k is the debt after row k−1, e.g. point 5
        // after row 4.
        QCOMPARE(g.m_arrSerier[0].m_arrPunkter[5].m_dY, arrRaekker[4].m_dRestgaeld);
        // The debt table has a row per point, and the second table has a row per bar of the second
        // drawing.
        QCOMPARE(pPanel->Tabel(0)->model()->rowCount(), static_cast<int>(arrRaekker.size() + 1));
        QCOMPARE(pPanel->Tabel(1)->model()->rowCount(), static_cast<int>(pPanel->Tegning(1)->Graf().m_arrSoejler.size()));
        QVERIFY(pPanel->Tabel(1)->model()->rowCount() >= 10);
        // Recalculated while shown: drawn anew.
        pFaneblad->setCurrentIndex(0);
        TastLaan(pForm, QStringLiteral("3,00"));
        pFaneblad->setCurrentIndex(nGraf);
        // arrRaekker refers to the document's live schedule, so it already holds the rates
        // recalculated at 3,00.
        QCOMPARE(pPanel->Tegning(0)->Graf().m_arrSerier[0].m_arrPunkter[5].m_dY, arrRaekker[4].m_dRestgaeld);

        // Omlægning is a loan's: not offered on a lease.
        CChildFrame* pL = pApp->NytDokument(CVeboDoc::leasing);
        pHoved->VisVindue(pL);
        pHoved->OpdaterKommandoer();
        QVERIFY(!pHoved->Handling(KMD_OMLAEGNING)->isEnabled());
        // With two documents there were 3 columns. A third document gives 3 document columns plus
        // 2 difference columns, 5 in all.
        QCOMPARE(m->columnCount(), 5);  // the lease joined the comparison
        // The window is deleted explicitly before the application object is released.
        delete pVindue;
        app.reset();
    }

    void genvejeOgEtiketter()
    {
        CSammenligningsvindue v;
        KontrollerGenveje(&v);
        const CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 240);
        COmlaegningsDlg d(a, {});
        KontrollerGenveje(&d);
    }

    void omlaegningMedEtAndetAabentDokument()
    {
        const CVeboDoc gammel = Laan(CVeboDoc::annuitet, 6, 240);
        CVeboDoc ny = Laan(CVeboDoc::annuitet, 4, 240);
        // The new loan starts on the same day the refinancing is dated below.
        ny.m_ann.m_dtStart = ny.m_ann.m_dtFoersteTermin = CDato(2027, 1, 1);
        ny.m_ann.m_dYdelse = 0;
        // The same 5000 is handed to BeregnOmlaegning below, so the dialog and the direct engine
        // call start from equal inputs.
        ny.m_ann.m_dKurstab = 5000;
        QCOMPARE(ny.m_ann.BeregnAnnuitet(), Udfald::beregnet);
        const CVeboDoc leasing = [] {
            CVeboDoc d;
            d.m_nType = CVeboDoc::leasing;
            return d;
        }();
        COmlaegningsDlg d(gammel, {{QStringLiteral("Leasing"), &leasing}, {QStringLiteral("Nyt lån"), &ny}});
        auto* pValg = d.findChild<QComboBox*>(QStringLiteral("NytLaan"));
        QCOMPARE(pValg->count(), 2);    // the lease is no loan to move to
        QVERIFY(d.findChild<QLineEdit*>(QStringLiteral("Beloeb"))->isEnabled());
        // Picking the open loan takes its amount from that document, so the amount field can no
        // longer be edited.
        pValg->setCurrentIndex(1);
        QVERIFY(!d.findChild<QLineEdit*>(QStringLiteral("Beloeb"))->isEnabled());
        d.findChild<QDateEdit*>(QStringLiteral("Dato"))->setDate(QDate(2027, 1, 1));
        auto* pOmk = d.findChild<QLineEdit*>(QStringLiteral("Omkostninger"));
        pOmk->setText(QStringLiteral("2.500,00"));
        emit pOmk->editingFinished();
        // The dialog's choices are rebuilt by hand for the engine. Its result must match the
        // dialog's on the settlement and on the repayment date.
        COmlaegningsValg v;
        v.m_dtDato = CDato(2027, 1, 1);
        v.m_dOmkostninger = 2500;
        const COmlaegning o = BeregnOmlaegning(gammel.m_ann, ny.m_ann, 5000, v);
        QVERIFY(o.m_bGyldig);
        QCOMPARE(d.Resultat().m_dIndfrielse, o.m_dIndfrielse);
        QCOMPARE(d.Resultat().m_dtTilbagebetalt, o.m_dtTilbagebetalt);
        // The dialog's table shows it as the payout dialog would.
        CAnn kopi = gammel.m_ann;
        CTalFormat f;
        QCOMPARE(d.Tabel()->item(1, 1)->text(), QString::fromStdString(f.FormatBeloeb(*kopi.BeloebPaaDato(v.m_dtDato))));
        QCOMPARE(d.Tabel()->item(10, 1)->text(), QString::fromStdString(TilbagebetalingsTekst(o)));
    }

    void omlaegningTilEtLaanLavetIDialogen()
    {
        const CVeboDoc gammel = Laan(CVeboDoc::annuitet, 6, 240);
        COmlaegningsDlg d(gammel, {});
        d.findChild<QDateEdit*>(QStringLiteral("Dato"))->setDate(QDate(2027, 1, 1));
        // Its amount is the settlement rounded up to whole thousands.
        QVERIFY(d.Resultat().m_bGyldig);
        // Rounding up to whole thousands never goes below the settlement, e.g. 123.456,78 becomes
        // 124.000.
        QVERIFY(d.Resultat().m_dNytBeloeb >= d.Resultat().m_dIndfrielse);
        auto* pRente = d.findChild<QLineEdit*>(QStringLiteral("Rentesats"));
        // 3 % against the old loan's 6 % must lower the payment.
        pRente->setText(QStringLiteral("3"));
        emit pRente->editingFinished();
        QVERIFY(d.Resultat().m_dYdelseEfter < d.Resultat().m_dYdelseFoer);
        // Outside the old loan it says why, plainly, in the table.
        d.findChild<QDateEdit*>(QStringLiteral("Dato"))->setDate(QDate(2050, 1, 1));
        QVERIFY(!d.Resultat().m_bGyldig);
        // When the result is invalid, the first cell of the table carries the engine's error text
        // word for word.
        QCOMPARE(d.Tabel()->item(0, 0)->text(), QString::fromStdString(d.Resultat().m_strFejl));
    }
};

KALVO_GUI_TEST(sammenligning)
{
    QApplication app(argc, argv);
    // Keeps the event loop alive when a test closes or deletes the last window it showed, so later
    // tests still run.
    QApplication::setQuitOnLastWindowClosed(false);
    TestSammenligning t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_sammenligning.moc"
