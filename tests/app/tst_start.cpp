// Start-up, the settings and the main window's placement.

#include <QFileInfo>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "testprogram.h"
#include "app/childframe.h"
#include "ui/ikoner.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "res/kommandoer.h"

namespace {

QByteArray LaesFil(const QString& strSti)
{
    // A file that cannot be opened reads as the marker text rather than as empty bytes, so a
    // missing file never compares equal to an empty one.
    QFile f(strSti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

// Saves an annuity document with amount 250000 and returns an empty string on success or the save
// error's text otherwise, so a failed save shows its reason in the QCOMPARE against QString().
QString GemAnnuitet(const QString& strSti)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    doc.m_ann.m_dBeloeb = 250000;
    std::string strFejl;
    if (!GemDokument(strSti.toStdString(), doc, strFejl)) return QString::fromStdString(strFejl);
    return {};
}

} // namespace

// init gives each test a new CTestIndstillinger and cleanup drops it; every test builds its own
// CVeboApp on the one QApplication created in the test's main.
class TestStart : public QObject {
    Q_OBJECT
private slots:
    void init() { m_pIndst = std::make_unique<CTestIndstillinger>(); }
    void cleanup() { m_pIndst.reset(); }

    void foersteStartHarStandarderOgViserVaelgeren()
    {
        // Afvis dismisses every dialog, so the start can go on; the only dialog seen is the one
        // named "104".
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QCOMPARE(vagt.m_arrSete, QStringList{QStringLiteral("104")});

        // With no settings stored, each margin is 10, the font is Arial at 12 points, the toolbar
        // and status bar are on and the window is not maximized.
        const CIndstillinger& s = app.m_indstillinger;
        QCOMPARE(s.m_nTopMargin, 10);
        QCOMPARE(s.m_nBottomMargin, 10);
        QCOMPARE(s.m_nLeftMargin, 10);
        QCOMPARE(s.m_nRightMargin, 10);
        QCOMPARE(QString::fromStdString(s.m_strFontName), QStringLiteral("Arial"));
        QCOMPARE(s.m_nFontPointSize, 12);
        QVERIFY(s.m_bToolbarOn && s.m_bStatusbarOn && !s.m_bMaximizeWindow);

        CMainFrame* pHoved = app.HovedVindue();
        QVERIFY(!pHoved->Vaerktoejslinje()->isHidden());
        QVERIFY(!pHoved->statusBar()->isHidden());
        QVERIFY(!pHoved->isMaximized());
        QCOMPARE(pHoved->windowTitle(), QStringLiteral("Kalvo 1.02"));
        QVERIFY(pHoved->Vinduer().isEmpty());

        // Centred at five sixths of the screen (the offscreen screen is 800 × 800).
        const QRect skaerm = QGuiApplication::primaryScreen()->geometry();
        // 5/6 of 800 is 666.67, which gives a width and height of 666; (800 − 666) / 2 = 67 gives
        // the left and top offset.
        QCOMPARE(skaerm.size(), QSize(800, 800));
        QCOMPARE(pHoved->geometry(), QRect(67, 67, 666, 666));
        // Nothing was written by merely starting.
        QVERIFY(!QFileInfo::exists(m_pIndst->Fil()));
    }

    void indstillingerOverleverEnGenstart()
    {
        {
            CDialogVagt vagt(Afvis);
            CVeboApp app(UnikInstans());
            QVERIFY(app.Start());
            CMainFrame* pHoved = app.HovedVindue();
            pHoved->setGeometry(120, 90, 500, 380);
            // The toolbar is switched off through the command rather than by hiding the widget, so
            // the checked state of the action follows and is stored.
            pHoved->UdfoerKommando(KMD_VAERKTOEJSLINJE);
            QVERIFY(pHoved->Vaerktoejslinje()->isHidden());
            QVERIFY(!pHoved->Handling(KMD_VAERKTOEJSLINJE)->isChecked());
            QVERIFY(pHoved->close());
        }
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        const CIndstillinger& s = app.m_indstillinger;
        QCOMPARE(QRect(s.m_nX, s.m_nY, s.m_nCX, s.m_nCY), QRect(120, 90, 500, 380));
        QVERIFY(!s.m_bToolbarOn);
        // Only the toolbar was switched off; the status bar must still be on, and its action still
        // checked.
        QVERIFY(s.m_bStatusbarOn);
        QCOMPARE(app.HovedVindue()->geometry(), QRect(120, 90, 500, 380));
        QVERIFY(app.HovedVindue()->Vaerktoejslinje()->isHidden());
        QVERIFY(!app.HovedVindue()->Handling(KMD_VAERKTOEJSLINJE)->isChecked());
        QVERIFY(app.HovedVindue()->Handling(KMD_STATUSLINJE)->isChecked());
    }

    void maksimeretHuskesOgGenaabnerMaksimeret()
    {
        {
            CDialogVagt vagt(Afvis);
            CVeboApp app(UnikInstans());
            QVERIFY(app.Start());
            app.HovedVindue()->showMaximized();
            QVERIFY(app.HovedVindue()->close());
        }
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QVERIFY(app.m_indstillinger.m_bMaximizeWindow);
        QVERIFY(app.HovedVindue()->isMaximized());
        // Its restored size is the centred one.
        QCOMPARE(app.HovedVindue()->BeregnPlacering(), QRect(67, 67, 666, 666));
    }

    void lukketMinimeretSkriverIntet()
    {
        {
            // Settings are written directly first, so a file exists whose bytes and modification
            // time can be compared after the app has run.
            QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
            CIndstillinger indst;
            indst.m_nX = 30;
            indst.m_nY = 40;
            indst.m_nCX = 600;
            indst.m_nCY = 450;
            indst.Skriv(s);
        }
        const QByteArray foer = LaesFil(m_pIndst->Fil());
        const QDateTime tidFoer = QFileInfo(m_pIndst->Fil()).lastModified();
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        // The window is moved, the toolbar is hidden and the window is minimized, so the window
        // has changed, yet GemVinduesIndstillinger must report nothing saved while the window is
        // minimized.
        app.HovedVindue()->move(200, 200);
        app.HovedVindue()->Vaerktoejslinje()->hide();
        app.HovedVindue()->showMinimized();
        QVERIFY(app.HovedVindue()->isMinimized());
        QVERIFY(!app.HovedVindue()->GemVinduesIndstillinger());
        QVERIFY(app.HovedVindue()->close());
        // Both the contents and the modification time must be unchanged, so even a rewrite with
        // equal bytes would fail.
        QCOMPARE(LaesFil(m_pIndst->Fil()), foer);
        QCOMPARE(QFileInfo(m_pIndst->Fil()).lastModified(), tidFoer);
    }

    void uaendretVindueSkriverIntet()
    {
        {
            CDialogVagt vagt(Afvis);
            CVeboApp app(UnikInstans());
            QVERIFY(app.Start());
            QVERIFY(app.HovedVindue()->close());
        }
        // The first close stored the computed place; a second unchanged one writes nothing.
        QVERIFY(LaesFil(m_pIndst->Fil()).contains("CX=666"));
        const QDateTime tidFoer = QFileInfo(m_pIndst->Fil()).lastModified();
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        // The second start restores that placement unchanged, so saving reports false and the
        // file's modification time stays the same.
        QVERIFY(!app.HovedVindue()->GemVinduesIndstillinger());
        QVERIFY(app.HovedVindue()->close());
        QCOMPARE(QFileInfo(m_pIndst->Fil()).lastModified(), tidFoer);
    }

    void sidsteFilGenaabnesNaarDenFindes()
    {
        // The file is saved and stored as the only recent file before the app starts, so the start
        // reopens it without any dialog.
        const QString sti = m_pIndst->Mappe() + "/boliglaan.kv";
        QCOMPARE(GemAnnuitet(sti), QString());
        {
            QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
            SkrivSidsteFiler(s, {sti});
        }
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QVERIFY(vagt.m_arrSete.isEmpty());
        QCOMPARE(app.HovedVindue()->Vinduer().size(), 1);
        CChildFrame* pVindue = app.HovedVindue()->Vinduer().front();
        // The window title joins the document kind to the file name without its folder or
        // extension.
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Annuitetslån - boliglaan"));
        QCOMPARE(pVindue->Dokument().m_ann.m_dBeloeb, 250000.0);
        QVERIFY(!pVindue->Dokument().m_bAendret);
        QVERIFY(app.HovedVindue()->ViserDokumentMenu());
    }

    // The recent file is removed after being registered; the start then shows dialog "104" and no
    // message box text, so a vanished recent file is passed over silently.
    void slettetSidsteFilGiverVaelgeren()
    {
        const QString sti = m_pIndst->Mappe() + "/slettet.kv";
        QCOMPARE(GemAnnuitet(sti), QString());
        {
            QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
            SkrivSidsteFiler(s, {sti});
        }
        QVERIFY(QFile::remove(sti));
        CDialogVagt vagt(Afvis);
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QCOMPARE(vagt.m_arrSete, QStringList{QStringLiteral("104")});
        QVERIFY(vagt.m_arrTekster.isEmpty());
        QVERIFY(app.HovedVindue()->Vinduer().isEmpty());
        QVERIFY(!app.HovedVindue()->ViserDokumentMenu());
    }

    // kalvo FILE...: each file opens and joins the recent files; one that
    // cannot be opened gets its message. The last file used is not reopened.
    void filerFraKommandolinjenAabnes()
    {
        const QString strSidst = m_pIndst->Mappe() + "/sidst.kv";
        // The space in "a b.kv" checks that a path with a space opens as one file.
        const QString strA = m_pIndst->Mappe() + "/a b.kv";
        const QString strMangler = m_pIndst->Mappe() + "/mangler.kv";
        QCOMPARE(GemAnnuitet(strSidst), QString());
        QCOMPARE(GemAnnuitet(strA), QString());
        {
            QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
            SkrivSidsteFiler(s, {strSidst});
        }
        // Every dialog gets its OK button clicked; the missing file's message is the only text
        // recorded.
        CDialogVagt vagt([](QWidget* p) { KlikKnap(p, QStringLiteral("OK")); });
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start({strA, strMangler}));
        QCOMPARE(vagt.m_arrTekster, QStringList{QStringLiteral("Filen %1 findes ikke eller kan ikke åbnes.").arg(strMangler)});
        QCOMPARE(app.HovedVindue()->Vinduer().size(), 1);
        QCOMPARE(app.HovedVindue()->Vinduer().front()->VistTitel(), QStringLiteral("Annuitetslån - a b"));
        // The opened file goes to the front of the recent files and the file that could not be
        // opened is not added, while the earlier recent file stays second.
        QCOMPARE(app.SidsteFiler(), (QStringList{strA, strSidst}));
    }

    // None of them opens: the start goes on as without them.
    void ingenAabnetFilFraKommandolinjenGiverVaelgeren()
    {
        const QString strMangler = m_pIndst->Mappe() + "/mangler.kv";
        // The message box is closed with OK; the dialog that has no OK button is dismissed
        // instead.
        CDialogVagt vagt([](QWidget* p) {
            if (!KlikKnap(p, QStringLiteral("OK"))) Afvis(p);
        });
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start({strMangler}));
        // Two dialogs appear in order: first the message for the missing file, then "104".
        QCOMPARE(vagt.m_arrSete.size(), 2);
        QCOMPARE(vagt.m_arrSete.last(), QStringLiteral("104"));
        QVERIFY(app.HovedVindue()->Vinduer().isEmpty());
    }

    void enterIVaelgerenGiverLeasing()
    {
        // Return on the first dialog takes its default choice, which must create a leasing
        // document.
        CDialogVagt vagt([](QWidget* p) { QTest::keyClick(p, Qt::Key_Return); });
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QCOMPARE(app.HovedVindue()->Vinduer().size(), 1);
        CChildFrame* pVindue = app.HovedVindue()->Vinduer().front();
        QCOMPARE(pVindue->Dokument().m_nType, int(CVeboDoc::leasing));
        QCOMPARE(pVindue->VistTitel(), QStringLiteral("Leasing - Uden navn"));
    }

    void vaelgerensKnapperLaverHverSinArt_data()
    {
        // Each row pairs a button object name with the document type and window title it must
        // produce.
        QTest::addColumn<QString>("knap");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("titel");
        QTest::newRow("leasing") << "1160" << int(CVeboDoc::leasing) << "Leasing - Uden navn";
        QTest::newRow("annuitet") << "1158" << int(CVeboDoc::annuitet) << "Annuitetslån - Uden navn";
        QTest::newRow("serie") << "1159" << int(CVeboDoc::serie) << "Serielån - Uden navn";
    }

    void vaelgerensKnapperLaverHverSinArt()
    {
        QFETCH(QString, knap);
        QFETCH(int, type);
        QFETCH(QString, titel);
        CDialogVagt vagt([knap](QWidget* p) { KlikKnap(p, knap); });
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QCOMPARE(app.HovedVindue()->Vinduer().size(), 1);
        QCOMPARE(app.HovedVindue()->Vinduer().front()->Dokument().m_nType, type);
        QCOMPARE(app.HovedVindue()->Vinduer().front()->VistTitel(), titel);
        // Opening a document leaves the main window's own title unchanged.
        QCOMPARE(app.HovedVindue()->windowTitle(), QStringLiteral("Kalvo 1.02"));
    }

    void vaelgerensGenvejeVirker()
    {
        // Alt+S is "Nyt &serielån".
        CDialogVagt vagt([](QWidget* p) { QTest::keyClick(p, Qt::Key_S, Qt::AltModifier); });
        CVeboApp app(UnikInstans());
        QVERIFY(app.Start());
        QCOMPARE(app.HovedVindue()->Vinduer().size(), 1);
        QCOMPARE(app.HovedVindue()->Vinduer().front()->Dokument().m_nType, int(CVeboDoc::serie));
    }

    // The icon comes from pictures built into the program; a resource that
    // is not linked in gives an empty icon and no error.
    void programikonetHarDesktoppetsStoerrelser()
    {
        // Each size from 16 to 256 must come back at exactly that size; the alpha check at the
        // centre pixel rules out a blank icon at that size.
        QIcon ikon = ProgramIkon();
        for (int n : {16, 32, 48, 256}) {
            QPixmap billede = ikon.pixmap(n, n);
            QCOMPARE(billede.size(), QSize(n, n));
            // The middle of the picture is painted, not transparent.
            QVERIFY2(billede.toImage().pixelColor(n / 2, n / 2).alpha() > 0, qPrintable(QString::number(n)));
        }
    }

private:
    std::unique_ptr<CTestIndstillinger> m_pIndst;
};

// The body gets argc and argv, builds the one QApplication the tests share and runs the test
// object.
KALVO_GUI_TEST(start)
{
    QApplication app(argc, argv);
    // The tests close the main window again and again and then start new apps; with quitting on
    // the last closed window turned off, the QApplication does not quit after the first close.
    QApplication::setQuitOnLastWindowClosed(false);
    TestStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_start.moc"
