// Undo and redo: one history per document, named steps in the "Rediger"
// menu and on the toolbar, the modified mark that follows the saved state,
// the bounds, and a long random walk through each kind of form that must
// come back byte for byte.

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>
#include <random>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/fortrydelse.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"
#include "res/serieleasingformer.h"
#include "res/terminsdialoger.h"
#include "views/formvisning.h"

namespace {

// What a save of the document writes.
std::string Bytes(const CVeboDoc& doc)
{
    std::string strBytes, strFejl;
    if (!SkrivKv(doc, strBytes, strFejl)) qFatal("%s", strFejl.c_str());
    return strBytes;
}

CFormvisning* Form(CChildFrame* p)
{
    return qobject_cast<CFormvisning*>(p->Visning());
}

// Types strTekst into field nId and leaves it, as a person does with Tab.
void Skriv(CFormvisning* pForm, int nId, const QString& strTekst)
{
    auto* pFelt = pForm->Kontrol<QLineEdit>(nId);
    pFelt->setText(strTekst);
    pForm->GemFelt(nId);
    QCoreApplication::processEvents();
}

// Each kind's fields, its calculate button and the amount a lease needs.
struct SArt {
    int m_nType;
    int m_nBeloeb, m_nAntal, m_nRente, m_nYdelse, m_nGebyr, m_nBeskrivelse, m_nBeregn;
    int m_nForud, m_nBagud, m_nRentesats, m_nGyldig, m_nGem, m_nFjern, m_nRenteliste;
    int m_nRestvaerdi;   // 0 for the loans
    int m_nStart, m_nFoerste;
};

const SArt ANN{CVeboDoc::annuitet, ID_ANN_BELOEB, ID_ANN_ANTAL, ID_ANN_RENTE, ID_ANN_YDELSE, ID_ANN_GEBYR,
    ID_ANN_BESKRIVELSE, ID_ANN_BEREGN, ID_ANN_FORUD, ID_ANN_BAGUD, ID_ANN_RENTESATS, ID_ANN_GYLDIG, ID_ANN_GEM,
    ID_ANN_FJERN, ID_ANN_RENTELISTE, 0, ID_ANN_START, ID_ANN_FOERSTE};
const SArt SER{CVeboDoc::serie, ID_SER_BELOEB, ID_SER_ANTAL, ID_SER_RENTE, ID_SER_AFDRAG, ID_SER_GEBYR,
    ID_SER_BESKRIVELSE, ID_SER_BEREGN, ID_SER_FORUD, ID_SER_BAGUD, ID_SER_RENTESATS, ID_SER_GYLDIG, ID_SER_GEM,
    ID_SER_FJERN, ID_SER_RENTELISTE, 0, ID_SER_START, ID_SER_FOERSTE};
const SArt LEA{CVeboDoc::leasing, ID_LEA_BELOEB, ID_LEA_ANTAL, ID_LEA_RENTE, ID_LEA_YDELSE, ID_LEA_GEBYR,
    ID_LEA_BESKRIVELSE, ID_LEA_BEREGN, ID_LEA_FORUD, ID_LEA_BAGUD, ID_LEA_RENTESATS, ID_LEA_GYLDIG, ID_LEA_GEM,
    ID_LEA_FJERN, ID_LEA_RENTELISTE, ID_LEA_RESTVAERDI, ID_LEA_START, ID_LEA_FOERSTE};

const SArt& ArtFor(int nType)
{
    return nType == CVeboDoc::annuitet ? ANN : nType == CVeboDoc::serie ? SER : LEA;
}

// The day the walks' loans start, whatever today is.
const QDate START(2027, 1, 1);

// A loan the form can calculate: 100000 kr. over 24 terms at 6 % from START.
void Udfyld(CFormvisning* pForm, const SArt& art)
{
    pForm->Kontrol<QDateEdit>(art.m_nStart)->setDate(START);
    pForm->Kontrol<QDateEdit>(art.m_nFoerste)->setDate(START);
    QCoreApplication::processEvents();
    Skriv(pForm, art.m_nBeloeb, QStringLiteral("100.000,00"));
    Skriv(pForm, art.m_nAntal, QStringLiteral("24"));
    Skriv(pForm, art.m_nRente, QStringLiteral("6,00"));
    if (art.m_nRestvaerdi) Skriv(pForm, art.m_nRestvaerdi, QStringLiteral("20.000,00"));
}

// Answers whatever a step opens: the row editor gets a new fee, payment or
// note and OK, a choice takes the loan's duration, a message its button.
class CSvar {
public:
    explicit CSvar(std::mt19937& tilfaeldig) : m_tilfaeldig(tilfaeldig) {}
    void operator()(QWidget* p)
    {
        if (auto* pInfo = KontrolMedId<QLineEdit>(*p, ID_TERMIN_INFORMATION)) {
            const int n = static_cast<int>(m_tilfaeldig() % 3);
            if (n == 0) pInfo->setText(QStringLiteral("note %1").arg(m_tilfaeldig() % 100));
            if (auto* pGebyr = KontrolMedId<QLineEdit>(*p, ID_TERMIN_GEBYR); pGebyr && n == 1)
                pGebyr->setText(QStringLiteral("%1,00").arg(m_tilfaeldig() % 50));
            if (auto* pYdelse = KontrolMedId<QLineEdit>(*p, ID_TERMIN_YDELSE); pYdelse && n == 2 && pYdelse->isEnabled())
                pYdelse->setText(QStringLiteral("%1,00").arg(3000 + m_tilfaeldig() % 3000));
            KlikKnap(p, QString::number(IDOK));
            return;
        }
        if (KlikKnap(p, QString::number(ID_VALG_LOEBETID))) return;
        if (KlikKnap(p, QString::number(IDOK))) return;
        if (auto* pBoks = qobject_cast<QMessageBox*>(p)) {
            pBoks->buttons().front()->click();
            return;
        }
        Afvis(p);
    }

private:
    std::mt19937& m_tilfaeldig;
};

void DobbeltKlik(QTableView* pListe, int k)
{
    const QPoint pos = pListe->visualRect(pListe->model()->index(k, 1)).center();
    QTest::mouseClick(pListe->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(pListe->viewport(), Qt::LeftButton, {}, pos);
    QCoreApplication::processEvents();
}

} // namespace

class TestFortryd : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_pIndst = std::make_unique<CTestIndstillinger>();
        CDialogVagt vagt(Afvis);
        m_pApp = std::make_unique<CVeboApp>(UnikInstans());
        QVERIFY(m_pApp->Start());
    }
    void cleanup()
    {
        m_pApp.reset();
        m_pIndst.reset();
    }

    // The menu and the toolbar name the step they take back or do again.
    void redigerMenuenNavngiverTrinnet()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        CChildFrame* pVindue = m_pApp->NytDokument(CVeboDoc::annuitet);
        CFormvisning* pForm = Form(pVindue);
        QStringList arrMenuer;
        for (QAction* p : pHoved->menuBar()->actions()) arrMenuer << p->text();
        QCOMPARE(arrMenuer.value(1), QStringLiteral("&Rediger"));
        QMenu* pRediger = pHoved->menuBar()->actions().value(1)->menu();
        QCOMPARE(pRediger->actions(), (QList<QAction*>{pHoved->Handling(KMD_FORTRYD), pHoved->Handling(KMD_ANNULLER_FORTRYD)}));
        QVERIFY(pHoved->Vaerktoejslinje()->actions().contains(pHoved->Handling(KMD_FORTRYD)));
        QVERIFY(pHoved->Vaerktoejslinje()->actions().contains(pHoved->Handling(KMD_ANNULLER_FORTRYD)));
        QCOMPARE(pHoved->Handling(KMD_ANNULLER_FORTRYD)->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

        QAction* pFortryd = pHoved->Handling(KMD_FORTRYD);
        QAction* pGentag = pHoved->Handling(KMD_ANNULLER_FORTRYD);
        pHoved->OpdaterKommandoer();
        QVERIFY(!pFortryd->isEnabled());
        QCOMPARE(pFortryd->text(), QStringLiteral("&Fortryd\tCtrl+Z"));

        Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("100.000,00"));
        QVERIFY(pFortryd->isEnabled());
        QCOMPARE(pFortryd->text(), QStringLiteral("&Fortryd Beløb\tCtrl+Z"));
        Skriv(pForm, ID_ANN_ANTAL, QStringLiteral("24"));
        Skriv(pForm, ID_ANN_RENTE, QStringLiteral("6,00"));
        QCOMPARE(pFortryd->text(), QStringLiteral("&Fortryd Rentesats i %\tCtrl+Z"));
        const std::string strFoer = Bytes(pVindue->Dokument());
        pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
        QCoreApplication::processEvents();
        QCOMPARE(pVindue->Dokument().m_ann.m_arrTerminer.size(), std::size_t{24});
        const std::string strEfter = Bytes(pVindue->Dokument());
        QCOMPARE(pFortryd->text(), QStringLiteral("&Fortryd Beregn låneforløb\tCtrl+Z"));
        QCOMPARE(pFortryd->toolTip(), QStringLiteral("Fortryd Beregn låneforløb"));
        QVERIFY(!pGentag->isEnabled());

        pFortryd->trigger();
        QVERIFY(Bytes(pVindue->Dokument()) == strFoer);
        QCOMPARE(pForm->Liste()->model()->rowCount(), 0);
        // The solved payment leaves its field too.
        QCOMPARE(pForm->Kontrol<QLineEdit>(ID_ANN_YDELSE)->text(), QStringLiteral("0,00"));
        QCOMPARE(pGentag->text(), QStringLiteral("&Annuller fortryd Beregn låneforløb\tCtrl+Y"));
        QCOMPARE(pFortryd->text(), QStringLiteral("&Fortryd Rentesats i %\tCtrl+Z"));

        pGentag->trigger();
        QVERIFY(Bytes(pVindue->Dokument()) == strEfter);
        QCOMPARE(pForm->Liste()->model()->rowCount(), 24);
        QCOMPARE(pForm->Kontrol<QLineEdit>(ID_ANN_YDELSE)->text(),
            QString::fromStdString(CTalFormat().FormatBeloeb(pVindue->Dokument().m_ann.m_dYdelse)));
        QVERIFY(!pGentag->isEnabled());
    }

    // The row editor's change is one step; undoing it selects the row it
    // changed again, wherever the selection went since.
    void raekkeRettelseFortrydesMedSitValg()
    {
        CChildFrame* pVindue = m_pApp->NytDokument(CVeboDoc::annuitet);
        CFormvisning* pForm = Form(pVindue);
        Udfyld(pForm, ANN);
        pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
        QCoreApplication::processEvents();
        const std::string strFoer = Bytes(pVindue->Dokument());
        {
            CDialogVagt vagt([](QWidget* p) {
                if (auto* pInfo = KontrolMedId<QLineEdit>(*p, ID_TERMIN_INFORMATION)) {
                    pInfo->setText(QStringLiteral("rykker"));
                    KlikKnap(p, QString::number(IDOK));
                } else {
                    Afvis(p);
                }
            });
            DobbeltKlik(pForm->Liste(), 3);
        }
        QCOMPARE(pVindue->Dokument().m_ann.m_arrTerminer[3].m_strInformation, std::string("rykker"));
        QCoreApplication::processEvents();
        pForm->VaelgRaekke(9);
        QCOMPARE(pVindue->Fortrydelse().Stak().undoText().isEmpty(), false);
        pVindue->Fortrydelse().Fortryd();
        QVERIFY(Bytes(pVindue->Dokument()) == strFoer);
        QCOMPARE(pForm->Celletekst(3, 10), QString());
        QCOMPARE(pForm->ValgtRaekke(), 3);
    }

    // Saved is clean: the mark comes and goes with the steps, and a step
    // taken back past the save marks the document again.
    void aendretMaerketFoelgerDetGemte()
    {
        CChildFrame* pVindue = m_pApp->NytDokument(CVeboDoc::serie);
        CFormvisning* pForm = Form(pVindue);
        Udfyld(pForm, SER);
        const QString sti = m_pIndst->Mappe() + "/serie.kv";
        QVERIFY(pVindue->GemTil(sti));
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Serielån - serie"));
        Skriv(pForm, ID_SER_BESKRIVELSE, QStringLiteral("bil"));
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Serielån - serie*"));
        pVindue->Fortrydelse().Fortryd();
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Serielån - serie"));
        QVERIFY(!pVindue->Dokument().m_bAendret);
        pVindue->Fortrydelse().AnnullerFortryd();
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Serielån - serie*"));
        QVERIFY(pVindue->Gem());
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Serielån - serie"));
        pVindue->Fortrydelse().Fortryd();
        QVERIFY(pVindue->Dokument().m_bAendret);
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Serielån - serie*"));
        // A field committed with the value it had is no step and no change.
        pVindue->Fortrydelse().AnnullerFortryd();
        const int nTrin = pVindue->Fortrydelse().Stak().count();
        Skriv(pForm, ID_SER_BELOEB, QStringLiteral("100000"));
        QCOMPARE(pVindue->Fortrydelse().Stak().count(), nTrin);
        QVERIFY(!pVindue->Dokument().m_bAendret);
    }

    // Saved under another name, the document begins a history of its own:
    // undo never brings the other file's states into it. The first save of
    // a new document keeps its steps: they are its own.
    void gemSomBegynderEnNyHistorik()
    {
        CChildFrame* pVindue = m_pApp->NytDokument(CVeboDoc::annuitet);
        CFormvisning* pForm = Form(pVindue);
        Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("5.000,00"));
        QVERIFY(pVindue->GemTil(m_pIndst->Mappe() + "/a.kv"));
        QVERIFY(pVindue->Fortrydelse().Stak().canUndo());
        Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("7.000,00"));
        QVERIFY(pVindue->GemTil(m_pIndst->Mappe() + "/b.kv"));
        QVERIFY(!pVindue->Fortrydelse().Stak().canUndo());
        QVERIFY(!pVindue->Fortrydelse().Stak().canRedo());
        QVERIFY(!pVindue->Dokument().m_bAendret);
        const std::string strB = Bytes(pVindue->Dokument());
        Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("9.000,00"));
        pVindue->Fortrydelse().Fortryd();
        QVERIFY(Bytes(pVindue->Dokument()) == strB);
        QVERIFY(!pVindue->Fortrydelse().Stak().canUndo());
        // A save to its own file again keeps the history.
        pVindue->Fortrydelse().AnnullerFortryd();
        QVERIFY(pVindue->GemTil(m_pIndst->Mappe() + "/b.kv"));
        QVERIFY(pVindue->Fortrydelse().Stak().canUndo());
    }

    // At most so many steps, and so many bytes: the oldest go first, the
    // latest change can always be taken back.
    void historikkenHolderSineGraenser()
    {
        CChildFrame* pVindue = m_pApp->NytDokument(CVeboDoc::annuitet);
        CFormvisning* pForm = Form(pVindue);
        CFortrydelse& f = pVindue->Fortrydelse();
        QVERIFY(pVindue->GemTil(m_pIndst->Mappe() + "/g.kv"));
        f.SaetGraenser(5, CFortrydelse::MAKS_BYTES);
        std::vector<std::string> arrEfter;
        for (int i = 1; i <= 8; ++i) {
            Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("%1.000,00").arg(i));
            arrEfter.push_back(Bytes(pVindue->Dokument()));
        }
        QCOMPARE(f.Stak().count(), 5);
        for (int i = 0; i < 5; ++i) f.Fortryd();
        QVERIFY(!f.Stak().canUndo());
        // Back at the third amount; the saved state is gone from the history.
        QVERIFY(Bytes(pVindue->Dokument()) == arrEfter[2]);
        QVERIFY(pVindue->Dokument().m_bAendret);
        for (int i = 0; i < 5; ++i) f.AnnullerFortryd();
        QVERIFY(Bytes(pVindue->Dokument()) == arrEfter[7]);

        // A long schedule: the default bound in bytes keeps few of its states.
        f.SaetGraenser(CFortrydelse::MAKS_TRIN, CFortrydelse::MAKS_BYTES);
        Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("1.000.000,00"));
        Skriv(pForm, ID_ANN_ANTAL, QStringLiteral("3000"));
        Skriv(pForm, ID_ANN_RENTE, QStringLiteral("4,00"));
        pForm->Kontrol<QPushButton>(ID_ANN_BEREGN)->click();
        QCoreApplication::processEvents();
        QCOMPARE(pVindue->Dokument().m_ann.m_arrTerminer.size(), std::size_t{3000});
        for (int i = 0; i < 30; ++i) Skriv(pForm, ID_ANN_BESKRIVELSE, QStringLiteral("lån %1").arg(i));
        QVERIFY2(f.Bytes() <= CFortrydelse::MAKS_BYTES, qPrintable(QString::number(f.Bytes())));
        QVERIFY(f.Stak().count() >= 2);
        QVERIFY(f.Stak().count() < 30);
        f.Fortryd();
        QCOMPARE(pVindue->Dokument().m_ann.m_strBeskrivelse, std::string("lån 28"));
        // One state larger than the bound still leaves the last step.
        f.SaetGraenser(CFortrydelse::MAKS_TRIN, 1000);
        f.AnnullerFortryd();
        Skriv(pForm, ID_ANN_BESKRIVELSE, QStringLiteral("sidste"));
        QCOMPARE(f.Stak().count(), 1);
        f.Fortryd();
        QCOMPARE(pVindue->Dokument().m_ann.m_strBeskrivelse, std::string("lån 29"));
    }

    // Ctrl+Z in a field undoes its typing first; in a field with nothing of
    // its own to undo it takes back the document's last step.
    void ctrlZIEtFelt()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        CChildFrame* pVindue = m_pApp->NytDokument(CVeboDoc::annuitet);
        CFormvisning* pForm = Form(pVindue);
        pHoved->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pHoved));
        Skriv(pForm, ID_ANN_BELOEB, QStringLiteral("5.000,00"));
        auto* pAntal = pForm->Kontrol<QLineEdit>(ID_ANN_ANTAL);
        pAntal->setFocus();
        QTRY_VERIFY(pAntal->hasFocus());
        QTest::keyClicks(pAntal, QStringLiteral("12"));
        QTest::keyClick(pAntal, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pVindue->Dokument().m_ann.m_dBeloeb, 5000.0);
        QVERIFY(!pAntal->text().endsWith(QStringLiteral("12")));
        while (pAntal->isUndoAvailable()) pAntal->undo();
        QTest::keyClick(pAntal, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pVindue->Dokument().m_ann.m_dBeloeb, 0.0);
        QCOMPARE(pForm->Kontrol<QLineEdit>(ID_ANN_BELOEB)->text(), QStringLiteral("0,00"));
        QTest::keyClick(pAntal, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(pVindue->Dokument().m_ann.m_dBeloeb, 5000.0);
    }

    // A long random walk of edits, calculations, row edits, rate changes
    // and switches, on each kind: every undo goes back exactly one state,
    // to the bytes saved before the first step; redone, to those after the
    // last.
    void tilfaeldigVandringFortrydesTilStart_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<unsigned>("froe");
        QTest::newRow("annuitet") << int(CVeboDoc::annuitet) << 20261u;
        QTest::newRow("serie") << int(CVeboDoc::serie) << 20262u;
        QTest::newRow("leasing") << int(CVeboDoc::leasing) << 20263u;
    }

    void tilfaeldigVandringFortrydesTilStart()
    {
        QFETCH(int, type);
        QFETCH(unsigned, froe);
        const QString strFroe = QStringLiteral("frø %1").arg(froe);
        const SArt& art = ArtFor(type);
        CChildFrame* pVindue = m_pApp->NytDokument(type);
        CFormvisning* pForm = Form(pVindue);
        CFortrydelse& f = pVindue->Fortrydelse();
        f.SaetGraenser(1000, std::size_t{1} << 30);
        Udfyld(pForm, art);
        // Saved under a second name, the walk begins with an empty history.
        QVERIFY(pVindue->GemTil(m_pIndst->Mappe() + "/udfyldt.kv"));
        QVERIFY(pVindue->GemTil(m_pIndst->Mappe() + "/vandring.kv"));
        QCOMPARE(f.Stak().count(), 0);
        const QString strBeloebFoer = pForm->Kontrol<QLineEdit>(art.m_nBeloeb)->text();

        std::mt19937 tilfaeldig(froe);
        CSvar svar(tilfaeldig);
        CDialogVagt vagt([&svar](QWidget* p) { svar(p); });
        std::vector<std::string> arrTilstande{Bytes(pVindue->Dokument())};
        const QStringList arrBeloeb{"50.000,00", "100.000,00", "250.000,00", "0,00"};
        const QStringList arrAntal{"12", "24", "36", "0"};
        const QStringList arrRente{"3,00", "6,00", "7,50", "0,00"};
        for (int i = 0; i < 200; ++i) {
            const int nValg = static_cast<int>(tilfaeldig() % 10);
            const auto& m = *pVindue->Dokument().AktivModel();
            switch (nValg) {
            case 0: Skriv(pForm, art.m_nBeloeb, arrBeloeb[tilfaeldig() % 4]); break;
            case 1: Skriv(pForm, art.m_nAntal, arrAntal[tilfaeldig() % 4]); break;
            case 2: Skriv(pForm, art.m_nRente, arrRente[tilfaeldig() % 4]); break;
            case 3: Skriv(pForm, art.m_nYdelse, tilfaeldig() % 2 ? QStringLiteral("0,00") : QStringLiteral("%1,00").arg(2000 + tilfaeldig() % 6000)); break;
            case 4: Skriv(pForm, art.m_nGebyr, QStringLiteral("%1,00").arg(tilfaeldig() % 40)); break;
            case 5: Skriv(pForm, art.m_nBeskrivelse, QStringLiteral("trin %1").arg(i)); break;
            case 6:
            case 7:
                if (!m.m_arrTerminer.empty() && nValg == 7) {
                    DobbeltKlik(pForm->Liste(), static_cast<int>(tilfaeldig() % m.m_arrTerminer.size()));
                } else {
                    pForm->Kontrol<QPushButton>(art.m_nBeregn)->click();
                }
                break;
            case 8:
                pForm->Kontrol<QRadioButton>(tilfaeldig() % 2 ? art.m_nForud : art.m_nBagud)->click();
                break;
            case 9: {
                // A rate change dated within the loan's first two years, or
                // the first one removed.
                if (tilfaeldig() % 3 == 0 && !m.m_arrRenter.empty()) {
                    pForm->Kontrol<QListWidget>(art.m_nRenteliste)->setCurrentRow(0);
                    pForm->Kontrol<QPushButton>(art.m_nFjern)->click();
                    break;
                }
                pForm->Kontrol<QLineEdit>(art.m_nRentesats)->setText(arrRente[tilfaeldig() % 3]);
                auto* pGyldig = pForm->Kontrol<QDateEdit>(art.m_nGyldig);
                pGyldig->setDate(START.addMonths(static_cast<int>(tilfaeldig() % 24)));
                pForm->Kontrol<QPushButton>(art.m_nGem)->click();
                break;
            }
            }
            QCoreApplication::processEvents();
            f.Registrer();
            const std::string strNu = Bytes(pVindue->Dokument());
            if (strNu != arrTilstande.back()) arrTilstande.push_back(strNu);
            // One action, one step.
            QVERIFY2(f.Stak().count() + 1 == static_cast<int>(arrTilstande.size()),
                qPrintable(strFroe + QStringLiteral(": handling %1 (valg %2) gav %3 trin, %4 ventet")
                                         .arg(i)
                                         .arg(nValg)
                                         .arg(f.Stak().count())
                                         .arg(arrTilstande.size() - 1)));
        }
        const int nTrin = static_cast<int>(arrTilstande.size()) - 1;
        // The walk edited rows, not only fields.
        QVERIFY2(vagt.m_arrSete.contains(QStringLiteral("105")), qPrintable(strFroe + ": ingen rækkeretning"));
        QVERIFY2(nTrin >= 100, qPrintable(strFroe + QStringLiteral(": kun %1 trin").arg(nTrin)));
        QVERIFY2(f.Stak().count() == nTrin, qPrintable(strFroe + QStringLiteral(": %1 trin i stakken, %2 ventet").arg(f.Stak().count()).arg(nTrin)));

        for (int k = nTrin - 1; k >= 0; --k) {
            QVERIFY2(f.Stak().canUndo(), qPrintable(strFroe));
            f.Fortryd();
            const CVeboDoc& doc = pVindue->Dokument();
            QVERIFY2(Bytes(doc) == arrTilstande[static_cast<std::size_t>(k)],
                qPrintable(strFroe + QStringLiteral(": fortrudt til tilstand %1").arg(k)));
            QVERIFY2(pForm->Liste()->model()->rowCount() == static_cast<int>(doc.AktivModel()->m_arrTerminer.size()),
                qPrintable(strFroe + QStringLiteral(": listen ved tilstand %1").arg(k)));
        }
        QVERIFY(!f.Stak().canUndo());
        QVERIFY(Bytes(pVindue->Dokument()) == arrTilstande.front());
        QCOMPARE(pForm->Kontrol<QLineEdit>(art.m_nBeloeb)->text(), strBeloebFoer);
        QVERIFY2(!pVindue->Dokument().m_bAendret, qPrintable(strFroe + ": tilbage ved det gemte"));

        for (int k = 1; k <= nTrin; ++k) {
            f.AnnullerFortryd();
            QVERIFY2(Bytes(pVindue->Dokument()) == arrTilstande[static_cast<std::size_t>(k)],
                qPrintable(strFroe + QStringLiteral(": gentaget til tilstand %1").arg(k)));
        }
        QVERIFY(!f.Stak().canRedo());
        QVERIFY(pVindue->Dokument().m_bAendret);
    }

private:
    std::unique_ptr<CTestIndstillinger> m_pIndst;
    std::unique_ptr<CVeboApp> m_pApp;
};

KALVO_GUI_TEST(fortryd)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestFortryd t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fortryd.moc"
