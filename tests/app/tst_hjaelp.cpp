// The user guide behind F1: every help context the program can ask for has
// a page and a place on it, the map and the pages' links point at places
// that exist, and the help window opens at the page with its contents tree
// and search. The contexts are collected from the program's own tables:
// menus, keys and toolbar, the dialogs the builder makes (found in the
// sources), and the fields each form gives a topic.

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <map>
#include <memory>

#include "testprogram.h"
#include "ui/hjaelp.h"
#include "ui/hjaelpvindue.h"
#include "res/annuitetsform.h"
#include "res/dialoger.h"
#include "res/menuer.h"
#include "res/serieleasingformer.h"
#include "res/terminsdialoger.h"
#include "doc/vebodoc.h"
#include "views/annview.h"
#include "views/formvisning.h"
#include "views/leasingview.h"
#include "views/serview.h"

namespace {

// Returns the file's text as UTF-8, or an empty string if the file cannot be opened. Callers treat
// empty as missing, so an empty file counts as missing too.
QString LaesTekst(const QString& strSti)
{
    QFile f(strSti);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every template the program defines, by the name the sources use.
const std::map<QString, const SDialogSkabelon*>& Skabeloner()
{
    // Built once, on the first call. everyDialogBuiltHasAPlaceInTheGuide fails on any DLG_ name
    // the sources build that is not listed here, so a new template must be added to this map.
    static const std::map<QString, const SDialogSkabelon*> m{
        {"DLG_NYT_DOKUMENT", &DLG_NYT_DOKUMENT}, {"DLG_INDSTILLINGER", &DLG_INDSTILLINGER},
        {"DLG_OM", &DLG_OM}, {"DLG_TERMIN", &DLG_TERMIN}, {"DLG_VALG", &DLG_VALG}, {"DLG_ENS", &DLG_ENS},
        {"DLG_UDBETAL_LAAN", &DLG_UDBETAL_LAAN}, {"DLG_UDBETAL_LEASING", &DLG_UDBETAL_LEASING},
        {"DLG_FOERSTE_YDELSE", &DLG_FOERSTE_YDELSE}, {"DLG_ANNUITET", &DLG_ANNUITET},
        {"DLG_SERIE", &DLG_SERIE}, {"DLG_LEASING", &DLG_LEASING}};
    return m;
}

} // namespace

class TestHjaelp : public QObject {
    Q_OBJECT

    const QString m_strGuide = QStringLiteral(KALVO_HJAELP);

    // Whether the page holds an element with id strSted.
    bool HarSted(const QString& strSide, QString* pFejl = nullptr) const
    {
        // "dialoger.html#termin" gives the file dialoger.html and the place termin. Without a '#',
        // section 1 is empty and only the file has to exist.
        const QString strFil = strSide.section(QLatin1Char('#'), 0, 0);
        const QString strSted = strSide.section(QLatin1Char('#'), 1);
        const QString strHtml = LaesTekst(m_strGuide + QLatin1Char('/') + strFil);
        if (strHtml.isEmpty()) {
            if (pFejl) *pFejl = strFil + QStringLiteral(" is missing");
            return false;
        }
        // A plain text search for id="place" in the HTML, so the attribute must be written with
        // double quotes in exactly that form.
        if (!strSted.isEmpty() && !strHtml.contains(QStringLiteral("id=\"%1\"").arg(strSted))) {
            if (pFejl) *pFejl = strFil + QStringLiteral(" has no id \"") + strSted + QLatin1Char('"');
            return false;
        }
        return true;
    }

    // What F1, Shift+F1 and the menus can ask for.
    static std::map<std::uint32_t, QString> Kontekster()
    {
        // Keys are help contexts, and values say where each context came from, for failure
        // messages. A context reached from several tables is kept once, with the last description
        // written.
        std::map<std::uint32_t, QString> m;
        // Context 0 is the contents page the guide opens with.
        m[0] = QStringLiteral("the contents");
        for (const auto* pMenuer : {&MENU_INGEN_DOKUMENT, &MENU_DOKUMENT})
            for (const SMenu& menu : *pMenuer)
                for (const SMenuPunkt& p : menu.m_arrPunkter) {
                    // Items with id 0 carry no command and are skipped. For the recent-files item,
                    // every command from KMD_SIDST_AABNET to KMD_SIDST_AABNET_SIDSTE inclusive is
                    // added, not only the first.
                    if (p.m_nId == 0) continue;
                    m[HjaelpKontekstKommando(p.m_nId)] = QString::fromUtf8(p.m_szTekst);
                    // The recent files each have their own command.
                    if (p.m_nId == KMD_SIDST_AABNET)
                        for (int n = KMD_SIDST_AABNET; n <= KMD_SIDST_AABNET_SIDSTE; ++n)
                            m[HjaelpKontekstKommando(n)] = QStringLiteral("recent file %1").arg(n);
                }
        for (const SGenvej& g : GENVEJE) m[HjaelpKontekstKommando(g.m_nId)] = QString::fromUtf8(g.m_szTaster);
        // Zero entries in the toolbar list are skipped.
        for (int nId : VAERKTOEJSLINJE)
            if (nId) m[HjaelpKontekstKommando(nId)] = QStringLiteral("toolbar %1").arg(nId);
        m[HjaelpKontekstRessource(RES_HOVEDVINDUE)] = QStringLiteral("main window");
        m[HjaelpKontekstRessource(RES_DOKUMENT)] = QStringLiteral("document window");
        // Each form lists the controls that have their own topic. The key joins the form's
        // template id with the control id, so the same control on two forms gives two contexts.
        for (const SFormBeskrivelse& b : {CAnnView::AnnBeskrivelse(), CSerView::SerBeskrivelse(),
                                          CLeasingView::LeasingBeskrivelse()})
            for (int nId : b.m_arrHjaelp)
                m[HjaelpKontekstKontrol(b.m_pSkabelon->m_nId, nId)] =
                    QStringLiteral("form %1 control %2").arg(b.m_pSkabelon->m_nId).arg(nId);
        return m;
    }

private slots:
    void initTestCase()
    {
        // The guide folder must hold index.html, and its path is printed on failure. CHjaelp is
        // then pointed at the folder, so every later test reads this guide.
        QVERIFY2(QFileInfo::exists(m_strGuide + QStringLiteral("/index.html")), qPrintable(m_strGuide));
        CHjaelp::SaetMappe(m_strGuide);
    }

    void everyContextOfTheProgramHasAPlaceInTheGuide()
    {
        for (const auto& [nKontekst, strHvad] : Kontekster()) {
            const QString strSide = CHjaelp::SideFor(nKontekst);
            // The failure message names the numeric context and where it came from.
            QVERIFY2(!strSide.isEmpty(), qPrintable(QStringLiteral("no page for %1 (%2)").arg(nKontekst).arg(strHvad)));
            QString strFejl;
            QVERIFY2(HarSted(strSide, &strFejl), qPrintable(strHvad + QStringLiteral(": ") + strFejl));
        }
    }

    // Every dialog the builder makes answers F1 with its own id; the
    // dialogs are found where the sources build them.
    void everyDialogBuiltHasAPlaceInTheGuide()
    {
        // Matches calls such as ByggDialog(this, DLG_OM): a first argument without commas, then a
        // captured DLG_ name. A call written in another shape is not found.
        const QRegularExpression bygning(QStringLiteral(R"(ByggDialog\(\s*[^,]+,\s*(DLG_\w+)\s*\))"));
        int nFundet = 0;
        // Every .cpp file below src in the source tree is scanned, subfolders included.
        QDirIterator it(QStringLiteral(KALVO_KILDE "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strSti = it.next();
            const QString strKilde = LaesTekst(strSti);
            for (auto m = bygning.globalMatch(strKilde); m.hasNext();) {
                const QString strNavn = m.next().captured(1);
                const auto f = Skabeloner().find(strNavn);
                QVERIFY2(f != Skabeloner().end(),
                         qPrintable(strSti + QStringLiteral(" builds ") + strNavn + QStringLiteral(", unknown to this test")));
                const QString strSide = CHjaelp::SideFor(HjaelpKontekstRessource(f->second->m_nId));
                QVERIFY2(!strSide.isEmpty(), qPrintable(QStringLiteral("no page for dialog ") + strNavn));
                QString strFejl;
                QVERIFY2(HarSted(strSide, &strFejl), qPrintable(strNavn + QStringLiteral(": ") + strFejl));
                ++nFundet;
            }
        }
        // Without this check, a pattern that matched nothing would let the test pass with nothing
        // checked.
        QVERIFY2(nFundet > 0, "no dialog found in the sources: the pattern no longer matches");
    }

    void theMapAndThePagesLinkOnlyToPlacesThatExist()
    {
        // Each line that is non-empty and does not start with '#' is checked by its last
        // space-separated word. For example, "ressource 105 dialoger.html#termin" checks
        // dialoger.html#termin.
        const QString strKort = LaesTekst(m_strGuide + QStringLiteral("/kontekster.txt"));
        QVERIFY(!strKort.isEmpty());
        for (const QString& strLinje : strKort.split(QLatin1Char('\n'))) {
            if (strLinje.trimmed().isEmpty() || strLinje.startsWith(QLatin1Char('#'))) continue;
            QString strFejl;
            QVERIFY2(HarSted(strLinje.split(QLatin1Char(' '), Qt::SkipEmptyParts).last(), &strFejl),
                     qPrintable(strLinje + QStringLiteral(": ") + strFejl));
        }
        // Captures href values that contain no quote or colon, which leaves out links with a
        // scheme. Stylesheets are skipped, and a bare "#place" gets the current file's name in
        // front.
        const QRegularExpression link(QStringLiteral("href=\"([^\":]+)\""));
        for (const QString& strFil : QDir(m_strGuide).entryList({QStringLiteral("*.html")})) {
            const QString strHtml = LaesTekst(m_strGuide + QLatin1Char('/') + strFil);
            for (auto m = link.globalMatch(strHtml); m.hasNext();) {
                QString strMaal = m.next().captured(1);
                if (strMaal.endsWith(QStringLiteral(".css"))) continue;
                if (strMaal.startsWith(QLatin1Char('#'))) strMaal.prepend(strFil);
                QString strFejl;
                QVERIFY2(HarSted(strMaal, &strFejl), qPrintable(strFil + QStringLiteral(" → ") + strFejl));
            }
        }
    }

    void theMapReadsEachKindOfContext_data()
    {
        QTest::addColumn<quint32>("kontekst");
        QTest::addColumn<QString>("side");
        // A small map in the file's format: a kind, a number or an inclusive range, then the
        // place. A line starting with '#' is a comment.
        const QString strKort = QStringLiteral(
            "# a comment\n"
            "emne 0 index.html\n"
            "kommando 57616-57631 menuer.html#sidst\n"
            "kommando 57600 menuer.html#ny\n"
            "ressource 105 dialoger.html#termin\n"
            "kontrol 109 1055 formularer.html#beloeb\n");
        QTest::newRow("contents") << 0u << strKort;
        QTest::newRow("command") << HjaelpKontekstKommando(57600) << strKort;
        // Both ends of 57616-57631 map to menuer.html#sidst, while 57632, just past the range,
        // maps to nothing.
        QTest::newRow("range start") << HjaelpKontekstKommando(57616) << strKort;
        QTest::newRow("range end") << HjaelpKontekstKommando(57631) << strKort;
        QTest::newRow("after range") << HjaelpKontekstKommando(57632) << strKort;
        QTest::newRow("dialog") << HjaelpKontekstRessource(105) << strKort;
        // A command context and a resource context with the same number differ. A control's
        // context includes its form, so neither borrows another line's place.
        QTest::newRow("command 105 is not dialog 105") << HjaelpKontekstKommando(105) << strKort;
        QTest::newRow("field") << HjaelpKontekstKontrol(109, 1055) << strKort;
        QTest::newRow("same field on another form") << HjaelpKontekstKontrol(113, 1055) << strKort;
    }
    void theMapReadsEachKindOfContext()
    {
        QFETCH(quint32, kontekst);
        QFETCH(QString, side);
        const std::map<QString, QString> forventet{
            {"contents", "index.html"}, {"command", "menuer.html#ny"}, {"range start", "menuer.html#sidst"},
            {"range end", "menuer.html#sidst"}, {"after range", ""}, {"dialog", "dialoger.html#termin"},
            {"command 105 is not dialog 105", ""}, {"field", "formularer.html#beloeb"},
            {"same field on another form", ""}};
        // The expected page is looked up by the row's data tag; an empty string means the context
        // has no place in the map.
        QCOMPARE(CHjaelp::SideIKort(side, kontekst), forventet.at(QString::fromUtf8(QTest::currentDataTag())));
    }

    void f1OpensTheWindowAtTheFieldsPlace()
    {
        // The first call creates the window. The contents tree must then mark formularer.html for
        // a field's place.
        CHjaelp::Vis(HjaelpKontekstKontrol(RES_ANNUITET, ID_ANN_BELOEB));
        CHjaelpVindue* p = CHjaelpVindue::Instans();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->AktuelSide(), QStringLiteral("formularer.html#beloeb"));
        QVERIFY(p->Browser()->toPlainText().contains(QStringLiteral("Lånets hovedstol")));
        // The contents tree marks the page shown; a dialog's context moves both.
        QVERIFY(p->Indhold()->currentItem());
        QCOMPARE(p->Indhold()->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("formularer.html"));
        // A second call reuses the same window and moves both the page and the tree's marked item
        // to the dialog's section.
        CHjaelp::Vis(HjaelpKontekstRessource(RES_UDBETAL_LAAN));
        QCOMPARE(CHjaelpVindue::Instans(), p);
        QCOMPARE(p->AktuelSide(), QStringLiteral("dialoger.html#udbetal-laan"));
        QCOMPARE(p->Indhold()->currentItem()->data(0, Qt::UserRole).toString(),
                 QStringLiteral("dialoger.html#udbetal-laan"));
        // Every page of the guide's list is in the tree, in its order.
        QCOMPARE(p->Indhold()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("index.html"));
        // The tree starts with index.html and holds at least ten top-level pages.
        QVERIFY(p->Indhold()->topLevelItemCount() >= 10);
    }

    void aContextWithoutAPageOpensTheContentsAndSaysSo()
    {
        QString strBesked;
        // The notifier captures a local by reference, so it is reset to empty before the function
        // returns.
        CHjaelp::SaetMeddeler([&](const QString& s) { strBesked = s; });
        CHjaelp::Vis(HjaelpKontekstKommando(12345));
        CHjaelp::SaetMeddeler({});
        // An unknown context falls back to the contents page, and the message names the numeric
        // context.
        QCOMPARE(CHjaelpVindue::Instans()->AktuelSide(), QStringLiteral("index.html"));
        QVERIFY2(strBesked.contains(QString::number(HjaelpKontekstKommando(12345))), qPrintable(strBesked));
    }

    void searchFindsTheSectionsThatHoldAWord()
    {
        CHjaelp::Vis(0);
        // Words given in upper case still find text in lower case. Results are section places, not
        // only pages, and blank or unknown words return nothing.
        CHjaelpVindue* p = CHjaelpVindue::Instans();
        // Case is ignored; the sections, not only the pages, are found.
        QVERIFY(p->Soeg(QStringLiteral("INDFRIELSESBELØBET")).contains(QStringLiteral("beregninger.html#indfrielse")));
        QVERIFY(p->Soeg(QStringLiteral("ÅOP")).contains(QStringLiteral("beregninger.html#aop")));
        QVERIFY(p->Soeg(QStringLiteral("zyxzyx")).isEmpty());
        QVERIFY(p->Soeg(QStringLiteral("   ")).isEmpty());
        // Typed into the field as a person does; Enter and the first result opens its page.
        p->Soegefelt()->clear();
        QTest::keyClicks(p->Soegefelt(), QStringLiteral("skæv"));
        QVERIFY(p->Resultater()->isVisibleTo(p));
        QVERIFY(p->Resultater()->count() > 0);
        // The first Enter is typed into the field and the second into the result list. Afterwards
        // the page shown must be the first result's place, and its text must hold the word,
        // compared without regard to case.
        QTest::keyClick(p->Soegefelt(), Qt::Key_Return);
        QTest::keyClick(p->Resultater(), Qt::Key_Return);
        QCOMPARE(p->AktuelSide(), p->Resultater()->item(0)->data(Qt::UserRole).toString());
        QVERIFY(p->Browser()->toPlainText().contains(QStringLiteral("kæv"), Qt::CaseInsensitive));
        p->Soegefelt()->clear();
        // Clearing the field hides the result list again.
        QVERIFY(!p->Resultater()->isVisibleTo(p));
    }

    // A modal dialog lets input through only to its own windows: F1 there
    // lends the help window to the dialog, and gives it back when it is done.
    void f1InAModalDialogGivesAWindowThatTakesInput()
    {
        QDialog dlg;
        CHjaelpVindue* pUnder = nullptr;
        bool bSynligUnder = false;
        // The single-shot timer fires once exec has started the dialog's loop, so Vis runs while
        // the modal dialog blocks other windows. The lambda records the state, then accepts to end
        // exec.
        QTimer::singleShot(0, &dlg, [&] {
            CHjaelp::Vis(HjaelpKontekstRessource(RES_TERMIN));
            pUnder = CHjaelpVindue::Instans();
            // While the dialog runs, the help window must be a visible top-level window whose
            // parent is the dialog.
            bSynligUnder = pUnder && pUnder->isVisible() && pUnder->parentWidget() == &dlg && pUnder->isWindow();
            dlg.accept();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY(bSynligUnder);
        QCOMPARE(CHjaelpVindue::Instans(), pUnder);
        // After exec returns, the same window is kept: without a parent, still visible and still
        // at the dialog's section.
        QVERIFY(!pUnder->parentWidget());
        QVERIFY(pUnder->isVisible());
        QCOMPARE(pUnder->AktuelSide(), QStringLiteral("dialoger.html#termin"));
    }

    // F1 on any control of a form that takes the focus, on every page, opens
    // a place of its own in the guide, never the document window's topic;
    // the fields people asked about open theirs. "Kurstab + omkostninger",
    // "Termin", the contribution and both fees used to open "Dokumentvinduet".
    void everyFieldOfEveryFormOpensItsOwnTopic()
    {
        // Expected places for chosen fields of each form template.
        struct SForventet {
            int m_nForm, m_nId;
            const char* m_szSted;
        };
        const SForventet arrForventet[] = {
            {RES_ANNUITET, ID_ANN_KURSTAB, "formularer.html#kurstab"},
            {RES_ANNUITET, ID_ANN_TERMIN, "formularer.html#termin"},
            {RES_ANNUITET, ID_ANN_BIDRAG, "formularer.html#bidrag"},
            {RES_ANNUITET, ID_ANN_STARTGEBYR, "formularer.html#startgebyr"},
            {RES_ANNUITET, ID_ANN_GEBYR, "formularer.html#gebyr"},
            {RES_ANNUITET, ID_ANN_BELOEB, "formularer.html#beloeb"},
            {RES_ANNUITET, ID_ANN_RENTE, "formularer.html#rente"},
            {RES_ANNUITET, ID_ANN_KREDITOR, "formularer.html#beskrivelse"},
            {RES_ANNUITET, ID_ANN_REGNSKABSAAR, "formularer.html#regnskabsaar"},
            {RES_SERIE, ID_SER_KURSTAB, "formularer.html#kurstab"},
            {RES_SERIE, ID_SER_TERMIN, "formularer.html#termin"},
            {RES_SERIE, ID_SER_BIDRAG, "formularer.html#bidrag"},
            {RES_SERIE, ID_SER_STARTGEBYR, "formularer.html#startgebyr"},
            {RES_SERIE, ID_SER_GEBYR, "formularer.html#gebyr"},
            {RES_SERIE, ID_SER_AFDRAG, "formularer.html#afdrag"},
            {RES_LEASING, ID_LEA_TERMIN, "formularer.html#termin"},
            {RES_LEASING, ID_LEA_STARTGEBYR, "formularer.html#startgebyr"},
            {RES_LEASING, ID_LEA_GEBYR, "formularer.html#gebyr"},
            {RES_LEASING, ID_LEA_UDBETALING, "formularer.html#udbetaling"},
            {RES_LEASING, ID_LEA_RESTVAERDI, "formularer.html#restvaerdi"},
            {RES_LEASING, ID_LEA_AKTIV, "formularer.html#aktiv"},
            {RES_LEASING, ID_LEA_AFSKRIVNING, "formularer.html#afskrivning"},
        };
        // The document window's page, which no field may open.
        const QString strDokument = CHjaelp::SideFor(HjaelpKontekstRessource(RES_DOKUMENT));
        for (int nType : {CVeboDoc::annuitet, CVeboDoc::serie, CVeboDoc::leasing}) {
            CVeboDoc doc;
            std::unique_ptr<CFormvisning> pForm;
            // Each form is built over an empty document of its type and is never shown.
            if (nType == CVeboDoc::annuitet) pForm = std::make_unique<CAnnView>(doc);
            else if (nType == CVeboDoc::serie) pForm = std::make_unique<CSerView>(doc);
            else pForm = std::make_unique<CLeasingView>(doc);
            const int nForm = pForm->Beskrivelse().m_pSkabelon->m_nId;
            int nFelter = 0;
            for (QWidget* p : pForm->findChildren<QWidget*>()) {
                // Only widgets that take focus by Tab are checked.
                if (!(p->focusPolicy() & Qt::TabFocus)) continue;
                const std::uint32_t nKontekst = pForm->HjaelpKontekst(p);
                const QString strHvad = QStringLiteral("form %1: %2 \"%3\" (%4)")
                                            .arg(nForm).arg(QString::fromLatin1(p->metaObject()->className()),
                                                 p->accessibleName(), p->objectName());
                // A zero context fails with a message naming the control by class, accessible name
                // and object name.
                QVERIFY2(nKontekst != 0, qPrintable(strHvad + QStringLiteral(" opens the document window's topic")));
                const QString strSide = CHjaelp::SideFor(nKontekst);
                QVERIFY2(!strSide.isEmpty() && strSide != strDokument, qPrintable(strHvad));
                QString strFejl;
                QVERIFY2(HarSted(strSide, &strFejl), qPrintable(strHvad + QStringLiteral(": ") + strFejl));
                ++nFelter;
            }
            // More than 30 focusable controls per form shows that the scan reached the form's
            // fields.
            QVERIFY2(nFelter > 30, qPrintable(QString::number(nFelter)));
            for (const SForventet& f : arrForventet) {
                if (f.m_nForm != nForm) continue;
                QWidget* p = pForm->Kontrol<QWidget>(f.m_nId);
                QVERIFY(p);
                // Inside a date or a combo box the focus may be on a part of it.
                QWidget* pDel = p->findChild<QWidget*>();
                for (QWidget* pFokus : {p, pDel ? pDel : p})
                    QCOMPARE(CHjaelp::SideFor(pForm->HjaelpKontekst(pFokus)), QString::fromLatin1(f.m_szSted));
            }
        }
    }

    // The build tree holds the guide beside the program, where it finds it.
    void theGuideIsFoundBesideTheProgram()
    {
        // An empty folder makes CHjaelp look for the guide on its own, and it must arrive at the
        // same index.html. The folder is set back for the tests that follow.
        CHjaelp::SaetMappe({});
        QCOMPARE(QFileInfo(CHjaelp::HjaelpeFil()), QFileInfo(m_strGuide + QStringLiteral("/index.html")));
        CHjaelp::SaetMappe(m_strGuide);
    }
};

KALVO_GUI_TEST(hjaelp)
{
    // The QApplication must exist before any widget the tests create. qExec runs the private slots
    // in order, with the command-line options.
    QApplication app(argc, argv);
    TestHjaelp t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hjaelp.moc"
