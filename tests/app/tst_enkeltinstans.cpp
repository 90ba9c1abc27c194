// Only one copy runs per user; a second brings the first forward and hands
// it the files of its command line.

#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/enkeltinstans.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "res/kommandoer.h"

namespace {

bool GemAnnuitet(const QString& strSti, double dBeloeb)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    doc.m_ann.m_dBeloeb = dBeloeb;
    std::string strFejl;
    return GemDokument(strSti.toStdString(), doc, strFejl);
}

} // namespace

class TestEnkeltInstans : public QObject {
    Q_OBJECT
private slots:
    void andenKopiKalderFoersteFremOgSlutter()
    {
        const QString navn = UnikInstans();
        CEnkeltInstans foerste(navn);
        QVERIFY(foerste.Start());
        QSignalSpy kald(&foerste, &CEnkeltInstans::KaldFrem);
        CEnkeltInstans anden(navn);
        QVERIFY(!anden.Start());
        QTRY_COMPARE(kald.count(), 1);
    }

    // Two copies starting at the same moment: the first is held after its
    // check and before it listens, the moment in which a second copy used to
    // find nobody answering, listen too and replace the first one's socket.
    void samtidigStartGiverEnKopi()
    {
        const QString navn = UnikInstans();
        CEnkeltInstans foerste(navn);
        QSignalSpy kald(&foerste, &CEnkeltInstans::KaldFrem);
        std::atomic<int> nAnden {-1};
        std::unique_ptr<QThread> pTraad;
        // Each failed try of the second copy: lock taken, nobody answering.
        QSemaphore forsoeg;
        foerste.SaetFoerLytning([&] {
            pTraad.reset(QThread::create([&] {
                CEnkeltInstans anden(navn);
                anden.SaetEfterForgaevesForsoeg([&] { forsoeg.release(); });
                nAnden = anden.Start({QStringLiteral("/tmp/anden.kv")}) ? 1 : 0;
            }));
            pTraad->start();
            // The second copy has tried twice, so it has gone round its loop
            // after a try that found nobody, and it has neither run nor
            // given up. (The bound only ends a broken run; it decides nothing.)
            QVERIFY(forsoeg.tryAcquire(2, 30000));
            QCOMPARE(nAnden.load(), -1);
        });
        QVERIFY(foerste.Start());
        QTRY_VERIFY(pTraad->isFinished());
        QCOMPARE(nAnden.load(), 0);
        QTRY_COMPARE(kald.count(), 1);
        QCOMPARE(kald.first().first().toStringList(), QStringList{QStringLiteral("/tmp/anden.kv")});
        // The first copy still owns the address: a third start reaches it.
        CEnkeltInstans tredje(navn);
        QVERIFY(!tredje.Start());
        QTRY_COMPARE(kald.count(), 2);
    }

    // The lock of a copy that was killed goes with its process.
    void laasFraDraebtKopiSpaerrerIkke()
    {
        const QString navn = UnikInstans();
        const QString strLaas = CEnkeltInstans(navn).LaasNavn();
        QProcess holder;
        holder.start(QStringLiteral("flock"), {QStringLiteral("--no-fork"), QStringLiteral("-x"), strLaas, QStringLiteral("-c"),
                                              QStringLiteral("echo laast; exec sleep 60")});
        QVERIFY(holder.waitForReadyRead(5000));
        QCOMPARE(holder.readAll(), QByteArray("laast\n"));
        holder.kill();
        QVERIFY(holder.waitForFinished(5000));
        QVERIFY(QFileInfo::exists(strLaas));

        CEnkeltInstans ny(navn);
        QVERIFY(ny.Start());
        CEnkeltInstans anden(navn);
        QVERIFY(!anden.Start());
    }

    void kunBrugerenSelvKanForbinde()
    {
        CEnkeltInstans instans(UnikInstans());
        QVERIFY(instans.Start());
        const QFileInfo sokkel(instans.ServerNavn());
        QVERIFY(sokkel.exists());
        QCOMPARE(sokkel.ownerId(), ::getuid());
        const auto andre = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY((sokkel.permissions() & andre) == 0);
        const QFileInfo mappe(sokkel.absolutePath());
        QVERIFY((mappe.permissions() & (QFileDevice::ExeGroup | QFileDevice::ExeOther | andre)) == 0);
    }

    void efterladtSokkelSpaerrerIkke()
    {
        const QString navn = UnikInstans();
        const QString sti = CEnkeltInstans(navn).ServerNavn();
        // What a crashed copy leaves: a bound socket file nobody listens on.
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un adr {};
        adr.sun_family = AF_UNIX;
        const QByteArray sti8 = QFile::encodeName(sti);
        QVERIFY(size_t(sti8.size()) < sizeof adr.sun_path);
        memcpy(adr.sun_path, sti8.constData(), sti8.size());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&adr), sizeof adr), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(sti));

        CEnkeltInstans ny(navn);
        QVERIFY(ny.Start());
        CEnkeltInstans anden(navn);
        QVERIFY(!anden.Start());
    }

    void minimeretHovedvindueKommerFrem()
    {
        CTestIndstillinger indst;
        const QString navn = UnikInstans();
        CDialogVagt vagt(Afvis);
        CVeboApp app(navn);
        QVERIFY(app.Start());
        app.HovedVindue()->showMinimized();
        QVERIFY(app.HovedVindue()->isMinimized());
        CEnkeltInstans anden(navn);
        QVERIFY(!anden.Start());
        QTRY_VERIFY(!app.HovedVindue()->isMinimized());
        QVERIFY(app.HovedVindue()->isVisible());
    }

    // kalvo FILE... while Kalvo runs: the running copy opens what it can and
    // shows the usual message for what it cannot.
    void filerAabnesIDenKoerendeKopi()
    {
        CTestIndstillinger indst;
        QTemporaryDir mappe;
        const QString strLaan = mappe.path() + QStringLiteral("/Lån til sommerhus på Ærø.kv");
        QVERIFY(GemAnnuitet(strLaan, 175000));
        const QString strMangler = mappe.path() + QStringLiteral("/findes ikke.kv");
        const QString strMappe = mappe.path() + QStringLiteral("/en mappe.kv");
        QVERIFY(QDir().mkdir(strMappe));

        const QString navn = UnikInstans();
        std::unique_ptr<CVeboApp> pApp;
        {
            CDialogVagt vagt(Afvis);
            pApp = std::make_unique<CVeboApp>(navn);
            QVERIFY(pApp->Start());
        }
        CMainFrame* pHoved = pApp->HovedVindue();
        pHoved->showMinimized();
        QVERIFY(pHoved->Vinduer().isEmpty());

        CDialogVagt vagt([](QWidget* p) { KlikKnap(p, QStringLiteral("OK")); });
        CEnkeltInstans anden(navn);
        QVERIFY(!anden.Start({strMangler, strLaan, strMappe}));
        QTRY_COMPARE(vagt.m_arrTekster.size(), 2);
        QCOMPARE(vagt.m_arrTekster, (QStringList{QStringLiteral("Filen %1 findes ikke eller kan ikke åbnes.").arg(strMangler),
                                                 QStringLiteral("Filen %1 findes ikke eller kan ikke åbnes.").arg(strMappe)}));
        QCOMPARE(pHoved->Vinduer().size(), 1);
        CChildFrame* pVindue = pHoved->Vinduer().front();
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Annuitetslån - Lån til sommerhus på Ærø"));
        QCOMPARE(pVindue->Dokument().m_ann.m_dBeloeb, 175000.0);
        QVERIFY(!pHoved->isMinimized());
        QCOMPARE(pApp->SidsteFiler().value(0), strLaan);
    }

    // A relative name is made absolute by the copy that was given it.
    void relativeStierGoresAbsolutte()
    {
        CTestIndstillinger indst;
        QTemporaryDir mappe;
        QVERIFY(GemAnnuitet(mappe.path() + QStringLiteral("/relativ.kv"), 1000));
        const QString navn = UnikInstans();
        CEnkeltInstans foerste(navn);
        QVERIFY(foerste.Start());
        QSignalSpy kald(&foerste, &CEnkeltInstans::KaldFrem);

        const QString strFoer = QDir::currentPath();
        QVERIFY(QDir::setCurrent(mappe.path()));
        {
            CDialogVagt vagt(Afvis);
            CVeboApp anden(navn);
            QVERIFY(!anden.Start({QStringLiteral("relativ.kv")}));
        }
        QDir::setCurrent(strFoer);
        QTRY_COMPARE(kald.count(), 1);
        QCOMPARE(kald.first().first().toStringList(), QStringList{mappe.path() + QStringLiteral("/relativ.kv")});
    }

    void kaldtFremMedEnAabenDialogViserDialogen()
    {
        // The main window used to be raised over the open chooser, which
        // then sat hidden behind it while still blocking every input.
        CTestIndstillinger indst;
        const QString navn = UnikInstans();
        std::unique_ptr<CVeboApp> pApp;
        {
            CDialogVagt vagt(Afvis);
            pApp = std::make_unique<CVeboApp>(navn);
            QVERIFY(pApp->Start());
        }
        QString strAktiv;
        CDialogVagt vagt([&](QWidget* pDialog) {
            QVERIFY(QTest::qWaitForWindowActive(pDialog));
            pApp->HovedVindue()->KomFrem();
            QTest::qWait(50);
            if (QWidget* p = QApplication::activeWindow()) strAktiv = p->objectName();
            Afvis(pDialog);
        });
        pApp->HovedVindue()->UdfoerKommando(KMD_NY);
        QCOMPARE(vagt.m_arrSete, QStringList{QStringLiteral("104")});
        QCOMPARE(strAktiv, QStringLiteral("104"));
    }
};

KALVO_GUI_TEST(enkeltinstans)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestEnkeltInstans t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_enkeltinstans.moc"
