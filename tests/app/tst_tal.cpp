// Run with a Danish locale: the program must still read and write numbers
// with "." as the decimal point in the C library.

#include <QtTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "testprogram.h"
#include "app/veboapp.h"
#include "hjaelper.h"

class TestTal : public QObject {
    Q_OBJECT
private slots:
    void decimalpunktetFastholdesPaaEtDanskSkrivebord()
    {
        // QApplication adopted the desktop's Danish locale.
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
        CTestIndstillinger indst;
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", 1234.5);
        QCOMPARE(QString::fromLatin1(buf), QStringLiteral("1234.50"));
        QCOMPARE(std::strtod("2.75", nullptr), 2.75);
    }
};

KALVO_GUI_TEST(tal)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestTal t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tal.moc"
