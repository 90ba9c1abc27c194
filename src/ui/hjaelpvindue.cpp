/*
 * Builds and runs the program's single help window, with a contents tree and a search list on the
 * left and a QTextBrowser on the right. The constructor reads the guide once through LaesIndhold,
 * which fills both the tree and m_arrAfsnit, the flat list of page heads and sections that Soeg
 * and VisResultater search. AabnSide, link clicks and picks in the tree or the results all end in
 * setSource on the browser, and MarkerIIndhold then selects the matching tree item. Vis keeps one
 * window per guide folder in a guarded pointer and makes a new one when the folder changes.
 */
#include "ui/hjaelpvindue.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QPointer<CHjaelpVindue>& Vinduet()
{
    // The QPointer becomes null by itself when the window is deleted, whether by Vis or at quit,
    // so Vinduet() yields either the live window or nullptr.
    static QPointer<CHjaelpVindue> p;
    return p;
}

QString LaesSide(const QString& strSti)
{
    QFile f(strSti);
    // A missing or unreadable file reads as empty text, which LaesIndhold treats as a page to
    // skip.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of some HTML without its tags, entities resolved.
QString UdenMaerker(const QString& strHtml)
{
    QTextDocument d;
    d.setHtml(strHtml);
    return d.toPlainText();
}

} // namespace

CHjaelpVindue* CHjaelpVindue::Instans()
{
    return Vinduet();
}

void CHjaelpVindue::Vis(const QString& strMappe, const QString& strSide)
{
    // A window for another guide folder is deleted rather than reused, because its tree and search
    // text were read from that folder.
    if (Vinduet() && Vinduet()->m_strMappe != strMappe) delete Vinduet();
    if (!Vinduet()) {
        Vinduet() = new CHjaelpVindue(strMappe);
        // The window has no parent; it goes with the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, Vinduet(), &QObject::deleteLater);
    }
    CHjaelpVindue* p = Vinduet();
    // A modal dialog takes input from no other window but its own: F1 in a
    // dialog lends it the help window until the dialog is done.
    QWidget* pModal = QApplication::activeModalWidget();
    if (pModal && pModal != p->parentWidget()) {
        // Qt::Window keeps it a separate top-level window while the dialog owns it. The
        // parentWidget check keeps a second finished connection from being made when the same
        // dialog asks again.
        p->setParent(pModal, Qt::Window);
        if (auto* pDialog = qobject_cast<QDialog*>(pModal))
            QObject::connect(pDialog, &QDialog::finished, p, [p] {
                const bool bSynlig = p->isVisible();
                // Changing the parent hides a widget, so the visibility is read first and restored
                // afterwards.
                p->setParent(nullptr, Qt::Window);
                if (bSynlig) p->show();
            }, Qt::SingleShotConnection);
    }
    // The page is set before show, so the window appears already at it.
    p->AabnSide(strSide);
    p->show();
    p->raise();
    p->activateWindow();
}

CHjaelpVindue::CHjaelpVindue(const QString& strMappe)
    : QWidget(nullptr, Qt::Window), m_strMappe(strMappe)
{
    setWindowTitle(QStringLiteral("Kalvo hjælp"));
    setObjectName(QStringLiteral("hjaelpvindue"));
    resize(960, 680);

    auto* pVenstre = new QWidget;
    auto* pVenstreLag = new QVBoxLayout(pVenstre);
    pVenstreLag->setContentsMargins(0, 0, 0, 0);
    // The "&" makes Alt+S the mnemonic, and setBuddy sends it to the search edit; "&Indhold" does
    // the same for the tree.
    auto* pSoegEtiket = new QLabel(QStringLiteral("&Søg:"));
    m_pSoeg = new QLineEdit;
    m_pSoeg->setObjectName(QStringLiteral("hjaelpsoeg"));
    m_pSoeg->setClearButtonEnabled(true);
    m_pSoeg->setPlaceholderText(QStringLiteral("ord i hjælpen"));
    pSoegEtiket->setBuddy(m_pSoeg);
    m_pResultater = new QListWidget;
    m_pResultater->setObjectName(QStringLiteral("hjaelpresultater"));
    m_pResultater->setAccessibleName(QStringLiteral("Søgeresultater"));
    // The results list stays hidden until VisResultater gets non-blank text.
    m_pResultater->hide();
    auto* pIndholdEtiket = new QLabel(QStringLiteral("&Indhold:"));
    m_pIndhold = new QTreeWidget;
    m_pIndhold->setObjectName(QStringLiteral("hjaelpindhold"));
    m_pIndhold->setHeaderHidden(true);
    m_pIndhold->setAccessibleName(QStringLiteral("Indhold"));
    pIndholdEtiket->setBuddy(m_pIndhold);
    pVenstreLag->addWidget(pSoegEtiket);
    pVenstreLag->addWidget(m_pSoeg);
    // The results list and the contents tree share the height in a 1 : 3 ratio.
    pVenstreLag->addWidget(m_pResultater, 1);
    pVenstreLag->addWidget(pIndholdEtiket);
    pVenstreLag->addWidget(m_pIndhold, 3);

    m_pBrowser = new QTextBrowser;
    m_pBrowser->setObjectName(QStringLiteral("hjaelpside"));
    m_pBrowser->setAccessibleName(QStringLiteral("Hjælpeside"));
    // The search path lets relative names in a page, such as pictures, resolve against the guide's
    // folder.
    m_pBrowser->setSearchPaths({m_strMappe});
    // Links out of the guide (a web address) open in the desktop's browser.
    m_pBrowser->setOpenLinks(false);
    // With link following off, every link comes here. A relative link is resolved against the
    // shown page, so "dialoger.html#termin" clicked on …/index.html becomes
    // …/dialoger.html#termin. A local file opens as it is, and anything else goes to the desktop.
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& adresse) {
        if (adresse.isRelative() || adresse.isLocalFile()) {
            m_pBrowser->setSource(adresse.isRelative() ? m_pBrowser->source().resolved(adresse) : adresse);
        } else {
            QDesktopServices::openUrl(adresse);
        }
    });
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, &CHjaelpVindue::MarkerIIndhold);

    auto* pDeler = new QSplitter;
    pDeler->addWidget(pVenstre);
    pDeler->addWidget(m_pBrowser);
    pDeler->setStretchFactor(1, 1);
    pDeler->setSizes({260, 700});
    auto* pLag = new QVBoxLayout(this);
    pLag->addWidget(pDeler);

    // LaesIndhold needs m_pIndhold, which is made above, and it runs before the tree's signals are
    // connected.
    LaesIndhold();
    // Activation (Enter or double-click) and a single click both open the item's key, so one click
    // is enough.
    connect(m_pIndhold, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* p) { AabnSide(p->data(0, Qt::UserRole).toString()); });
    connect(m_pIndhold, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* p) { AabnSide(p->data(0, Qt::UserRole).toString()); });
    connect(m_pSoeg, &QLineEdit::textChanged, this, &CHjaelpVindue::VisResultater);
    // Enter in the search edit moves the focus to the first result, so the arrow keys and Enter
    // can pick one; with no results the focus stays put.
    connect(m_pSoeg, &QLineEdit::returnPressed, this, [this] {
        if (m_pResultater->count() > 0) {
            m_pResultater->setCurrentRow(0);
            m_pResultater->setFocus();
        }
    });
    auto aabnResultat = [this](QListWidgetItem* p) { AabnSide(p->data(Qt::UserRole).toString()); };
    connect(m_pResultater, &QListWidget::itemActivated, this, aabnResultat);
    connect(m_pResultater, &QListWidget::itemClicked, this, aabnResultat);
}

// The pages in the order the first page lists them, each with its <h2>
// sections.
void CHjaelpVindue::LaesIndhold()
{
    const QString strIndex = LaesSide(m_strMappe + QStringLiteral("/index.html"));
    QStringList arrSider{QStringLiteral("index.html")};
    // Only links written exactly as <li><a href="name.html"> with lower-case letters, digits and
    // hyphens count. A repeated page is kept once, at its first place, and index.html always comes
    // first.
    static const QRegularExpression link(QStringLiteral(R"re(<li><a href="([a-z0-9-]+\.html)">)re"));
    for (auto it = link.globalMatch(strIndex); it.hasNext();) {
        const QString s = it.next().captured(1);
        if (!arrSider.contains(s)) arrSider << s;
    }
    // "." does not match a line break in QRegularExpression by default, so a title or h2 spread
    // over several lines is not found; a missing title gives an empty title.
    static const QRegularExpression titel(QStringLiteral("<title>(.*?)</title>"));
    static const QRegularExpression afsnit(QStringLiteral(R"re(<h2 id="([^"]+)">(.*?)</h2>)re"));
    for (const QString& strSide : arrSider) {
        const QString strHtml = LaesSide(m_strMappe + QLatin1Char('/') + strSide);
        if (strHtml.isEmpty()) continue;
        const QString strTitel = UdenMaerker(titel.match(strHtml).captured(1));
        auto* pSide = new QTreeWidgetItem(m_pIndhold, {strTitel});
        pSide->setData(0, Qt::UserRole, strSide);
        // The page's head: the text before its first section.
        QList<QRegularExpressionMatch> arrAfsnit;
        for (auto it = afsnit.globalMatch(strHtml); it.hasNext();) arrAfsnit << it.next();
        // With h2 tags starting at 500 and 1200 in a page of 2000 characters, the head is [0,
        // 500), section one is [500, 1200) and section two is [1200, 2000). A page without an h2
        // is all head.
        const qsizetype nFoerste = arrAfsnit.isEmpty() ? strHtml.size() : arrAfsnit[0].capturedStart();
        m_arrAfsnit.push_back({strSide, strTitel, UdenMaerker(strHtml.left(nFoerste))});
        for (qsizetype i = 0; i < arrAfsnit.size(); ++i) {
            const QRegularExpressionMatch& m = arrAfsnit[i];
            const QString strSted = strSide + QLatin1Char('#') + m.captured(1);
            const QString strAfsnitTitel = UdenMaerker(m.captured(2));
            auto* pAfsnit = new QTreeWidgetItem(pSide, {strAfsnitTitel});
            pAfsnit->setData(0, Qt::UserRole, strSted);
            const qsizetype nSlut = i + 1 < arrAfsnit.size() ? arrAfsnit[i + 1].capturedStart() : strHtml.size();
            // A section's search text starts at its own h2, so its heading is searchable as well
            // as its title.
            m_arrAfsnit.push_back({strSted, strTitel + QStringLiteral(" – ") + strAfsnitTitel,
                                   UdenMaerker(strHtml.mid(m.capturedStart(), nSlut - m.capturedStart()))});
        }
    }
    m_pIndhold->expandAll();
}

void CHjaelpVindue::AabnSide(const QString& strSide)
{
    // An empty key, such as the one on the no-hit line in the results, opens nothing.
    if (strSide.isEmpty()) return;
    const qsizetype nHash = strSide.indexOf(QLatin1Char('#'));
    // "dialoger.html#termin" becomes the file m_strMappe/dialoger.html with the fragment "termin";
    // a key without "#" gets no fragment.
    QUrl adresse = QUrl::fromLocalFile(m_strMappe + QLatin1Char('/') + (nHash < 0 ? strSide : strSide.left(nHash)));
    if (nHash >= 0) adresse.setFragment(strSide.mid(nHash + 1));
    m_pBrowser->setSource(adresse);
    // The same page again does not move to its anchor by itself.
    if (nHash >= 0) m_pBrowser->scrollToAnchor(strSide.mid(nHash + 1));
    // The tree is marked from this call directly as well as through sourceChanged; marking twice
    // selects the same item.
    MarkerIIndhold(adresse);
}

QString CHjaelpVindue::AktuelSide() const
{
    const QUrl adresse = m_pBrowser->source();
    // Only the file name is kept, so …/hjaelp/dialoger.html with the fragment termin gives
    // "dialoger.html#termin", the same form as the tree's keys.
    QString s = QFileInfo(adresse.toLocalFile()).fileName();
    if (adresse.hasFragment()) s += QLatin1Char('#') + adresse.fragment();
    return s;
}

QStringList CHjaelpVindue::Soeg(const QString& strOrd) const
{
    QStringList arr;
    const QString strRenset = strOrd.trimmed();
    if (strRenset.isEmpty()) return arr;
    // The word is a substring test, with case ignored, on the text or the title; hits come in
    // reading order.
    for (const SAfsnit& a : m_arrAfsnit)
        if (a.m_strTekst.contains(strRenset, Qt::CaseInsensitive) || a.m_strTitel.contains(strRenset, Qt::CaseInsensitive))
            arr << a.m_strSide;
    return arr;
}

void CHjaelpVindue::VisResultater(const QString& strOrd)
{
    m_pResultater->clear();
    const QStringList arr = Soeg(strOrd);
    // The walk goes over m_arrAfsnit again to get each hit's title in reading order.
    for (const SAfsnit& a : m_arrAfsnit) {
        if (!arr.contains(a.m_strSide)) continue;
        auto* p = new QListWidgetItem(a.m_strTitel, m_pResultater);
        p->setData(Qt::UserRole, a.m_strSide);
    }
    // The no-hit line carries no page key, so picking it reaches AabnSide with an empty key and
    // does nothing.
    if (!strOrd.trimmed().isEmpty() && arr.isEmpty())
        new QListWidgetItem(QStringLiteral("Ingen emner med \"%1\".").arg(strOrd.trimmed()), m_pResultater);
    m_pResultater->setVisible(!strOrd.trimmed().isEmpty());
}

void CHjaelpVindue::MarkerIIndhold(const QUrl&)
{
    const QString strSide = AktuelSide();
    const QString strFil = strSide.section(QLatin1Char('#'), 0, 0);
    QTreeWidgetItem* pBedst = nullptr;
    // An exact key wins and stops the walk. Otherwise the first item keyed by the file alone, the
    // page's own entry, is kept, so "dialoger.html#ukendt" selects "dialoger.html".
    for (QTreeWidgetItemIterator it(m_pIndhold); *it; ++it) {
        const QString s = (*it)->data(0, Qt::UserRole).toString();
        if (s == strSide) {
            pBedst = *it;
            break;
        }
        if (!pBedst && s == strFil) pBedst = *it;
    }
    if (pBedst) {
        // The blocker keeps setCurrentItem's signals from reaching the tree's listeners while the
        // mark moves.
        const QSignalBlocker blok(m_pIndhold);
        m_pIndhold->setCurrentItem(pBedst);
    }
}
