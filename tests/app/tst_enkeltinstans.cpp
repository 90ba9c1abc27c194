// Only one copy runs per user; a second brings the first forward.

#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/enkeltinstans.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "hjaelper.h"
#include "res/kommandoer.h"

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

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestEnkeltInstans t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_enkeltinstans.moc"
