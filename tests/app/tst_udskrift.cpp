// Printing, print preview and "Gem som PDF..." in the desktop program: the
// pages against kalvo-cli report, page by page, the amounts against years and
// show, the printer's page range, the preview's page count, and when the
// commands are open.

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSet>
#include <QToolBar>
#include <QtTest>
#include <cmath>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "ui/visning.h"
#include "core/platform.h"
#include "core/talformat.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "eksport/xlsx.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"
#include "ui/dialogbygger.h"
#include "views/formvisning.h"

namespace {

const QString g_strEksempel = QStringLiteral(KALVO_KILDE "/examples/boliglaan.json");

QByteArray LaesFil(const QString& strSti)
{
    QFile f(strSti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lease with every party and text the report prints, Danish letters too.
const char* const LEASING = R"({"type": 1, "beloeb": 200000, "udbetaling": 0, "antalTerminer": 36,
    "rentesats": 5, "ydelse": 0, "restvaerdi": 40000, "aktivTilSlut": 40000, "afskrivningMaaneder": 36,
    "termin": 1, "renteperiode": 4, "start": "2024-04-01", "foersteTermin": "2024-04-01", "forud": false,
    "lessor": "Leasing A/S", "lessee": "Bo Ørsted", "fabrikat": "Ford Transit"})";

// Accepted from the event loop, not from inside the guard: a dialog may ask
// something of its own while it accepts.
void Godkend(QDialog* p)
{
    QMetaObject::invokeMethod(p, &QDialog::accept, Qt::QueuedConnection);
}

QString Hele(double x)
{
    return QString::fromStdString(CTalFormat().FormatHeleKroner(std::floor(x + 0.5)));
}

QString Beloeb(double x)
{
    return QString::fromStdString(CTalFormat().FormatBeloeb(x));
}

// Tests that read a PDF's text skip without pdftotext; the program then ends
// with SKIPPET so that CTest shows it as skipped, not passed.
constexpr int SKIPPET = 77;
int g_nSkippet = 0;

} // namespace

#define KRAEV_PDFTOTEXT()                                                        \
    do {                                                                         \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) { \
            ++g_nSkippet;                                                        \
            QSKIP("pdftotext (poppler-utils) mangler: udskriften kan ikke læses"); \
        }                                                                        \
    } while (false)

class TstUdskrift : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CTestIndstillinger> m_pIndst;
    std::unique_ptr<CVeboApp> m_pApp;
    QTemporaryDir m_mappe;

    QString Fil(const QString& strNavn) const { return m_mappe.filePath(strNavn); }

    // kalvo-cli with this test's settings; its standard output.
    QByteArray Cli(const QStringList& arrArg, int nForventet = 0)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_pIndst->Mappe());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KALVO_CLI), arrArg);
        if (!p.waitForFinished(120000)) return {};
        const QByteArray ud = p.readAllStandardOutput();
        if (p.exitCode() != nForventet)
            qWarning("kalvo-cli %s: %s", qPrintable(arrArg.join(' ')), p.readAllStandardError().constData());
        return p.exitCode() == nForventet ? ud : QByteArray();
    }

    // A calculated .kv of the JSON document.
    QString Beregnet(const QByteArray& json, const QString& strNavn)
    {
        const QString strJson = Fil(strNavn + QStringLiteral(".json"));
        QFile f(strJson);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(json);
        f.close();
        const QString strKv = Fil(strNavn + QStringLiteral(".kv"));
        Cli({QStringLiteral("calc"), strJson, QStringLiteral("-o"), strKv});
        return QFile::exists(strKv) ? strKv : QString();
    }

    QByteArray Eksempel(int nTerminer = 12)
    {
        QJsonObject o = QJsonDocument::fromJson(LaesFil(g_strEksempel)).object();
        o[QStringLiteral("antalTerminer")] = nTerminer;
        return QJsonDocument(o).toJson();
    }

    // The PDF's text page by page, columns kept apart.
    static QStringList Sider(const QString& strPdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), strPdf, QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
        QStringList arr = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!arr.isEmpty() && arr.back().trimmed().isEmpty()) arr.pop_back();
        return arr;
    }

    // "Gem som PDF..." through the menu command and its file dialog.
    QStringList GemSomPdf(const QString& strPdf, QStringList* pSete = nullptr)
    {
        CDialogVagt vagt([&](QWidget* p) {
            auto* pDlg = qobject_cast<QFileDialog*>(p);
            if (!pDlg) return Afvis(p);
            pDlg->selectFile(strPdf);
            Godkend(pDlg);
        });
        m_pApp->HovedVindue()->Handling(KMD_GEM_SOM_PDF)->trigger();
        if (pSete) *pSete = vagt.m_arrSete;
        return Sider(strPdf);
    }

    // Opens the preview through fVis and reads its page count.
    int PreviewSider(const std::function<void()>& fVis, QStringList* pSete = nullptr)
    {
        int nSider = -1;
        CDialogVagt vagt([&](QWidget* p) {
            if (auto* pWidget = p->findChild<QPrintPreviewWidget*>()) {
                nSider = pWidget->pageCount();
                // Screenshots for a person to look at, under Xvfb.
                const QByteArray mappe = qgetenv("KALVO_SKAERMBILLEDER");
                if (!mappe.isEmpty()) {
                    p->resize(1100, 900);
                    QTest::qWait(300);
                    static int nBillede = 0;
                    p->grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/vis_udskrift_%1.png").arg(++nBillede));
                }
            }
            Afvis(p);
        });
        fVis();
        if (pSete) *pSete = vagt.m_arrSete;
        return nSider;
    }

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

    void kommandoerneKraeverEtForloeb()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        m_pApp->NytDokument(CVeboDoc::annuitet);
        for (int nId : {KMD_UDSKRIV, KMD_VIS_UDSKRIFT, KMD_GEM_SOM_PDF})
            QVERIFY2(!pHoved->Handling(nId)->isEnabled(), qPrintable(QString::number(nId)));
        const QString strKv = Beregnet(Eksempel(), QStringLiteral("laan"));
        QVERIFY(m_pApp->OpenDocumentFile(strKv));
        for (int nId : {KMD_UDSKRIV, KMD_VIS_UDSKRIFT, KMD_GEM_SOM_PDF})
            QVERIFY2(pHoved->Handling(nId)->isEnabled(), qPrintable(QString::number(nId)));
        QCOMPARE(pHoved->Handling(KMD_GEM_SOM_PDF)->text(), QStringLiteral("Gem som P&DF..."));
        QCOMPARE(pHoved->Handling(KMD_GEM_SOM_PDF)->toolTip(), QStringLiteral("Gem som PDF"));
        QVERIFY(!pHoved->Handling(KMD_GEM_SOM_PDF)->statusTip().isEmpty());

        // "Gem som PDF..." sits right after "&Udskriv..." in the Fil menu.
        const QList<QAction*> arr = pHoved->menuBar()->actions().front()->menu()->actions();
        const qsizetype i = arr.indexOf(pHoved->Handling(KMD_UDSKRIV));
        QVERIFY(i >= 0 && i + 1 < arr.size());
        QCOMPARE(arr[i + 1], pHoved->Handling(KMD_GEM_SOM_PDF));

        // Back on the empty document, they close again.
        m_pApp->HovedVindue()->MdiOmraade()->setActiveSubWindow(m_pApp->HovedVindue()->Vinduer().front());
        QTRY_VERIFY(!pHoved->Handling(KMD_GEM_SOM_PDF)->isEnabled());
    }

    // The workbook's sheet (its cells, formats and frozen rows) without the
    // parts that carry the time of writing.
    static QByteArray Ark(const QString& strXlsx)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), strXlsx, QStringLiteral("xl/worksheets/sheet1.xml"),
                                          QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("xl/styles.xml")});
        return p.waitForFinished(60000) ? p.readAllStandardOutput() : QByteArray();
    }

    // Fil's export answered with strSti in the file dialog.
    QStringList Eksporter(int nKommando, const QString& strSti)
    {
        CDialogVagt vagt([&](QWidget* p) {
            auto* pDlg = qobject_cast<QFileDialog*>(p);
            if (!pDlg) return Afvis(p);
            // The dialog selects its own suggestion again once it has read
            // its folder; the path is typed after that, as a person would.
            pDlg->setDirectory(QFileInfo(strSti).absolutePath());
            if (auto* pModel = pDlg->findChild<QFileSystemModel*>())
                QSignalSpy(pModel, &QFileSystemModel::directoryLoaded).wait(1000);
            auto* pNavn = pDlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(pNavn);
            pNavn->setText(strSti);
            Godkend(pDlg);
        });
        m_pApp->HovedVindue()->Handling(nKommando)->trigger();
        QTest::qWait(50);
        return vagt.m_arrTekster;
    }

    void eksportGiverKalvoClisTabeller()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        const QString strKv = Beregnet(Eksempel(), QStringLiteral("eksport"));
        QVERIFY(m_pApp->OpenDocumentFile(strKv));
        for (int nId : {KMD_EKSPORT_FORLOEB, KMD_EKSPORT_AAR})
            QVERIFY2(pHoved->Handling(nId)->isEnabled(), qPrintable(QString::number(nId)));

        // CSV: a byte order mark, then what kalvo-cli prints.
        QVERIFY(Eksporter(KMD_EKSPORT_FORLOEB, Fil(QStringLiteral("forloeb.csv"))).isEmpty());
        const QByteArray csv = LaesFil(Fil(QStringLiteral("forloeb.csv")));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(csv.mid(3), Cli({QStringLiteral("show"), strKv, QStringLiteral("--format"), QStringLiteral("csv")}));
        QVERIFY(Eksporter(KMD_EKSPORT_AAR, Fil(QStringLiteral("aar.csv"))).isEmpty());
        QCOMPARE(LaesFil(Fil(QStringLiteral("aar.csv"))).mid(3),
                 Cli({QStringLiteral("years"), strKv, QStringLiteral("--format"), QStringLiteral("csv")}));

        if (!XlsxMulig()) QSKIP("this build writes no .xlsx");
        // The workbook: the same sheet as kalvo-cli's.
        QVERIFY(Eksporter(KMD_EKSPORT_FORLOEB, Fil(QStringLiteral("forloeb.xlsx"))).isEmpty());
        QVERIFY(Cli({QStringLiteral("calc"), strKv, QStringLiteral("--format"), QStringLiteral("xlsx"),
                     QStringLiteral("-o"), Fil(QStringLiteral("cli.xlsx"))}).isEmpty());
        const QByteArray ark = Ark(Fil(QStringLiteral("forloeb.xlsx")));
        QVERIFY(ark.contains("state=\"frozen\""));
        QCOMPARE(ark, Ark(Fil(QStringLiteral("cli.xlsx"))));
        QVERIFY(Eksporter(KMD_EKSPORT_AAR, Fil(QStringLiteral("aar.xlsx"))).isEmpty());
        Cli({QStringLiteral("years"), strKv, QStringLiteral("--format"), QStringLiteral("xlsx"), QStringLiteral("-o"),
             Fil(QStringLiteral("cli-aar.xlsx"))});
        QCOMPARE(Ark(Fil(QStringLiteral("aar.xlsx"))), Ark(Fil(QStringLiteral("cli-aar.xlsx"))));

        // A folder that does not exist: the message says so, nothing is written.
        const QStringList arrBeskeder = Eksporter(KMD_EKSPORT_FORLOEB, Fil(QStringLiteral("ingen/mappe/x.xlsx")));
        QCOMPARE(arrBeskeder.size(), 1);
        QVERIFY2(arrBeskeder[0].contains(QStringLiteral("kunne ikke skrives")), qPrintable(arrBeskeder[0]));
    }

    void eksportKraeverEtForloebOgHarEgneGenvejeIFil()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        m_pApp->NytDokument(CVeboDoc::annuitet);
        // Nothing calculated: nothing to export, as nothing to print.
        for (int nId : {KMD_EKSPORT_FORLOEB, KMD_EKSPORT_AAR})
            QVERIFY2(!pHoved->Handling(nId)->isEnabled(), qPrintable(QString::number(nId)));
        QVERIFY(Eksporter(KMD_EKSPORT_FORLOEB, Fil(QStringLiteral("tom.csv"))).isEmpty());
        QVERIFY(!QFile::exists(Fil(QStringLiteral("tom.csv"))));
        // Every item of the Fil menu has a mnemonic of its own.
        QSet<QChar> brugte;
        for (QAction* p : pHoved->menuBar()->actions().front()->menu()->actions()) {
            const QString t = p->text();
            const qsizetype i = t.indexOf(QLatin1Char('&'));
            if (p->isSeparator() || i < 0 || i + 1 >= t.size()) continue;
            const QChar c = t[i + 1].toLower();
            QVERIFY2(!brugte.contains(c), qPrintable(t));
            brugte.insert(c);
        }
        QCOMPARE(pHoved->Handling(KMD_EKSPORT_FORLOEB)->text(), QStringLiteral("&Eksportér låneforløb..."));
        QCOMPARE(pHoved->Handling(KMD_EKSPORT_AAR)->text(), QStringLiteral("Eksportér &regnskabsår..."));
    }

    // "Gem som PDF..." on a disk that fills up before the PDF is written:
    // the old file used to be replaced by a cut one without a word. Now
    // the user is told, in Danish, and the old file is as it was.
    void gemSomPdfPaaEnFuldDiskBeholderDenGamleFil()
    {
        // Takes 4 KiB, then no more: a full disk.
        class CFuldDisk : public platform::CMiljoeOmslag {
        public:
            CFuldDisk() : CMiljoeOmslag(platform::SystemMiljoe()) {}
            long long Skriv(std::intptr_t fil, const char* p, size_t n, int& nFejl) override
            {
                if (m_nRest == 0) return 0;
                const long long nSkrevet = CMiljoeOmslag::Skriv(fil, p, std::min(n, m_nRest), nFejl);
                if (nSkrevet > 0) m_nRest -= static_cast<size_t>(nSkrevet);
                return nSkrevet;
            }
            size_t m_nRest = 4096;
        };
        const QString strKv = Beregnet(Eksempel(240), QStringLiteral("fuld"));
        QVERIFY(m_pApp->OpenDocumentFile(strKv));
        const QString strPdf = Fil(QStringLiteral("fuld.pdf"));
        {
            QFile f(strPdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("den gamle udgave");
        }
        CFuldDisk fuld;
        platform::SaetMiljoe(&fuld);
        CDialogVagt vagt([&](QWidget* p) {
            if (auto* pDlg = qobject_cast<QFileDialog*>(p)) {
                // The file is there on purpose; the dialog need not ask.
                pDlg->setOption(QFileDialog::DontConfirmOverwrite, true);
                pDlg->selectFile(strPdf);
                Godkend(pDlg);
            } else {
                Afvis(p);
            }
        });
        m_pApp->HovedVindue()->Handling(KMD_GEM_SOM_PDF)->trigger();
        platform::SaetMiljoe(nullptr);
        QCOMPARE(vagt.m_arrTekster.size(), 1);
        QCOMPARE(vagt.m_arrTekster[0], QStringLiteral("Filen %1 kan ikke gemmes: der er ikke plads nok på drevet. "
                                                      "Den gemte fil er uændret.").arg(strPdf));
        QCOMPARE(LaesFil(strPdf), QByteArray("den gamle udgave"));
        QCOMPARE(QDir(m_mappe.path()).entryList({QStringLiteral(".kalvo-*")}, QDir::Files | QDir::Hidden), QStringList());

        // With room on the disk the same command writes the whole PDF.
        QVERIFY(QFile::remove(strPdf));
        GemSomPdf(strPdf);
        QVERIFY(LaesFil(strPdf).startsWith("%PDF"));
        QVERIFY(LaesFil(strPdf).trimmed().endsWith("%%EOF"));
    }

    void gemSomPdfGiverDeSammeSiderSomKalvoCli_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("leasing");
        QTest::addColumn<bool>("effektiv");
        QTest::newRow("README's lån") << Eksempel() << false << false;
        QTest::newRow("240 terminer") << Eksempel(240) << false << false;
        QTest::newRow("leasing") << QByteArray(LEASING) << true << false;
        // "Amortiseret kostpris beregnes": "efter den effektive rentes metode".
        QTest::newRow("240 terminer, effektiv") << Eksempel(240) << false << true;
        QTest::newRow("leasing, effektiv") << QByteArray(LEASING) << true << true;
    }

    void gemSomPdfGiverDeSammeSiderSomKalvoCli()
    {
        KRAEV_PDFTOTEXT();
        QFETCH(QByteArray, json);
        QFETCH(bool, leasing);
        QFETCH(bool, effektiv);
        // Settings of the user's own that both programs must use.
        m_pApp->m_indstillinger.m_kostprismetode = effektiv ? Kostprismetode::effektivRente : Kostprismetode::aarlig;
        m_pApp->m_indstillinger.m_nFontPointSize = 10;
        m_pApp->m_indstillinger.m_nLeftMargin = 20;
        m_pApp->m_indstillinger.m_nTopMargin = 15;
        m_pApp->GemIndstillinger();

        const QString strKv = Beregnet(json, QStringLiteral("dok"));
        QFile::remove(Fil(QStringLiteral("desktop.pdf")));
        QVERIFY(!strKv.isEmpty());
        QVERIFY(m_pApp->OpenDocumentFile(strKv));
        QStringList arrSete;
        const QStringList desktop = GemSomPdf(Fil(QStringLiteral("desktop.pdf")), &arrSete);
        QCOMPARE(arrSete, QStringList{QStringLiteral("gemSomPdf")});
        QVERIFY(!desktop.isEmpty());
        Cli({QStringLiteral("report"), strKv, QStringLiteral("-o"), Fil(QStringLiteral("cli.pdf"))});
        const QStringList cli = Sider(Fil(QStringLiteral("cli.pdf")));
        QCOMPARE(desktop.size(), cli.size());
        for (qsizetype k = 0; k < cli.size(); ++k) QCOMPARE(desktop[k], cli[k]);
        const QString s = desktop.join(QLatin1Char('\n'));

        // The amounts of years and show.
        const QJsonObject aar = QJsonDocument::fromJson(Cli({QStringLiteral("years"), strKv,
            QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--metode"),
            effektiv ? QStringLiteral("effektiv") : QStringLiteral("aarlig")})).object();
        QVERIFY(!aar[QStringLiteral("aar")].toArray().isEmpty());
        QStringList arrFelter = leasing ? QStringList{"ydelse", "afskrivning", "rente"}
                                        : QStringList{"rente", "afdrag", "ydelse", "effektivRente", "renteOmk"};
        if (effektiv) arrFelter << (leasing ? QStringLiteral("gaeld") : QStringLiteral("amortiseretKostpris"));
        // The year table's heading names the method only when it is not the yearly one.
        QCOMPARE(s.contains(QStringLiteral("efter den effektive rentes metode")), effektiv);
        for (const QJsonValue& a : aar[QStringLiteral("aar")].toArray())
            for (const QString& felt : arrFelter)
                QVERIFY2(s.contains(QLatin1Char(' ') + Hele(a[felt].toDouble())), qPrintable(felt + "\n" + s));
        const QJsonObject dok = QJsonDocument::fromJson(Cli({QStringLiteral("show"), strKv,
            QStringLiteral("--format"), QStringLiteral("json")})).object();
        const QJsonArray terminer = dok[QStringLiteral("terminer")].toArray();
        QVERIFY(!terminer.isEmpty());
        for (const QJsonValue& t : terminer) {
            for (const char* szFelt : {"restgaeld", "ydelse"})
                QVERIFY2(s.contains(Beloeb(t[QLatin1String(szFelt)].toDouble())), szFelt);
        }
        if (leasing) {
            QVERIFY(s.contains(QStringLiteral("Bo Ørsted")));
        } else {
            QVERIFY(s.contains(QStringLiteral("Annuitetslån: dok")));
            QVERIFY(s.contains(QStringLiteral("Eksempel Bank")));
        }
    }

    // A field of the contract changed without a new calculation: the report
    // prints the schedule as it was calculated, with the new value in its
    // heading, and says first that the two do not belong together. Nothing
    // of what was typed or calculated is lost; a calculation takes the mark
    // away. A text that is no figure of the loan changes no figure.
    // The window's report written as a PDF, as "Gem som PDF..." writes it.
    QStringList Pdf(CChildFrame* pVindue, const QString& strNavn)
    {
        QString strFejl;
        const QString strPdf = Fil(strNavn);
        QFile::remove(strPdf);
        if (!pVindue->Visning()->SkrivPdf(strPdf, strFejl)) return {};
        return Sider(strPdf);
    }

    void uberegnetDokumentSigerDetIUdskriften_data()
    {
        QTest::addColumn<int>("nFelt");
        QTest::addColumn<QString>("strTekst");
        QTest::addColumn<QString>("strOverskrift");
        QTest::addColumn<bool>("bMaerket");
        QTest::newRow("rentesats") << int(ID_ANN_RENTE) << QStringLiteral("3,5")
                                   << QStringLiteral("Rentesats fra start: 3,50%") << true;
    }

    void uberegnetDokumentSigerDetIUdskriften()
    {
        KRAEV_PDFTOTEXT();
        QFETCH(int, nFelt);
        QFETCH(QString, strTekst);
        QFETCH(QString, strOverskrift);
        QFETCH(bool, bMaerket);
        const QString strMaerke = QStringLiteral("Advarsel: Forløbet er ikke beregnet med de viste værdier");
        const QString strKv = Beregnet(Eksempel(), QStringLiteral("dok"));
        QVERIFY(!strKv.isEmpty());
        QVERIFY(m_pApp->OpenDocumentFile(strKv));
        CChildFrame* pVindue = m_pApp->HovedVindue()->AktivtVindue();
        QVERIFY(pVindue);
        auto* pForm = dynamic_cast<CFormvisning*>(pVindue->Visning());
        QVERIFY(pForm);
        const QString foer = Pdf(pVindue, QStringLiteral("foer.pdf")).join(QLatin1Char('\n'));
        QVERIFY(foer.contains(QStringLiteral("Rentesats fra start: 6,00%")));
        QVERIFY(!foer.contains(strMaerke));
        const std::vector<CTermin> arrBeregnet = pVindue->Dokument().m_ann.m_arrTerminer;
        const QString strYdelse = Beloeb(arrBeregnet.front().m_dYdelse);

        // Typed into the field and committed as when the focus leaves it.
        auto* pFelt = KontrolMedId<QLineEdit>(*pForm, nFelt);
        QVERIFY(pFelt);
        pFelt->setText(strTekst);
        QVERIFY(pForm->GemFelt(nFelt));
        const QString efter = Pdf(pVindue, QStringLiteral("efter.pdf")).join(QLatin1Char('\n'));
        QVERIFY2(efter.contains(strOverskrift), qPrintable(efter));
        QCOMPARE(efter.contains(strMaerke), bMaerket);
        // The mark comes before the figures it speaks of.
        if (bMaerket) QVERIFY(efter.indexOf(strMaerke) < efter.indexOf(QStringLiteral("Låneforløb:")));
        QVERIFY(efter.contains(strYdelse));
        QCOMPARE(pVindue->Dokument().m_ann.m_arrTerminer, arrBeregnet);

        {
            CDialogVagt vagt(Afvis);
            KontrolMedId<QPushButton>(*pForm, ID_ANN_BEREGN)->click();
            QCOMPARE(vagt.m_arrTekster, QStringList());
        }
        const QString igen = Pdf(pVindue, QStringLiteral("igen.pdf")).join(QLatin1Char('\n'));
        QVERIFY(igen.contains(strOverskrift));
        QVERIFY(!igen.contains(strMaerke));
        // A new rate gives new interest in every row; a new lender none.
        QCOMPARE(pVindue->Dokument().m_ann.m_arrTerminer.front().m_dRente != arrBeregnet.front().m_dRente, bMaerket);
    }

    void gemSomPdfForeslaarDokumentetsNavnOgKanFortrydes()
    {
        const QString strKv = Beregnet(Eksempel(), QStringLiteral("forslag"));
        QVERIFY(m_pApp->OpenDocumentFile(strKv));
        QString strForslag;
        {
            CDialogVagt vagt([&](QWidget* p) {
                if (auto* pDlg = qobject_cast<QFileDialog*>(p)) strForslag = pDlg->selectedFiles().value(0);
                Afvis(p);
            });
            m_pApp->HovedVindue()->Handling(KMD_GEM_SOM_PDF)->trigger();
        }
        QCOMPARE(strForslag, Fil(QStringLiteral("forslag.pdf")));
        QVERIFY(!QFile::exists(Fil(QStringLiteral("forslag.pdf"))));

        // A file that cannot be written: false with a message naming it,
        // and no file.
        QFile blok(Fil(QStringLiteral("blok")));
        QVERIFY(blok.open(QIODevice::WriteOnly));
        blok.close();
        QString strFejl;
        QVERIFY(!m_pApp->HovedVindue()->AktivtVindue()->Visning()->SkrivPdf(Fil(QStringLiteral("blok/x.pdf")), strFejl));
        QVERIFY2(strFejl.contains(Fil(QStringLiteral("blok/x.pdf"))), qPrintable(strFejl));
    }

    void printerOgVisUdskriftFaarSammeSider()
    {
        KRAEV_PDFTOTEXT();
        const QString strKv = Beregnet(Eksempel(240), QStringLiteral("lang"));
        CChildFrame* pVindue = m_pApp->OpenDocumentFile(strKv);
        QVERIFY(pVindue);
        QPrinter& printer = m_pApp->Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));

        // "&Udskriv...": the print dialog, then every page to the printer.
        printer.setOutputFileName(Fil(QStringLiteral("alle.pdf")));
        {
            CDialogVagt vagt([](QWidget* p) {
                if (auto* pDlg = qobject_cast<QPrintDialog*>(p)) static_cast<QDialog*>(pDlg)->accept();
                else Afvis(p);
            });
            m_pApp->HovedVindue()->Handling(KMD_UDSKRIV)->trigger();
            QCOMPARE(vagt.m_arrSete.size(), 1);
        }
        const QStringList alle = Sider(Fil(QStringLiteral("alle.pdf")));
        QVERIFY2(alle.size() > 2, qPrintable(QString::number(alle.size())));
        QVERIFY(alle.front().contains(QStringLiteral("Annuitetslån: lang")));
        for (const QString& side : alle) QVERIFY(!side.trimmed().isEmpty());

        // A cancelled print dialog prints nothing.
        printer.setOutputFileName(Fil(QStringLiteral("fortrudt.pdf")));
        {
            CDialogVagt vagt(Afvis);
            m_pApp->HovedVindue()->Handling(KMD_UDSKRIV)->trigger();
        }
        QVERIFY(!QFile::exists(Fil(QStringLiteral("fortrudt.pdf"))));

        // A printer that cannot be opened is told, not passed over.
        QFile blok(Fil(QStringLiteral("blok")));
        QVERIFY(blok.open(QIODevice::WriteOnly));
        blok.close();
        printer.setOutputFileName(Fil(QStringLiteral("blok/x.pdf")));
        {
            QStringList arrTekster;
            CDialogVagt vagt([&](QWidget* p) {
                if (auto* pDlg = qobject_cast<QPrintDialog*>(p)) return Godkend(pDlg);
                if (auto* pBoks = qobject_cast<QMessageBox*>(p)) arrTekster << pBoks->windowTitle() + ": " + pBoks->text();
                Afvis(p);
            });
            m_pApp->HovedVindue()->Handling(KMD_UDSKRIV)->trigger();
            QVERIFY2(arrTekster.size() == 1 && arrTekster.front() == QStringLiteral("Fejl: Udskriften kunne ikke laves på %1.").arg(Fil(QStringLiteral("blok/x.pdf"))),
                     qPrintable(arrTekster.join('\n')));
        }

        // A page range: page 2 alone is the same page 2, laid out from the top.
        printer.setOutputFileName(Fil(QStringLiteral("side2.pdf")));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        pVindue->Visning()->Udskriv(printer);
        const QStringList side2 = Sider(Fil(QStringLiteral("side2.pdf")));
        QCOMPARE(side2.size(), 1);
        QCOMPARE(side2.front(), alle[1]);

        // The preview shows every page (not the range printed last), through
        // the menu command and through the forms' button alike.
        QStringList arrSete;
        QCOMPARE(PreviewSider([&] { m_pApp->HovedVindue()->Handling(KMD_VIS_UDSKRIFT)->trigger(); }, &arrSete),
                 int(alle.size()));
        QCOMPARE(arrSete, QStringList{QStringLiteral("visUdskrift")});
        QCOMPARE(PreviewSider([&] { pVindue->Visning()->VisUdskrift(); }), int(alle.size()));

        // The preview's "&Luk" closes it.
        bool bLukket = false;
        {
            CDialogVagt vagt([&](QWidget* p) {
                for (QAction* pHandling : p->findChild<QToolBar*>()->actions()) {
                    if (pHandling->toolTip() != QStringLiteral("Afbryd Vis udskrift")) continue;
                    QCOMPARE(pHandling->text(), QStringLiteral("&Luk"));
                    QCOMPARE(pHandling->statusTip(), QStringLiteral("Luk Vis udskrift"));
                    pHandling->trigger();
                    bLukket = true;
                    return;
                }
                Afvis(p);
            });
            pVindue->Visning()->VisUdskrift();
        }
        QVERIFY(bLukket);

        // The report font of the settings reaches the preview: a smaller one
        // gives fewer pages. (A larger one need not give more: a table too
        // wide for the page at that size is set in the largest size it fits.)
        m_pApp->m_indstillinger.m_nFontPointSize = 8;
        QVERIFY(PreviewSider([&] { pVindue->Visning()->VisUdskrift(); }) < alle.size());
    }

    void langtForloebGentagerIngenOverskrift()
    {
        KRAEV_PDFTOTEXT();
        const QString strKv = Beregnet(Eksempel(1200), QStringLiteral("l1200"));
        QVERIFY(m_pApp->OpenDocumentFile(strKv));
        const QStringList sider = GemSomPdf(Fil(QStringLiteral("l1200.pdf")));
        QVERIFY2(sider.size() > 20, qPrintable(QString::number(sider.size())));
        int nOverskrift = 0, nKolonner = 0;
        for (qsizetype k = 0; k < sider.size(); ++k) {
            nOverskrift += sider[k].count(QStringLiteral("Annuitetslån: l1200"));
            nKolonner += sider[k].count(QStringLiteral("Ter-"));
            // A page holding only a rule has no text at all.
            QVERIFY2(!sider[k].trimmed().isEmpty(), qPrintable(QStringLiteral("side %1").arg(k + 1)));
        }
        QCOMPARE(nOverskrift, 1);
        QCOMPARE(nKolonner, 1);
        // The last row is there (pdftotext may join the term number to its
        // date), then the ÅOP proof, which ends the report.
        const QRegularExpression sidsteRaekke(QStringLiteral("^\\s*1200"), QRegularExpression::MultilineOption);
        qsizetype nRaekke = -1, nAop = -1;
        for (qsizetype k = 0; k < sider.size(); ++k) {
            if (sider[k].contains(sidsteRaekke)) nRaekke = k;
            if (sider[k].contains(QString::fromUtf8("ÅOP-beregning:"))) nAop = k;
        }
        QVERIFY(nRaekke >= 0);
        QVERIFY2(nAop == nRaekke || nAop == nRaekke + 1, qPrintable(QStringLiteral("%1 %2").arg(nRaekke).arg(nAop)));
        QVERIFY2(sider.back().contains(QString::fromUtf8("af de uafrundede værdier")), qPrintable(sider.back()));
    }
};

KALVO_GUI_TEST(udskrift)
{
    QTEST_MAIN_SETUP()
    TstUdskrift t;
    QTEST_SET_MAIN_SOURCE_PATH
    const int n = QTest::qExec(&t, argc, argv);
    return n == 0 && g_nSkippet > 0 ? SKIPPET : n;
}

#include "tst_udskrift.moc"
