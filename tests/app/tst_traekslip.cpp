// Files dragged onto the main window: Kalvo documents open, several at
// once; a file open already comes to the front instead of opening twice;
// any other file gets the message File Open gives it.

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include "testprogram.h"
#include "app/childframe.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "ui/visning.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"

namespace {

// A document of kind nType with amount dBeloeb, written to strSti in the
// format its extension names.
void GemKontrakt(const QString& strSti, int nType, double dBeloeb)
{
    CVeboDoc doc;
    doc.m_nType = nType;
    doc.AktivModel()->m_dBeloeb = dBeloeb;
    doc.AktivModel()->m_strBeskrivelse = "slip";
    std::string strFejl;
    QVERIFY2(GemDokument(strSti.toStdString(), doc, strFejl), strFejl.c_str());
}

void SkrivFil(const QString& strSti, const QByteArray& bytes)
{
    QFile f(strSti);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::unique_ptr<QMimeData> Filer(const QStringList& arrStier)
{
    auto pData = std::make_unique<QMimeData>();
    QList<QUrl> arr;
    for (const QString& s : arrStier) arr << QUrl::fromLocalFile(s);
    pData->setUrls(arr);
    return pData;
}

// Drags pData over pMaal and drops it there, as a person's mouse would;
// true when the drag was accepted.
bool Slip(QWidget* pMaal, const QMimeData* pData)
{
    const QPoint pos = pMaal->rect().center();
    QDragEnterEvent ind(pos, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, pData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pMaal, &ind);
    if (!ind.isAccepted()) return false;
    QDropEvent slip(QPointF(pos), ind.dropAction(), pData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pMaal, &slip);
    return slip.isAccepted();
}

QStringList Titler(CMainFrame* pHoved)
{
    QStringList arr;
    for (CChildFrame* p : pHoved->Vinduer()) arr << p->VistTitel();
    arr.sort();
    return arr;
}

} // namespace

class TestTraekSlip : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_pIndst = std::make_unique<CTestIndstillinger>();
        CDialogVagt vagt(Afvis);
        m_pApp = std::make_unique<CVeboApp>(UnikInstans());
        QVERIFY(m_pApp->Start());
        m_strMappe = m_pIndst->Mappe();
    }
    void cleanup()
    {
        m_pApp.reset();
        m_pIndst.reset();
    }

    // An annuity in the archive format and a serial loan and a lease as
    // JSON, dropped together: each opens as its own kind.
    void flereFilerAabnesSomDeresArt()
    {
        GemKontrakt(m_strMappe + "/a.kv", CVeboDoc::annuitet, 100000);
        GemKontrakt(m_strMappe + "/s.json", CVeboDoc::serie, 200000);
        GemKontrakt(m_strMappe + "/l.KV", CVeboDoc::leasing, 300000);
        CMainFrame* pHoved = m_pApp->HovedVindue();
        auto pData = Filer({m_strMappe + "/a.kv", m_strMappe + "/s.json", m_strMappe + "/l.KV"});
        CDialogVagt vagt(Afvis);
        QVERIFY(Slip(pHoved, pData.get()));
        QTRY_COMPARE(pHoved->Vinduer().size(), 3);
        QCOMPARE(Titler(pHoved), (QStringList{"Annuitetslån - a", "Leasing - l", "Serielån - s"}));
        for (CChildFrame* p : pHoved->Vinduer()) {
            const double dVentet = p->Dokument().m_nType == CVeboDoc::annuitet ? 100000
                : p->Dokument().m_nType == CVeboDoc::serie                   ? 200000
                                                                               : 300000;
            QCOMPARE(p->Dokument().AktivModel()->m_dBeloeb, dVentet);
        }
        // The last one dropped is the one in front, and the recent files
        // list them as File Open would.
        QCOMPARE(pHoved->AktivtVindue()->VistTitel(), QStringLiteral("Leasing - l"));
        QCOMPARE(m_pApp->SidsteFiler().value(0), QFileInfo(m_strMappe + "/l.KV").absoluteFilePath());
        QCOMPARE(vagt.m_arrTekster, QStringList());
    }

    // A file that is open already comes to the front, whichever way it is
    // named or asked for; it used to open in a second window.
    void aabenFilKommerFremIStedetForAtAabnesIgen_data()
    {
        QTest::addColumn<QString>("hvordan");
        QTest::newRow("slip") << "slip";
        QTest::newRow("slip to gange i samme træk") << "dobbelt";
        QTest::newRow("Fil Åbn") << "aabn";
        QTest::newRow("Fil Åbn via ..") << "omvej";
        QTest::newRow("symbolsk link") << "link";
        QTest::newRow("anden kopi af programmet") << "kopi";
    }

    void aabenFilKommerFremIStedetForAtAabnesIgen()
    {
        QFETCH(QString, hvordan);
        GemKontrakt(m_strMappe + "/a.kv", CVeboDoc::annuitet, 100000);
        GemKontrakt(m_strMappe + "/b.kv", CVeboDoc::serie, 5000);
        QVERIFY(QDir().mkpath(m_strMappe + "/under"));
        QVERIFY(QFile::link(m_strMappe + "/a.kv", m_strMappe + "/genvej.kv"));
        CMainFrame* pHoved = m_pApp->HovedVindue();
        CChildFrame* pA = m_pApp->OpenDocumentFile(m_strMappe + "/a.kv");
        QVERIFY(pA);
        // Unsaved changes in the open window must survive: a second read of
        // the file would show the saved amount instead.
        pA->Dokument().m_ann.m_dBeloeb = 123;
        pA->Dokument().m_bAendret = true;
        pA->showMinimized();
        CChildFrame* pB = m_pApp->OpenDocumentFile(m_strMappe + "/b.kv");
        QVERIFY(pB);
        QCOMPARE(pHoved->AktivtVindue(), pB);
        QVERIFY(pA->isMinimized());

        CDialogVagt vagt(Afvis);
        if (hvordan == "slip") {
            auto pData = Filer({m_strMappe + "/a.kv"});
            QVERIFY(Slip(pHoved, pData.get()));
        } else if (hvordan == "dobbelt") {
            auto pData = Filer({m_strMappe + "/a.kv", m_strMappe + "/b.kv", m_strMappe + "/a.kv"});
            QVERIFY(Slip(pHoved, pData.get()));
        } else if (hvordan == "aabn") {
            QCOMPARE(m_pApp->OpenDocumentFile(m_strMappe + "/a.kv"), pA);
        } else if (hvordan == "omvej") {
            QCOMPARE(m_pApp->OpenDocumentFile(m_strMappe + "/under/../a.kv"), pA);
        } else if (hvordan == "link") {
            QCOMPARE(m_pApp->OpenDocumentFile(m_strMappe + "/genvej.kv"), pA);
        } else {
            m_pApp->AabnFraAndenKopi({m_strMappe + "/a.kv"});
        }
        QTRY_COMPARE(pHoved->AktivtVindue(), pA);
        QCOMPARE(pHoved->Vinduer().size(), 2);
        QVERIFY(!pA->isMinimized());
        QCOMPARE(pA->Dokument().m_ann.m_dBeloeb, 123.0);
        QVERIFY(pA->Dokument().m_bAendret);
        QCOMPARE(vagt.m_arrTekster, QStringList());
    }

    // Files that are no Kalvo documents get the message File Open gives
    // them, one each; the Kalvo files among them still open.
    void andreFilerFaarBeskeden()
    {
        GemKontrakt(m_strMappe + "/god.kv", CVeboDoc::annuitet, 100000);
        SkrivFil(m_strMappe + "/noter.txt", "ikke et lån");
        SkrivFil(m_strMappe + "/andet.json", R"({"navn": "et andet programs fil"})");
        SkrivFil(m_strMappe + "/skadet.kv", QByteArray("\x02\x00\x00\x00\x02\x00\x00\x00\x0a" "ab", 11));
        QVERIFY(QDir().mkpath(m_strMappe + "/mappe.kv"));
        const QStringList arrSlet{"noter.txt", "andet.json", "god.kv", "skadet.kv", "mappe.kv"};
        QStringList arrStier;
        for (const QString& s : arrSlet) arrStier << m_strMappe + "/" + s;

        // What File Open says about each.
        QStringList arrVentet;
        for (const QString& s : {arrStier[0], arrStier[1], arrStier[3], arrStier[4]}) {
            CDialogVagt vagt(Afvis);
            QVERIFY(!m_pApp->OpenDocumentFile(s));
            QCOMPARE(vagt.m_arrTekster.size(), 1);
            QVERIFY2(vagt.m_arrTekster.front().contains(QFileInfo(s).fileName()), qPrintable(vagt.m_arrTekster.front()));
            arrVentet << vagt.m_arrTekster.front();
        }
        QVERIFY(m_pApp->HovedVindue()->Vinduer().isEmpty());

        CDialogVagt vagt(Afvis);
        auto pData = Filer(arrStier);
        QVERIFY(Slip(m_pApp->HovedVindue(), pData.get()));
        QTRY_COMPARE(vagt.m_arrTekster.size(), 4);
        QCOMPARE(vagt.m_arrTekster, arrVentet);
        QCOMPARE(Titler(m_pApp->HovedVindue()), QStringList{"Annuitetslån - god"});
    }

    // A field takes dropped text; a dropped file opens instead of putting
    // its name into the field.
    void filSluppetPaaEtFeltAabnes()
    {
        GemKontrakt(m_strMappe + "/felt.kv", CVeboDoc::serie, 4000);
        CChildFrame* pNy = m_pApp->NytDokument(CVeboDoc::annuitet);
        QVERIFY(pNy);
        QLineEdit* pFelt = nullptr;
        for (QLineEdit* p : pNy->findChildren<QLineEdit*>())
            if (p->isEnabled() && !p->isReadOnly() && p->acceptDrops()) pFelt = p;
        QVERIFY(pFelt);
        const QString strFoer = pFelt->text();
        auto pData = Filer({m_strMappe + "/felt.kv"});
        pData->setText(m_strMappe + "/felt.kv");
        CDialogVagt vagt(Afvis);
        QVERIFY(Slip(pFelt, pData.get()));
        QTRY_COMPARE(m_pApp->HovedVindue()->Vinduer().size(), 2);
        QCOMPARE(pFelt->text(), strFoer);
        QCOMPARE(m_pApp->HovedVindue()->AktivtVindue()->VistTitel(), QStringLiteral("Serielån - felt"));
        // Plain text still goes into the field as before.
        QMimeData tekst;
        tekst.setText(QStringLiteral("42"));
        QDragEnterEvent ind(pFelt->rect().center(), Qt::CopyAction, &tekst, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pFelt, &ind);
        QVERIFY(ind.isAccepted());
    }

    // A drag that carries no file (text, a web address) is not taken by
    // the window.
    void traekUdenFilerAfvises()
    {
        QMimeData tekst;
        tekst.setText(QStringLiteral("100000"));
        QVERIFY(!Slip(m_pApp->HovedVindue(), &tekst));
        QMimeData adresse;
        adresse.setUrls({QUrl(QStringLiteral("https://example.org/laan.kv"))});
        QVERIFY(!Slip(m_pApp->HovedVindue(), &adresse));
        QTest::qWait(20);
        QVERIFY(m_pApp->HovedVindue()->Vinduer().isEmpty());
    }

private:
    std::unique_ptr<CTestIndstillinger> m_pIndst;
    std::unique_ptr<CVeboApp> m_pApp;
    QString m_strMappe;
};

KALVO_GUI_TEST(traekslip)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestTraekSlip t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_traekslip.moc"
