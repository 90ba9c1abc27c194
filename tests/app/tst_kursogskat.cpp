// The loan forms' page "Kurs og skat": a mortgage loan typed as a person
// types it gives the figures kalvo-cli gives; bad price data is refused by
// the field's name and changes nothing; the page's fields are undone and
// saved like every other field.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTabWidget>
#include <QUndoStack>

#include "testprogram.h"
#include "app/fortrydelse.h"
#include "res/annuitetsform.h"
#include "res/kursogskat.h"
#include "res/serieleasingformer.h"
#include "serleafixtur.h"
#include "ui/hjaelp.h"
#include "views/grafpanel.h"
#include "model/efterskat.h"
#include <QComboBox>
#include <QTableView>
#include "views/formvisning.h"

namespace {

// The controls the test needs of each loan form.
struct SLaanform {
    int m_nType;
    int m_nBeloeb, m_nAntal, m_nRente, m_nRenteperiode, m_nTermin, m_nBidrag, m_nKurstab, m_nBeregn;
    int m_nFaneblad, m_nStart, m_nFoerste;
};

const SLaanform ANN{CVeboDoc::annuitet, ID_ANN_BELOEB, ID_ANN_ANTAL, ID_ANN_RENTE, ID_ANN_RENTEPERIODE,
    ID_ANN_TERMIN, ID_ANN_BIDRAG, ID_ANN_KURSTAB, ID_ANN_BEREGN, ID_ANN_FANEBLAD, ID_ANN_START, ID_ANN_FOERSTE};
const SLaanform SER{CVeboDoc::serie, ID_SER_BELOEB, ID_SER_ANTAL, ID_SER_RENTE, ID_SER_RENTEPERIODE,
    ID_SER_TERMIN, ID_SER_BIDRAG, ID_SER_KURSTAB, ID_SER_BEREGN, ID_SER_FANEBLAD, ID_SER_START, ID_SER_FOERSTE};

const QDate START(2027, 1, 1);

CFormvisning* Form(CChildFrame* p)
{
    return qobject_cast<CFormvisning*>(p->Visning());
}

// The page "Kurs og skat" chosen as a person chooses it.
void VisKursside(CChildFrame* p, const SLaanform& f)
{
    auto* pFaneblad = Kontrol<QTabWidget>(p, f.m_nFaneblad);
    for (int i = 0; i < pFaneblad->count(); ++i)
        if (pFaneblad->tabText(i) == QStringLiteral("Kurs og skat")) pFaneblad->setCurrentIndex(i);
    QApplication::processEvents();
}

void VisDatagrundlag(CChildFrame* p, const SLaanform& f)
{
    Kontrol<QTabWidget>(p, f.m_nFaneblad)->setCurrentIndex(0);
    QApplication::processEvents();
}

// The example: proceeds 1.000.000 at kurs 99,47, 30 years of
// quarterly terms in arrears, 5 % a year, contribution 0,74 % a year.
void SkrivEksempel(CChildFrame* p, const SLaanform& f)
{
    Kontrol<QDateEdit>(p, f.m_nStart)->setDate(START);
    Kontrol<QDateEdit>(p, f.m_nFoerste)->setDate(START);
    QApplication::processEvents();
    Vaelg(p, f.m_nTermin, 1);
    Vaelg(p, f.m_nRenteperiode, 3);
    Skriv(p, f.m_nAntal, QStringLiteral("120"));
    Skriv(p, f.m_nRente, QStringLiteral("5"));
    VisKursside(p, f);
    Skriv(p, ID_KURS_PROVENU, QStringLiteral("1.000.000"));
    Skriv(p, ID_KURS_KURS, QStringLiteral("99,47"));
    Skriv(p, ID_KURS_BIDRAGSSATS, QStringLiteral("0,74"));
}

// kalvo-cli calc --format json of the document as it stands; its
// "efterSkat", or an object holding "fejl".
QJsonObject CliEfterSkat(const CVeboDoc& doc, const QString& strMappe)
{
#ifdef KALVO_CLI
    const QString strSti = strMappe + QStringLiteral("/cli.kv");
    std::string strFejl;
    if (!GemDokument(strSti.toStdString(), doc, strFejl)) return {{"fejl", QString::fromStdString(strFejl)}};
    QProcess cli;
    cli.start(QStringLiteral(KALVO_CLI), {QStringLiteral("calc"), strSti, QStringLiteral("--format"), QStringLiteral("json")});
    if (!cli.waitForFinished(20000)) return {{"fejl", "kalvo-cli svarede ikke"}};
    const QJsonObject j = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    if (!j.contains(QStringLiteral("efterSkat"))) return {{"fejl", "intet efterSkat"}};
    return j.value(QStringLiteral("efterSkat")).toObject();
#else
    Q_UNUSED(doc);
    Q_UNUSED(strMappe);
    return {{"fejl", "kalvo-cli er ikke bygget"}};
#endif
}

// An amount as the form writes it.
QString Beloeb(double d)
{
    return QString::fromStdString(FormatBeloeb(d));
}

} // namespace

class TstKursOgSkat : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CFormProgram> m_pProgram;

private slots:
    void init() { m_pProgram = std::make_unique<CFormProgram>(); }
    void cleanup() { m_pProgram.reset(); }

    void eksempletGiverTalleneFraKalvoCli_data()
    {
        QTest::addColumn<int>("nType");
        QTest::newRow("annuitetslån") << int(CVeboDoc::annuitet);
        QTest::newRow("serielån") << int(CVeboDoc::serie);
    }
    // The principal, the contribution in both fields and every figure after
    // tax on the page are what kalvo-cli computes of the same document.
    void eksempletGiverTalleneFraKalvoCli()
    {
        QFETCH(int, nType);
        const SLaanform& f = nType == CVeboDoc::annuitet ? ANN : SER;
        QVERIFY(m_pProgram->m_bStartet);
        CChildFrame* p = m_pProgram->Ny(nType);
        SkrivEksempel(p, f);
        // 0,74 % a year on quarterly terms is 1,85 per mille a term.
        QCOMPARE(Tekst(p, f.m_nBidrag), QStringLiteral("1,85"));
        QCOMPARE(Kontrol<QLabel>(p, ID_KURS_PROMILLE)->text(),
                 QStringLiteral("= 1,85 promille af restgælden pr. termin"));
        Klik(p, f.m_nBeregn);
        // 1.000.000 / 0,9947 = 1.005.328,24, rounded up to whole kroner.
        QCOMPARE(Tekst(p, f.m_nBeloeb), QStringLiteral("1.005.329,00"));
        QCOMPARE(Tekst(p, ID_KURS_HOVEDSTOL), QStringLiteral("1.005.329,00"));
        // Its proceeds are 1.005.329 × 0,9947 = 1.000.000,76; the rest is the price loss.
        QCOMPARE(Tekst(p, f.m_nKurstab), QStringLiteral("5.328,24"));

        const QJsonObject cli = CliEfterSkat(p->Dokument(), m_pProgram->m_indst.Mappe());
        QVERIFY2(!cli.contains(QStringLiteral("fejl")), qPrintable(cli.value(QStringLiteral("fejl")).toString()));
        QCOMPARE(Tekst(p, ID_KURS_UDBETALT), Beloeb(cli[QStringLiteral("provenu")].toDouble()));
        QCOMPARE(Tekst(p, ID_KURS_FOER_SKAT), Beloeb(cli[QStringLiteral("foersteYdelse")].toDouble()));
        QCOMPARE(Tekst(p, ID_KURS_EFTER_SKAT), Beloeb(cli[QStringLiteral("foersteYdelseEfterSkat")].toDouble()));
        QCOMPARE(Tekst(p, ID_KURS_SKATTEVAERDI), Beloeb(cli[QStringLiteral("skattevaerdiIAlt")].toDouble()));
        QCOMPARE(Tekst(p, ID_KURS_EFFEKTIV),
                 QString::fromStdString(FormatRentesats(cli[QStringLiteral("effektivRente")].toDouble())) + " %");
        QVERIFY(Tekst(p, ID_KURS_EFTER_SKAT) != Tekst(p, ID_KURS_FOER_SKAT));

        // The year table, cell by cell, and its totals.
        const QJsonArray aar = cli[QStringLiteral("aar")].toArray();
        const QStringList arrVist = Listen(p, ID_KURS_AAR);
        QCOMPARE(arrVist.size(), aar.size() + 1);
        const char* const noegler[] = {"rente", "bidrag", "fradrag", "skattevaerdi", "betalt", "betaltEfterSkat"};
        for (int i = 0; i < aar.size(); ++i) {
            const QJsonObject a = aar[i].toObject();
            QStringList arrVentet{QString::number(a[QStringLiteral("aar")].toInt())};
            for (const char* n : noegler) arrVentet << Beloeb(a[QLatin1String(n)].toDouble());
            QCOMPARE(arrVist[i], arrVentet.join(QLatin1Char(';')));
        }
        const QStringList arrIAlt = arrVist.last().split(QLatin1Char(';'));
        QCOMPARE(arrIAlt.first(), QStringLiteral("I alt"));
        QCOMPARE(arrIAlt[4], Beloeb(cli[QStringLiteral("skattevaerdiIAlt")].toDouble()));
        QCOMPARE(arrIAlt[6], Beloeb(cli[QStringLiteral("betaltEfterSkat")].toDouble()));
        const QAbstractItemModel* m = Kontrol<QTableView>(p, ID_KURS_AAR)->model();
        QCOMPARE(m->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Betalt efter skat"));
    }

    // The "Graf" page of a loan with a price offers a third chart, the
    // payments before and after tax; the list above the chart chooses it
    // from the keyboard, and its table shows every amount in full.
    void grafsidenViserBetalingerneEfterSkat()
    {
        CChildFrame* p = m_pProgram->Ny(CVeboDoc::annuitet);
        SkrivEksempel(p, ANN);
        Klik(p, ANN.m_nBeregn);
        auto* pFaneblad = Kontrol<QTabWidget>(p, ANN.m_nFaneblad);
        for (int i = 0; i < pFaneblad->count(); ++i)
            if (pFaneblad->tabText(i) == QStringLiteral("Graf")) pFaneblad->setCurrentIndex(i);
        auto* pPanel = Form(p)->findChild<CGrafpanel*>();
        QVERIFY(pPanel && pPanel->isVisible() && pPanel->Valg());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pPanel->Valg()));
        QCOMPARE(pPanel->Valg()->count(), 3);
        QCOMPARE(pPanel->Valg()->itemText(2), QStringLiteral("Betalt før og efter skat pr. kalenderår"));
        QVERIFY(pPanel->Tegning(0)->isVisible() && !pPanel->Tegning(2)->isVisible());
        QTest::keyClick(pPanel->Valg(), Qt::Key_End);
        QVERIFY(pPanel->Tegning(2)->isVisible() && !pPanel->Tegning(0)->isVisible());
        const CEfterSkat e = BeregnEfterSkat(p->Dokument().m_ann, StandardSkattetabel());
        QTableView* pTabel = pPanel->Tabel(2);
        QCOMPARE(pTabel->model()->rowCount(), static_cast<int>(e.m_arrAar.size()));
        QCOMPARE(pTabel->model()->index(0, 1).data().toString(), Beloeb(e.m_arrAar[0].m_dBetaltEfterSkat));
        // Each cell's text fits its column.
        const QFontMetrics fm(pTabel->font());
        for (int r = 0; r < pTabel->model()->rowCount(); ++r)
            for (int k = 0; k < pTabel->model()->columnCount(); ++k)
                QVERIFY2(fm.horizontalAdvance(pTabel->model()->index(r, k).data().toString())
                             < pTabel->columnWidth(k),
                         qPrintable(pTabel->model()->index(r, k).data().toString()));
        // A loan without a price keeps two charts.
        CChildFrame* pUden = m_pProgram->Ny(CVeboDoc::serie);
        auto* pUdenFaner = Kontrol<QTabWidget>(pUden, SER.m_nFaneblad);
        for (int i = 0; i < pUdenFaner->count(); ++i)
            if (pUdenFaner->tabText(i) == QStringLiteral("Graf")) pUdenFaner->setCurrentIndex(i);
        QCOMPARE(Form(pUden)->findChild<CGrafpanel*>()->Valg()->count(), 2);
    }

    // Alt + the label's letter reaches each field of the page; a screen
    // reader reads the label as the field's name, also for the figures and
    // the year table.
    void etiketterNaarDeresFelter()
    {
        CChildFrame* p = m_pProgram->Ny(CVeboDoc::annuitet);
        VisKursside(p, ANN);
        QCOMPARE(QApplication::focusWidget(), Kontrol(p, ID_KURS_KURS));
        const std::pair<Qt::Key, int> genveje[] = {
            {Qt::Key_T, ID_KURS_KURTAGE}, {Qt::Key_U, ID_KURS_KURS},       {Qt::Key_E, ID_KURS_ETABLERING},
            {Qt::Key_N, ID_KURS_TINGLYSNING}, {Qt::Key_P, ID_KURS_PROVENU}, {Qt::Key_D, ID_KURS_BIDRAGSSATS},
            {Qt::Key_L, ID_KURS_AAR},
        };
        for (auto [tast, nId] : genveje) {
            QTest::keyClick(QApplication::focusWidget(), tast, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), Kontrol(p, nId));
        }
        const std::pair<int, const char*> navne[] = {
            {ID_KURS_KURS, "Kurs"},
            {ID_KURS_SKAERING, "Kursskæring"},
            {ID_KURS_BIDRAGSSATS, "Bidragssats i % p.a."},
            {ID_KURS_PROVENU, "Ønsket provenu"},
            {ID_KURS_EFTER_SKAT, "1. ydelse efter skat"},
            {ID_KURS_SKATTEVAERDI, "Skatteværdi i alt"},
            {ID_KURS_EFFEKTIV, "Effektiv rente efter skat"},
            {ID_KURS_AAR, "Efter skat pr. kalenderår"},
        };
        for (auto [nId, szNavn] : navne) QCOMPARE(Kontrol(p, nId)->accessibleName(), QString::fromUtf8(szNavn));
        // The figures are read, not typed.
        QVERIFY(Kontrol<QLineEdit>(p, ID_KURS_HOVEDSTOL)->isReadOnly());
        QVERIFY(Kontrol(p, ID_KURS_HOVEDSTOL)->focusPolicy() & Qt::TabFocus);
        // F1 in a field of the page asks for that field's topic, on both forms.
        for (const SLaanform* f : {&ANN, &SER}) {
            CChildFrame* pLaan = f == &ANN ? p : m_pProgram->Ny(CVeboDoc::serie);
            const int nForm = f == &ANN ? int(RES_ANNUITET) : int(RES_SERIE);
            for (int nId : {ID_KURS_PROVENU, ID_KURS_EFFEKTIV, ID_KURS_AAR})
                QCOMPARE(Form(pLaan)->HjaelpKontekst(Kontrol(pLaan, nId)), HjaelpKontekstKontrol(nForm, nId));
        }
    }

    // The yearly rate follows the term length the contribution is stored for.
    void bidragssatsenFoelgerTerminen()
    {
        CChildFrame* p = m_pProgram->Ny(CVeboDoc::annuitet);
        Vaelg(p, ID_ANN_TERMIN, 1);
        Skriv(p, ID_ANN_BIDRAG, QStringLiteral("1,85"));
        VisKursside(p, ANN);
        QCOMPARE(Tekst(p, ID_KURS_BIDRAGSSATS), QStringLiteral("0,74"));
        VisDatagrundlag(p, ANN);
        Vaelg(p, ID_ANN_TERMIN, 0);
        QCOMPARE(Tekst(p, ID_KURS_BIDRAGSSATS), QStringLiteral("2,22"));
        QCOMPARE(p->Dokument().m_ann.m_dBidragPromille, 1.85);
    }

    void forkertKursdataAfvises_data()
    {
        QTest::addColumn<int>("nFelt");
        QTest::addColumn<QString>("strTekst");
        QTest::addColumn<QString>("strNavn");
        QTest::newRow("kurs over 200") << int(ID_KURS_KURS) << "250" << "Kurs";
        QTest::newRow("kurs 0") << int(ID_KURS_KURS) << "0" << "Kurs";
        QTest::newRow("negativ kurs") << int(ID_KURS_KURS) << "-98" << "Kurs";
        QTest::newRow("skæring som kursen") << int(ID_KURS_SKAERING) << "99,47" << "Kursskæring";
        QTest::newRow("skæring over kursen") << int(ID_KURS_SKAERING) << "120" << "Kursskæring";
        QTest::newRow("hele kurtagen") << int(ID_KURS_KURTAGE) << "100" << "Kurtage i %";
        QTest::newRow("gebyr over provenuet") << int(ID_KURS_ETABLERING) << "1.200.000" << "Etableringsgebyr";
        QTest::newRow("tinglysning som provenuet") << int(ID_KURS_TINGLYSNING) << "1.000.000" << "Tinglysning";
        QTest::newRow("ulæseligt provenu") << int(ID_KURS_PROVENU) << "en million" << "Ønsket provenu";
    }
    // A Danish message names the field; the field, the document and its
    // history are as before.
    void forkertKursdataAfvises()
    {
        QFETCH(int, nFelt);
        QFETCH(QString, strTekst);
        QFETCH(QString, strNavn);
        CChildFrame* p = m_pProgram->Ny(CVeboDoc::annuitet);
        SkrivEksempel(p, ANN);
        Klik(p, ANN.m_nBeregn);
        VisKursside(p, ANN);
        const QString strFoer = Tekst(p, nFelt);
        const CVeboDoc& doc = p->Dokument();
        std::string strBytesFoer, strFejl;
        QVERIFY(SkrivKv(doc, strBytesFoer, strFejl));
        const int nTrin = p->Fortrydelse().Stak().count();
        CDialogVagt vagt([](QWidget* w) { KlikKnap(w, QStringLiteral("OK")); });
        Skriv(p, nFelt, strTekst);
        QCOMPARE(vagt.m_arrTekster.size(), 1);
        QVERIFY2(vagt.m_arrTekster[0].contains("\"" + strNavn + "\""), qPrintable(vagt.m_arrTekster[0]));
        QCOMPARE(Tekst(p, nFelt), strFoer);
        std::string strBytesEfter;
        QVERIFY(SkrivKv(doc, strBytesEfter, strFejl));
        QVERIFY(strBytesEfter == strBytesFoer);
        QCOMPARE(p->Fortrydelse().Stak().count(), nTrin);
    }

    // Price data that only together break a rule pass field by field and
    // are refused by the calculation, which then shows the field on its page.
    void beregningenViserFeltetPaaSinSide()
    {
        CChildFrame* p = m_pProgram->Ny(CVeboDoc::annuitet);
        SkrivEksempel(p, ANN);
        Skriv(p, ID_KURS_KURS, QStringLiteral("0,5"));
        Skriv(p, ID_KURS_SKAERING, QStringLiteral("0,4"));
        Skriv(p, ID_KURS_KURS, QStringLiteral("0,3"));
        VisDatagrundlag(p, ANN);
        CDialogVagt vagt([](QWidget* w) { KlikKnap(w, QStringLiteral("OK")); });
        Klik(p, ANN.m_nBeregn);
        QCOMPARE(vagt.m_arrTekster.size(), 1);
        QVERIFY2(vagt.m_arrTekster[0].contains(QStringLiteral("\"Kursskæring\"")), qPrintable(vagt.m_arrTekster[0]));
        QVERIFY(p->Dokument().m_ann.m_arrTerminer.empty());
        QVERIFY(Kontrol(p, ID_KURS_SKAERING)->isVisible());
        QCOMPARE(Kontrol(p, ID_KURS_SKAERING)->window()->focusWidget(), Kontrol(p, ID_KURS_SKAERING));
    }

    // A field of the page is one undo step named by its label, and the
    // page shows the value the step takes back.
    void feltetFortrydes()
    {
        CChildFrame* p = m_pProgram->Ny(CVeboDoc::serie);
        VisKursside(p, SER);
        Skriv(p, ID_KURS_KURS, QStringLiteral("98,5"));
        QCOMPARE(p->Fortrydelse().Stak().undoText(), QStringLiteral("Kurs"));
        QCOMPARE(p->Dokument().m_ser.m_kurs.m_dKurs, 98.5);
        p->Fortrydelse().Fortryd();
        QApplication::processEvents();
        QCOMPARE(p->Dokument().m_ser.m_kurs.m_dKurs, 0.0);
        QCOMPARE(Tekst(p, ID_KURS_KURS), QStringLiteral("0,00"));
        p->Fortrydelse().AnnullerFortryd();
        QApplication::processEvents();
        QCOMPARE(Tekst(p, ID_KURS_KURS), QStringLiteral("98,50"));
    }

    void gemtOgGenaabnetVisesIgen_data()
    {
        QTest::addColumn<QString>("strFil");
        QTest::newRow(".kv") << "laan.kv";
        QTest::newRow("JSON") << "laan.json";
    }
    void gemtOgGenaabnetVisesIgen()
    {
        QFETCH(QString, strFil);
        CChildFrame* p = m_pProgram->Ny(CVeboDoc::annuitet);
        SkrivEksempel(p, ANN);
        Skriv(p, ID_KURS_SKAERING, QStringLiteral("0,2"));
        Skriv(p, ID_KURS_KURTAGE, QStringLiteral("0,15"));
        Skriv(p, ID_KURS_ETABLERING, QStringLiteral("3.500"));
        Skriv(p, ID_KURS_TINGLYSNING, QStringLiteral("1.730"));
        const QString strSti = m_pProgram->m_indst.Mappe() + "/" + strFil;
        QVERIFY(p->GemTil(strSti));
        p->close();
        QApplication::processEvents();
        CChildFrame* q = m_pProgram->m_pApp->OpenDocumentFile(strSti, false);
        QVERIFY(q);
        const std::pair<int, QString> ventet[] = {
            {ID_KURS_PROVENU, "1.000.000,00"}, {ID_KURS_KURS, "99,47"},       {ID_KURS_SKAERING, "0,20"},
            {ID_KURS_KURTAGE, "0,15"},         {ID_KURS_ETABLERING, "3.500,00"}, {ID_KURS_TINGLYSNING, "1.730,00"},
            {ID_KURS_BIDRAGSSATS, "0,74"},
        };
        for (const auto& [nId, strVist] : ventet) QCOMPARE(Tekst(q, nId), strVist);
    }
};

KALVO_GUI_TEST_KLASSE(kursogskat, TstKursOgSkat)
#include "tst_kursogskat.moc"
