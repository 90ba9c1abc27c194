// Document windows: opening by kind, saving, the prompt for unsaved
// changes, the two menus and command routing to the active view.

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "testprogram.h"
#include "app/childframe.h"
#include "ui/dialogbygger.h"
#include "ui/hjaelp.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "ui/visning.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"
#include "res/annuitetsform.h"
#include "res/kommandoer.h"
#include "res/menuer.h"

namespace {

QByteArray LaesFil(const QString& strSti)
{
    QFile f(strSti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SkrivFil(const QString& strSti, const QByteArray& bytes)
{
    QFile f(strSti);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList MenuTitler(CMainFrame* pHoved)
{
    QStringList arr;
    for (QAction* p : pHoved->menuBar()->actions()) arr << p->text();
    return arr;
}

// The letter after the single "&" of a text, lower case; a null QChar when
// the text has none ("&&" is a plain "&").
QChar Mnemonik(const QString& str)
{
    for (int i = 0; i + 1 < str.size(); ++i) {
        if (str[i] != QLatin1Char('&')) continue;
        if (str[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return str[i + 1].toLower();
    }
    return {};
}

// Every item of every menu, and every menu of the bar, has a mnemonic that
// no other item beside it has; the texts with a fault, or an empty list.
QStringList MnemonikFejl(CMainFrame* pHoved)
{
    QStringList arrFejl;
    auto kontroller = [&](const QList<QAction*>& arr, const QString& strHvor) {
        QHash<QChar, QString> brugt;
        for (QAction* p : arr) {
            if (p->isSeparator() || !p->isVisible()) continue;
            const QString str = p->text().section(QLatin1Char('\t'), 0, 0);
            const QChar c = Mnemonik(str);
            if (c.isNull()) arrFejl << strHvor + QStringLiteral(": ingen i ") + str;
            else if (brugt.contains(c)) arrFejl << strHvor + QStringLiteral(": ") + str + QStringLiteral(" som ") + brugt[c];
            else brugt[c] = str;
        }
    };
    kontroller(pHoved->menuBar()->actions(), QStringLiteral("menulinjen"));
    for (QAction* p : pHoved->menuBar()->actions())
        if (p->menu()) kontroller(p->menu()->actions(), p->text());
    return arrFejl;
}

// A view that handles "&Ens ydelser..." and prints, to see the routing.
class CTestVisning : public CVisning {
public:
    using CVisning::CVisning;
    bool OpdaterKommando(int nId, CKommandoTilstand& t) override
    {
        if (nId != KMD_ENS_YDELSER) return false;
        t.m_bAktiv = m_bEnsAktiv;
        return true;
    }
    bool UdfoerKommando(int nId) override
    {
        if (nId != KMD_ENS_YDELSER) return false;
        ++m_nEnsUdfoert;
        return true;
    }
    bool KanUdskrive() const override { return true; }
    void Udskriv(QPrinter& printer) override
    {
        QPainter maler(&printer);
        maler.drawText(100, 100, QStringLiteral("Side 1"));
        ++m_nUdskrevet;
    }
    std::uint32_t HjaelpKontekst(QWidget*) const override { return HjaelpKontekstKontrol(109, 1055); }

    bool m_bEnsAktiv = true;
    int m_nEnsUdfoert = 0;
    int m_nUdskrevet = 0;
};

// Records each menu item's text as the menu draws it, accelerator column
// included ("&Ny\tCtrl+N").
class CMenuTekster : public QProxyStyle {
public:
    void drawControl(ControlElement e, const QStyleOption* pValg, QPainter* pMaler, const QWidget* pWidget) const override
    {
        if (e == CE_MenuItem) {
            auto* pPunkt = qstyleoption_cast<const QStyleOptionMenuItem*>(pValg);
            if (pPunkt && pPunkt->menuItemType != QStyleOptionMenuItem::Separator) m_arrTekster << pPunkt->text;
        }
        QProxyStyle::drawControl(e, pValg, pMaler, pWidget);
    }
    mutable QStringList m_arrTekster;
};

// What each menu of the menu bar shows, item by item.
QList<QStringList> VisteMenuer(CMainFrame* pHoved)
{
    QList<QStringList> arr;
    for (QAction* pMenuHandling : pHoved->menuBar()->actions()) {
        QMenu* pMenu = pMenuHandling->menu();
        CMenuTekster stil;
        pMenu->setStyle(&stil);
        pMenu->adjustSize();
        pMenu->grab();
        pMenu->setStyle(nullptr);
        arr << stil.m_arrTekster;
    }
    return arr;
}

QList<QStringList> Forventet(const std::vector<SMenu>& arrMenuer)
{
    QList<QStringList> arr;
    for (const SMenu& menu : arrMenuer) {
        QStringList tekster;
        for (const SMenuPunkt& punkt : menu.m_arrPunkter)
            if (punkt.m_nId) tekster << QString::fromUtf8(punkt.m_szTekst);
        arr << tekster;
    }
    return arr;
}

} // namespace

class TestDokument : public QObject {
    Q_OBJECT
private slots:
    // The build tree holds the guide beside the tests; these tests ask only
    // which context F1 names, so they look for it where there is none.
    void initTestCase() { CHjaelp::SaetMappe(m_ingenHjaelp.path()); }

    void init()
    {
        m_pIndst = std::make_unique<CTestIndstillinger>();
        m_pVagt = std::make_unique<CDialogVagt>(Afvis);
        m_pApp = std::make_unique<CVeboApp>(UnikInstans());
        QVERIFY(m_pApp->Start());
        m_pVagt.reset();
    }
    void cleanup()
    {
        m_pApp.reset();
        m_pIndst.reset();
    }

    // A keyboard user reaches every menu item by its letter: "Gem som PDF..."
    // had none, and "Vis" none while a document was open, whose form's
    // "&Vis udskrift..." took Alt+V; no form's letter is one of the bar's.
    void hvertMenupunktHarSitEgetBogstav()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        QCOMPARE(MnemonikFejl(pHoved), QStringList());
        for (int nType : {int(CVeboDoc::annuitet), int(CVeboDoc::serie), int(CVeboDoc::leasing)}) {
            CChildFrame* pVindue = m_pApp->NytDokument(nType);
            QVERIFY(pVindue);
            QCOMPARE(MnemonikFejl(pHoved), QStringList());
            QSet<QChar> bjaelke;
            for (QAction* p : pHoved->menuBar()->actions()) bjaelke.insert(Mnemonik(p->text()));
            QStringList arrSammenstoed;
            for (QWidget* w : pVindue->findChildren<QWidget*>()) {
                QString str;
                if (auto* l = qobject_cast<QLabel*>(w)) str = l->buddy() ? l->text() : QString();
                else if (auto* k = qobject_cast<QAbstractButton*>(w)) str = k->text();
                const QChar c = Mnemonik(str);
                if (!c.isNull() && bjaelke.contains(c)) arrSammenstoed << str;
            }
            QCOMPARE(arrSammenstoed, QStringList());
        }
        // Alt+V opens the Vis menu.
        pHoved->show();
        pHoved->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pHoved));
        QWidget* pFokus = QApplication::focusWidget() ? QApplication::focusWidget() : pHoved;
        QTest::keyClick(pFokus, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(pMenu);
        QCOMPARE(pMenu->menuAction()->text(), QStringLiteral("&Vis"));
        pMenu->close();
    }

    void gemtFilGenaabnesSomSinArt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("annuitet") << int(CVeboDoc::annuitet) << "Annuitetslån - ";
        QTest::newRow("leasing") << int(CVeboDoc::leasing) << "Leasing - ";
        QTest::newRow("serie") << int(CVeboDoc::serie) << "Serielån - ";
    }

    void gemtFilGenaabnesSomSinArt()
    {
        QFETCH(int, type);
        QFETCH(QString, prefix);
        CChildFrame* pNy = m_pApp->NytDokument(type);
        pNy->Dokument().AktivModel()->m_dBeloeb = 1234.5;
        pNy->Dokument().m_bAendret = true;
        const QString sti = m_pIndst->Mappe() + "/kontrakt.kv";
        QVERIFY(pNy->GemTil(sti));
        QVERIFY(!pNy->Dokument().m_bAendret);
        QCOMPARE(pNy->VistTitel(), prefix + "kontrakt");
        QCOMPARE(m_pApp->SidsteFiler().value(0), sti);

        // While it is open, opening it again shows its window.
        QCOMPARE(m_pApp->OpenDocumentFile(sti), pNy);
        QCOMPARE(m_pApp->HovedVindue()->Vinduer().size(), 1);
        QVERIFY(pNy->close());
        QTRY_VERIFY(m_pApp->HovedVindue()->Vinduer().isEmpty());

        CChildFrame* pAaben = m_pApp->OpenDocumentFile(sti);
        QVERIFY(pAaben);
        QCOMPARE(pAaben->Dokument().m_nType, type);
        QCOMPARE(pAaben->VistTitel(), prefix + "kontrakt");
        QCOMPARE(pAaben->Dokument().AktivModel()->m_dBeloeb, 1234.5);
        QCOMPARE(m_pApp->HovedVindue()->Vinduer().size(), 1);
    }

    void ulaeseligFilGiverDanskBeskedOgAabnerIntet_data()
    {
        QTest::addColumn<QByteArray>("indhold");
        QTest::addColumn<bool>("mappe");
        // An annuity whose description says 10 bytes follow, then ends.
        QTest::newRow("afkortet") << QByteArray("\x02\x00\x00\x00\x02\x00\x00\x00\x0a" "ab", 11) << false;
        QTest::newRow("tom") << QByteArray() << false;
        QTest::newRow("mappe") << QByteArray() << true;
        // No Kalvo document: once opened as an empty leasing, which the next
        // save wrote over the file.
        QTest::newRow("typekode 7") << QByteArray("\x07\x00\x00\x00", 4) << false;
        QTest::newRow("ukendt version") << QByteArray("\x02\x00\x00\x00\x09\x00\x00\x00", 8) << false;
        QTest::newRow("tilfældige bytes") << QByteArray("\x9d\x3f\xe1\x50\x11\x88\x00\x7c\x42", 9) << false;
    }

    void ulaeseligFilGiverDanskBeskedOgAabnerIntet()
    {
        QFETCH(QByteArray, indhold);
        QFETCH(bool, mappe);
        const QString sti = m_pIndst->Mappe() + "/skadet.kv";
        if (mappe)
            QVERIFY(QDir().mkpath(sti));
        else
            SkrivFil(sti, indhold);
        CDialogVagt vagt([](QWidget* p) { Afvis(p); });
        QVERIFY(!m_pApp->OpenDocumentFile(sti));
        QCOMPARE(vagt.m_arrTekster.size(), 1);
        const QString besked = vagt.m_arrTekster.front();
        QVERIFY2(besked.contains(QStringLiteral("kan ikke")) || besked.contains(QStringLiteral("findes ikke")),
            qPrintable(besked));
        // The message names the file: several may be opened at once.
        QVERIFY2(besked.contains(sti), qPrintable(besked));
        QVERIFY(m_pApp->HovedVindue()->Vinduer().isEmpty());
        QVERIFY(m_pApp->SidsteFiler().isEmpty());
    }

    void fejlendeGemBevarerDenGamleFilOgAendringen_data()
    {
        QTest::addColumn<QString>("beskrivelse");
        QTest::addColumn<bool>("mappe");
        // Windows-1252 has no room for these letters; the save is refused.
        QTest::newRow("tegn") << QString::fromUtf8("lån i 中文") << false;
        // The target is a folder: the new file cannot be renamed over it.
        QTest::newRow("mappe") << QString() << true;
    }

    void fejlendeGemBevarerDenGamleFilOgAendringen()
    {
        QFETCH(QString, beskrivelse);
        QFETCH(bool, mappe);
        CChildFrame* p = m_pApp->NytDokument(CVeboDoc::annuitet);
        const QString sti = m_pIndst->Mappe() + "/gammel.kv";
        QVERIFY(p->GemTil(sti));
        QByteArray gammel = LaesFil(sti);
        if (mappe) {
            QVERIFY(QFile::remove(sti));
            QVERIFY(QDir().mkpath(sti + "/indhold"));
        }
        p->Dokument().m_ann.m_strBeskrivelse = beskrivelse.toStdString();
        p->Dokument().m_ann.m_dBeloeb = 99;
        p->Dokument().m_bAendret = true;

        CDialogVagt vagt(Afvis);
        QVERIFY(!p->Gem());
        QCOMPARE(vagt.m_arrTekster.size(), 1);
        QVERIFY2(vagt.m_arrTekster.front().contains(QStringLiteral("gemme")) || vagt.m_arrTekster.front().contains(QStringLiteral("gemmes")),
            qPrintable(vagt.m_arrTekster.front()));
        QVERIFY(p->Dokument().m_bAendret);
        if (mappe)
            QVERIFY(QFileInfo(sti + "/indhold").isDir());
        else
            QCOMPARE(LaesFil(sti), gammel);
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_pIndst->Mappe()).entryList(QDir::Files | QDir::Hidden).filter(".kalvo-").size(), 0);
    }

    void lukkeSpoergerOmAendringer()
    {
        CChildFrame* p = m_pApp->NytDokument(CVeboDoc::serie);
        QPointer<CChildFrame> vagtPeger(p);
        p->Dokument().m_bAendret = true;
        {
            CDialogVagt vagt([](QWidget* w) { KlikKnap(w, QStringLiteral("&Afbryd")); });
            m_pApp->HovedVindue()->UdfoerKommando(KMD_LUK);
            QCOMPARE(vagt.m_arrTekster.size(), 1);
            QVERIFY(vagt.m_arrTekster.front().contains(QStringLiteral("Uden navn")));
        }
        QCoreApplication::processEvents();
        QVERIFY(vagtPeger);
        // Closing the program is refused too while the answer is "&Afbryd".
        {
            CDialogVagt vagt([](QWidget* w) { KlikKnap(w, QStringLiteral("&Afbryd")); });
            QVERIFY(!m_pApp->HovedVindue()->close());
        }
        QVERIFY(vagtPeger);
        {
            CDialogVagt vagt([](QWidget* w) { KlikKnap(w, QStringLiteral("&Nej")); });
            m_pApp->HovedVindue()->UdfoerKommando(KMD_LUK);
        }
        QTRY_VERIFY(!vagtPeger);
        QTRY_VERIFY(!m_pApp->HovedVindue()->ViserDokumentMenu());
    }

    void svaretJaGemmerFoerLukning()
    {
        CChildFrame* p = m_pApp->NytDokument(CVeboDoc::annuitet);
        const QString sti = m_pIndst->Mappe() + "/ja.kv";
        QVERIFY(p->GemTil(sti));
        p->Dokument().m_ann.m_dBeloeb = 777;
        p->Dokument().m_bAendret = true;
        QPointer<CChildFrame> peger(p);
        {
            CDialogVagt vagt([](QWidget* w) { KlikKnap(w, QStringLiteral("&Ja")); });
            QVERIFY(p->close());
        }
        QTRY_VERIFY(!peger);
        CVeboDoc laest;
        std::string strFejl;
        QVERIFY(LaesDokument(sti.toStdString(), laest, strFejl));
        QCOMPARE(laest.m_ann.m_dBeloeb, 777.0);
    }

    // The title shows "*" after the name while the document has changes a
    // save would write; the Vindue menu's entry says the same. Pressing
    // "&Beregn låneforløb" again with nothing changed, or leaving the solved
    // payment's field unedited, used to mark it.
    void titelenViserUgemteAendringer()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        CChildFrame* p = m_pApp->NytDokument(CVeboDoc::annuitet);
        CVisning& form = *p->Visning();
        // Typing and leaving a field need the window to have the focus.
        pHoved->show();
        pHoved->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pHoved));
        QMenu* pVindue = nullptr;
        for (QAction* a : pHoved->menuBar()->actions())
            if (a->text() == QStringLiteral("V&indue")) pVindue = a->menu();
        QVERIFY(pVindue);
        auto Menupunkt = [&] {
            emit pVindue->aboutToShow();
            const QStringList arr = [&] {
                QStringList l;
                for (QAction* a : pVindue->actions()) l << a->text();
                return l;
            }();
            return arr.filter(QStringLiteral("&1 ")).value(0);
        };
        // What the title bar shows: Qt puts "*" for "[*]" while modified.
        auto Titel = [&] {
            QString s = p->windowTitle();
            if (!s.endsWith(QStringLiteral("[*]"))) return QStringLiteral("(ingen [*] i '%1')").arg(s);
            s.chop(3);
            return s + (p->isWindowModified() ? QStringLiteral("*") : QString());
        };
        auto Skriv = [&](int nId, const QString& str) {
            QLineEdit* pFelt = KontrolMedId<QLineEdit>(form, nId);
            pFelt->setFocus(Qt::MouseFocusReason);
            pFelt->selectAll();
            if (!str.isNull()) QTest::keyClicks(pFelt, str);
            QTest::keyClick(pFelt, Qt::Key_Tab);
            QApplication::processEvents();
        };
        auto Beregn = [&] { KontrolMedId<QPushButton>(form, ID_ANN_BEREGN)->click(); };

        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - Uden navn"));
        QCOMPARE(Menupunkt(), QStringLiteral("&1 Annuitetslån - Uden navn"));
        Skriv(ID_ANN_BELOEB, QStringLiteral("250000"));
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - Uden navn*"));
        QCOMPARE(p->VistTitel(), Titel());
        QCOMPARE(Menupunkt(), QStringLiteral("&1 Annuitetslån - Uden navn*"));
        Skriv(ID_ANN_ANTAL, QStringLiteral("120"));
        Skriv(ID_ANN_RENTE, QStringLiteral("4,35"));

        const QString sti = m_pIndst->Mappe() + "/mærket.kv";
        QVERIFY(p->GemTil(sti));
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket"));
        QCOMPARE(Menupunkt(), QStringLiteral("&1 Annuitetslån - mærket"));

        // The first calculation solves the payment and makes the schedule:
        // both are saved, so the document has changed.
        Beregn();
        QVERIFY(!p->Dokument().m_ann.m_arrTerminer.empty());
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket*"));
        QVERIFY(p->Gem());
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket"));
        const QByteArray gemt = LaesFil(sti);

        // The same again, and in and out of the solved payment: nothing a
        // save would write is different.
        Beregn();
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket"));
        Skriv(ID_ANN_YDELSE, QString());
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket"));
        Beregn();
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket"));
        QVERIFY(p->Gem());
        QCOMPARE(LaesFil(sti), gemt);

        // A calculation after a real change marks; so does the payment
        // timing, which the file holds.
        Skriv(ID_ANN_RENTE, QStringLiteral("4,5"));
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket*"));
        QVERIFY(p->Gem());
        Beregn();
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket*"));
        QVERIFY(p->Gem());
        KontrolMedId<QRadioButton>(form, p->Dokument().m_ann.m_bForud ? ID_ANN_BAGUD : ID_ANN_FORUD)->click();
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket*"));

        QVERIFY(p->Gem());
        QCOMPARE(Titel(), QStringLiteral("Annuitetslån - mærket"));
    }

    void menuerSkifterMedDokumenter()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        const QStringList ingen{"&Fil", "&Vis", "&Hjælp"};
        const QStringList dokument{"&Fil", "&Rediger", "Fun&ktioner", "&Vis", "V&indue", "&Hjælp"};
        QCOMPARE(MenuTitler(pHoved), ingen);
        QVERIFY(!pHoved->Handling(KMD_GEM)->isEnabled());
        CChildFrame* p = m_pApp->NytDokument(CVeboDoc::annuitet);
        QCOMPARE(MenuTitler(pHoved), dokument);
        QVERIFY(pHoved->Handling(KMD_GEM)->isEnabled());
        QCOMPARE(pHoved->Handling(KMD_GEM)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(pHoved->Handling(KMD_GEM)->statusTip(), QStringLiteral("Gem det aktive lån eller leasing"));
        QCOMPARE(pHoved->Handling(KMD_GEM)->toolTip(), QStringLiteral("Gem"));
        // No handler for these yet: they stay disabled.
        for (int nId : {KMD_FORTRYD, KMD_NAESTE_RUDE, KMD_FORRIGE_RUDE, KMD_ENS_YDELSER, KMD_UDBETAL_LEASING})
            QVERIFY2(!pHoved->Handling(nId)->isEnabled(), qPrintable(QString::number(nId)));
        QCOMPARE(pHoved->Handling(KMD_FORTRYD)->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace"))}));
        p->close();
        QTRY_COMPARE(MenuTitler(pHoved), ingen);
    }

    void menupunkterViserPraeciseDeresTekst()
    {
        // "&Hjælp" used to be drawn as "&Hjælp\tF1": a menu item showed the
        // key of its accelerator although its text names none.
        CMainFrame* pHoved = m_pApp->HovedVindue();
        QCOMPARE(VisteMenuer(pHoved), Forventet(MENU_INGEN_DOKUMENT));
        // The grayed "Sidst åbnet" is command 57616 too and used to have no prompt.
        QAction* pGraa = nullptr;
        for (QAction* p : pHoved->menuBar()->actions().front()->menu()->actions())
            if (p->text() == QStringLiteral("Sids&t åbnet")) pGraa = p;
        QVERIFY(pGraa && !pGraa->isEnabled());
        QCOMPARE(pGraa->statusTip(), QStringLiteral("Åbn dette lån eller leasing"));
        // A lease: the annuity and serial forms name the payout item "&Udbetal lån".
        m_pApp->NytDokument(CVeboDoc::leasing);
        // A lease exports its "leasingforløb".
        QList<QStringList> arrForventet = Forventet(MENU_DOKUMENT);
        for (QStringList& arr : arrForventet)
            arr.replaceInStrings(QStringLiteral("&Eksportér låneforløb..."), QStringLiteral("&Eksportér leasingforløb..."));
        QCOMPARE(VisteMenuer(pHoved), arrForventet);

        // F1 still asks for help, and a menu's accelerator still works.
        pHoved->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pHoved));
        // The form opens with the focus on "f&orudbetalt" (template 103,
        // control 1004), whose own topic F1 asks for.
        QTest::keyClick(pHoved, Qt::Key_F1);
        QCOMPARE(CHjaelp::SidsteKontekst(), 2147483648u + 103u * 65536u + 1004u);
        QTest::keyClick(pHoved, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(pHoved->findChild<QLabel*>(QStringLiteral("meddelelse"))->text(),
            QStringLiteral("Vælg et element der ønskes hjælp til"));
        QTest::keyClick(pHoved, Qt::Key_Escape);
        CDialogVagt vagt(Afvis);
        QTest::keyClick(pHoved, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(vagt.m_arrSete, QStringList{QStringLiteral("104")});
    }

    void promptsVaerktoejslinjeOgStatuslinje()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        // Status-bar prompt and tooltip of each command, as the user reads them.
        const struct {
            int nId;
            const char* szPrompt;
            const char* szTip;
        } tekster[] = {
            {57600, "Lav et nyt lån eller en ny leasing", "Ny"},
            {57601, "Åbn et lån eller en leasing", "Åbn"},
            {57602, "Luk det aktive lån eller leasing", "Luk"},
            {57603, "Gem det aktive lån eller leasing", "Gem"},
            {57604, "Gem det aktive lån eller leasing under et nyt navn", "Gem Som"},
            {57606, "Rediger printer og printopsætning", "Printopsætning"},
            {57607, "Udskriv det aktive lån eller leasing", "Udskriv"},
            {57609, "Vis udskrift", "Vis Udskrift"},
            {57616, "Åbn dette lån eller leasing", nullptr},
            {57619, "Åbn dette lån eller leasing", nullptr},
            {57649, "Arranger ikoner i bunden af vinduet", "Arranger ikoner"},
            {57650, "Arranger vinduer så de overlapper", "Overlap vinduer"},
            {57651, "Arranger vinduer så de ikke overlapper", "Arranger vinduer"},
            {57664, "Vis information om Kalvo", "Om Kalvo"},
            {57665, "Afslut programmet", "Afslut"},
            {57667, "Vis emner i Hjælp", "Emner i Hjælp"},
            {57670, "Vis hjælp for den nuværende opgave", "Hjælp"},
            {59392, "Viser eller skjuler værktøjslinjen", "Toggle ToolBar"},
            {59393, "Viser eller skjuler statuslinjen", "Toggle StatusBar"},
        };
        for (const auto& t : tekster) {
            QAction* p = pHoved->Handling(t.nId);
            QVERIFY2(p, qPrintable(QString::number(t.nId)));
            QCOMPARE(p->statusTip(), QString::fromUtf8(t.szPrompt));
            if (t.szTip) QCOMPARE(p->toolTip(), QString::fromUtf8(t.szTip));
        }

        // Toolbar 128: New, Open, Save, a separator, Undo, Redo, a separator,
        // Print, Print preview.
        QToolBar* pLinje = pHoved->Vaerktoejslinje();
        QList<int> arrKnapper;
        for (QAction* p : pLinje->actions()) arrKnapper << (p->isSeparator() ? 0 : p->property("kalvoId").toInt());
        QCOMPARE(arrKnapper, (QList<int>{57600, 57601, 57603, 0, 57643, 57644, 0, 57607, 57609}));
        QCOMPARE(pLinje->iconSize(), QSize(16, 15));

        // A message pane, then CAP, NUM and SCRL.
        QStatusBar* pStatus = pHoved->statusBar();
        QCOMPARE(pStatus->findChild<QLabel*>(QStringLiteral("meddelelse"))->text(), QStringLiteral("For hjælp, tryk F1"));
        QList<QLabel*> arrIndikatorer;
        for (const char* szNavn : {"CAP", "NUM", "SCRL"}) {
            auto* p = pStatus->findChild<QLabel*>(QLatin1String(szNavn));
            QVERIFY2(p, szNavn);
            arrIndikatorer << p;
        }
        QVERIFY(arrIndikatorer[0]->x() < arrIndikatorer[1]->x() && arrIndikatorer[1]->x() < arrIndikatorer[2]->x());
    }

    void sidsteFilerIMenuen()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        QMenu* pFil = pHoved->menuBar()->actions().front()->menu();
        auto tekster = [&] {
            QStringList arr;
            for (QAction* p : pHoved->menuBar()->actions().front()->menu()->actions()) arr << p->text();
            return arr;
        };
        QVERIFY(tekster().contains(QStringLiteral("Sids&t åbnet")));
        Q_UNUSED(pFil);
        QStringList stier;
        for (int i = 0; i < 5; ++i) {
            CChildFrame* p = m_pApp->NytDokument(CVeboDoc::annuitet);
            stier.prepend(m_pIndst->Mappe() + QStringLiteral("/f%1.kv").arg(i));
            QVERIFY(p->GemTil(stier.front()));
        }
        QCOMPARE(m_pApp->SidsteFiler(), stier.mid(0, 4));
        QVERIFY(!tekster().contains(QStringLiteral("Sids&t åbnet")));
        QVERIFY(tekster().filter(QStringLiteral("f4.kv")).front().startsWith(QStringLiteral("&1 ")));
        QCOMPARE(pHoved->Handling(KMD_SIDST_AABNET)->statusTip(), QStringLiteral("Åbn dette lån eller leasing"));

        // An entry whose file is gone is dropped when chosen (its window
        // closed first: an open document comes to the front instead).
        QVERIFY(QFile::remove(stier[1]));
        QVERIFY(m_pApp->AabentVindue(stier[1])->close());
        QTRY_VERIFY(!m_pApp->AabentVindue(stier[1]));
        CDialogVagt vagt(Afvis);
        pHoved->Handling(KMD_SIDST_AABNET + 1)->trigger();
        QCOMPARE(vagt.m_arrTekster.size(), 1);
        QVERIFY(!m_pApp->SidsteFiler().contains(stier[1]));
        // The list is kept in the settings.
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        QCOMPARE(LaesSidsteFiler(s), m_pApp->SidsteFiler());
    }

    void kommandoerGaarTilDenAktiveVisning()
    {
        CTestVisning* pVisning = nullptr;
        m_pApp->m_arrTyper[0].m_lavVisning = [&pVisning](CVeboDoc& doc, QWidget* pForaelder) {
            pVisning = new CTestVisning(doc, CVeboDoc::annuitet, pForaelder);
            return pVisning;
        };
        CMainFrame* pHoved = m_pApp->HovedVindue();
        m_pApp->NytDokument(CVeboDoc::annuitet);
        QVERIFY(pVisning);
        QVERIFY(pHoved->Handling(KMD_ENS_YDELSER)->isEnabled());
        QVERIFY(!pHoved->Handling(KMD_UDBETAL_LEASING)->isEnabled());
        QVERIFY(pHoved->Handling(KMD_UDSKRIV)->isEnabled());
        pHoved->Handling(KMD_ENS_YDELSER)->trigger();
        QCOMPARE(pVisning->m_nEnsUdfoert, 1);
        pVisning->m_bEnsAktiv = false;
        emit pVisning->KommandoerAendret();
        QVERIFY(!pHoved->Handling(KMD_ENS_YDELSER)->isEnabled());

        // The preview draws through the view's own routine.
        {
            CDialogVagt vagt(Afvis);
            pHoved->UdfoerKommando(KMD_VIS_UDSKRIFT);
        }
        QVERIFY(pVisning->m_nUdskrevet >= 1);

        // F1 asks the view for the focused control's topic.
        pHoved->UdfoerKommando(KMD_HJAELP);
        QCOMPARE(CHjaelp::SidsteKontekst(), 2154628127u);

        // Another kind's window: the placeholder handles none of them.
        m_pApp->NytDokument(CVeboDoc::leasing);
        QVERIFY(!pHoved->Handling(KMD_ENS_YDELSER)->isEnabled());
        QVERIFY(!pHoved->Handling(KMD_UDSKRIV)->isEnabled());
    }

    void hjaelpUdenHjaelpefilSigerDetIStatuslinjen()
    {
        CMainFrame* pHoved = m_pApp->HovedVindue();
        QVERIFY(CHjaelp::HjaelpeFil().isEmpty());
        pHoved->UdfoerKommando(KMD_HJAELP);
        QCOMPARE(CHjaelp::SidsteKontekst(), 0x20000u + 128u);
        QCOMPARE(pHoved->statusBar()->currentMessage(),
            QStringLiteral("Der er ingen hjælpefil installeret (hjælpeemne 131200)."));
        m_pApp->NytDokument(CVeboDoc::annuitet);
        pHoved->UdfoerKommando(KMD_HJAELP);
        QCOMPARE(CHjaelp::SidsteKontekst(), 0x20000u + 129u);
    }

private:
    QTemporaryDir m_ingenHjaelp;     // an empty folder: no guide in it
    std::unique_ptr<CTestIndstillinger> m_pIndst;
    std::unique_ptr<CDialogVagt> m_pVagt;
    std::unique_ptr<CVeboApp> m_pApp;
};

KALVO_GUI_TEST(dokument)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestDokument t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dokument.moc"
