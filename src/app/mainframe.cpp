// The main window's construction, menus, bars, windows and command routing;
// printing is in mainframe_udskrift.cpp, help in mainframe_hjaelp.cpp,
// dropped files and a field's undo keys in mainframe_traekslip.cpp. It stays
// above 500 lines: each menu command's state and its routing are one switch
// each, and a command's handling would otherwise be spread over two files.
#include "app/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include "app/childframe.h"
#include "app/fortrydelse.h"
#include "app/indstillingerdlg.h"
#include "app/kommando.h"
#include "app/omdlg.h"
#include "app/sammenligning.h"
#include "app/tastaturlaas.h"
#include "app/veboapp.h"
#include "res/menuer.h"
#include "res/strenge.h"
#include "ui/hjaelp.h"
#include "ui/ikoner.h"

namespace {

// Marks the items that OpdaterVinduesListe adds to the window menu, so it can delete them again
// before rebuilding the list.
constexpr char VINDUE_EGENSKAB[] = "kalvoVindue";

// "&1 /home/x/…/fil.kv": a path longer than 40 characters keeps its first
// folder and the file name, with "…" for what lies between.
QString SidsteFilTekst(int i, const QString& strSti)
{
    // The search for a separator starts at index 1, which skips a leading one. For
    // /home/x/a/b/c/…/laan.kv the first folder is /home/, and the result is /home/…/laan.kv.
    QString vist = QDir::toNativeSeparators(strSti);
    constexpr int MAKS = 40;
    if (vist.size() > MAKS) {
        const QString navn = QFileInfo(strSti).fileName();
        const int nRod = vist.indexOf(QDir::separator(), 1);
        vist = vist.left(nRod + 1) + QStringLiteral("…") + QDir::separator() + navn;
    }
    // A single & would become an access-key marker in the menu, so each one is doubled to show
    // literally.
    vist.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(i + 1).arg(vist);
}

// Builds a sunken status-bar indicator as wide as its text plus 10 pixels. The text is kept in a
// property, so OpdaterLaasIndikatorer can show it or blank it while the label keeps its width.
QLabel* Indikator(const QString& strTekst, const char* szNavn)
{
    auto* p = new QLabel;
    p->setObjectName(QLatin1String(szNavn));
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setMinimumWidth(p->fontMetrics().horizontalAdvance(strTekst) + 10);
    p->setProperty("kalvoTekst", strTekst);
    return p;
}

} // namespace

CMainFrame::CMainFrame(CVeboApp& app) : m_app(app)
{
    setWindowTitle(QString::fromUtf8(STR_HOVEDTITEL));
    setObjectName(QStringLiteral("128"));
    m_pMdi = new QMdiArea(this);
    // On a small screen a form is larger than the window: the area scrolls
    // so that every control can be reached.
    m_pMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pMdi);
    setAcceptDrops(true);
    // Switching document windows changes which view answers KommandoTilstand, so every action's
    // state is worked out again.
    connect(m_pMdi, &QMdiArea::subWindowActivated, this, [this] { OpdaterKommandoer(); });
    // The recent-file list sits inside the menus, so a change to it rebuilds the whole menu bar.
    connect(&m_app, &CVeboApp::SidsteFilerAendret, this, [this] { LavMenu(); });

    // The actions must exist before the menus and the toolbar that place them. OpdaterKommandoer
    // returns at once until the toolbar exists, so the calls made before that do nothing.
    LavHandlinger();
    LavMenu();
    LavVaerktoejslinje();
    LavStatuslinje();
    Placer();
    CHjaelp::SaetMeddeler([this](const QString& strTekst) { VisStatus(strTekst); });
    // Installed on the whole application, so this frame's eventFilter sees events for every
    // widget; the destructor removes it again.
    qApp->installEventFilter(this);
    OpdaterKommandoer();
}

CMainFrame::~CMainFrame()
{
    // The document windows go with the QWidget part, after the members:
    // their signals must not reach this half-destroyed frame.
    disconnect(m_pMdi, nullptr, this, nullptr);
    // With the toolbar pointer cleared, any OpdaterKommandoer reached during teardown returns at
    // once.
    m_pVaerktoej = nullptr;
    qApp->removeEventFilter(this);
    CHjaelp::SaetMeddeler({});
}

void CMainFrame::LavHandlinger()
{
    // Makes one action per command id, with the prompt and tooltip from the string table, and
    // records it in m_handlinger so that every later lookup by id finds it.
    auto lav = [this](int nId, const QString& strTekst) {
        auto* p = new QAction(strTekst, this);
        SaetKommandoId(p, nId);
        auto [prompt, tip] = KommandoStreng(nId);
        p->setStatusTip(prompt);
        if (!tip.isEmpty()) p->setToolTip(tip);
        connect(p, &QAction::triggered, this, [this, nId] { UdfoerKommando(nId); });
        addAction(p);   // its shortcuts work whichever menu is shown
        m_handlinger[nId] = p;
        return p;
    };
    // Both menu sets share their actions. An id found in both is created only once, so its state
    // and its keys carry over when LavMenu swaps the menus.
    for (const auto* pMenuer : {&MENU_INGEN_DOKUMENT, &MENU_DOKUMENT})
        for (const SMenu& menu : *pMenuer)
            for (const SMenuPunkt& punkt : menu.m_arrPunkter)
                if (punkt.m_nId && !m_handlinger.count(punkt.m_nId))
                    lav(punkt.m_nId, QString::fromUtf8(punkt.m_szTekst));
    // Commands reached only by key or from other code get actions with no text; any keys they have
    // come from GENVEJE below.
    for (int nId : {static_cast<int>(KMD_KONTEKST_HJAELP), static_cast<int>(KMD_NAESTE_RUDE),
             static_cast<int>(KMD_FORRIGE_RUDE), static_cast<int>(KMD_HJAELP_EMNER), static_cast<int>(KMD_NAESTE_VINDUE),
             static_cast<int>(KMD_FORRIGE_VINDUE)})
        lav(nId, QString());
    // These two show a check mark, which OpdaterKommandoer sets from whether each bar is visible.
    for (int nId : {KMD_VAERKTOEJSLINJE, KMD_STATUSLINJE}) m_handlinger[nId]->setCheckable(true);

    // All key sequences are gathered per id first, so an id listed several times in GENVEJE gets
    // every one of them.
    std::map<int, QList<QKeySequence>> genveje;
    for (const SGenvej& g : GENVEJE)
        genveje[g.m_nId] << QKeySequence::fromString(QString::fromLatin1(g.m_szTaster), QKeySequence::PortableText);
    for (auto& [nId, arr] : genveje) {
        QAction* pHandling = m_handlinger[nId];
        // An action with no text is in no menu, and a text with a tab names its key itself; both
        // kinds take the keys directly.
        if (pHandling->text().isEmpty() || pHandling->text().contains(QLatin1Char('\t'))) {
            pHandling->setShortcuts(arr);
            continue;
        }
        // A menu draws an action's shortcut beside its text; an item whose
        // text names no key ("&Hjælp" for F1) gets its keys on a twin that
        // is in no menu.
        auto* pTvilling = new QAction(this);
        pTvilling->setShortcuts(arr);
        pTvilling->setEnabled(pHandling->isEnabled());
        // The twin follows the item's enabled state, so a greyed command cannot be run by key;
        // triggering the twin triggers the item.
        connect(pHandling, &QAction::enabledChanged, pTvilling, &QAction::setEnabled);
        connect(pTvilling, &QAction::triggered, pHandling, &QAction::trigger);
        addAction(pTvilling);
    }

    // A fixed pool of recent-file actions is made once. TilfoejSidsteFiler only sets their texts
    // and adds as many of them as there are files.
    for (int i = 0; i < ANTAL_SIDSTE_FILER; ++i) {
        const int nId = KMD_SIDST_AABNET + i;
        auto* p = new QAction(this);
        SaetKommandoId(p, nId);
        p->setStatusTip(QString::fromUtf8(STR_SIDST_AABNET));
        connect(p, &QAction::triggered, this, [this, nId] { UdfoerKommando(nId); });
        m_arrSidste << p;
    }
}

void CMainFrame::LavMenu()
{
    // The menu set follows whether any document window is open.
    m_bDokumentMenu = !m_pMdi->subWindowList().isEmpty();
    // Later: this may run from inside one of the old menus' own signals.
    for (QAction* p : menuBar()->actions())
        if (p->menu()) p->menu()->deleteLater();
    menuBar()->clear();
    for (const SMenu& menu : m_bDokumentMenu ? MENU_DOKUMENT : MENU_INGEN_DOKUMENT) {
        QMenu* pMenu = menuBar()->addMenu(QString::fromUtf8(menu.m_szTitel));
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::OpdaterKommandoer);
        for (const SMenuPunkt& punkt : menu.m_arrPunkter) {
            if (punkt.m_nId == 0)
                pMenu->addSeparator();
            else if (punkt.m_nId == KMD_SIDST_AABNET)
                TilfoejSidsteFiler(pMenu);
            else
                pMenu->addAction(m_handlinger.at(punkt.m_nId));
        }
        // The menu whose first item is KMD_OVERLAP is the window menu. Its list of windows is
        // rebuilt each time it opens.
        if (menu.m_arrPunkter.front().m_nId == KMD_OVERLAP)
            connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { OpdaterVinduesListe(pMenu); });
    }
    OpdaterKommandoer();
}

void CMainFrame::TilfoejSidsteFiler(QMenu* pMenu)
{
    const QStringList arr = m_app.SidsteFiler();
    // With no recent files, a disabled placeholder item stands where the list would be.
    if (arr.isEmpty()) {
        QAction* pGraa = pMenu->addAction(QString::fromUtf8(MENU_SIDST_AABNET));
        pGraa->setEnabled(false);
        pGraa->setStatusTip(QString::fromUtf8(STR_SIDST_AABNET));
        return;
    }
    for (int i = 0; i < arr.size(); ++i) {
        // Each file's text is set anew on every build, since the list's order may have changed
        // since the last one.
        m_arrSidste[i]->setText(SidsteFilTekst(i, arr[i]));
        pMenu->addAction(m_arrSidste[i]);
    }
}

void CMainFrame::OpdaterVinduesListe(QMenu* pMenu)
{
    // Deletes the separator and window items of the previous build. They carry the property; the
    // menu's own commands do not.
    for (QAction* p : pMenu->actions())
        if (p->property(VINDUE_EGENSKAB).toBool()) delete p;
    const QList<CChildFrame*> arr = Vinduer();
    if (arr.isEmpty()) return;
    pMenu->addSeparator()->setProperty(VINDUE_EGENSKAB, true);
    for (int i = 0; i < arr.size(); ++i) {
        CChildFrame* pVindue = arr[i];
        QString tekst = pVindue->VistTitel();
        tekst.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only the first nine windows get a digit as an access key.
        QAction* p = pMenu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(tekst) : tekst);
        p->setProperty(VINDUE_EGENSKAB, true);
        p->setCheckable(true);
        p->setChecked(pVindue == AktivtVindue());
        // After the menu has closed and given the focus back to where it was.
        connect(p, &QAction::triggered, this, [this, pVindue] {
            // The QPointer drops the deferred activation if the window was closed before it runs.
            QTimer::singleShot(0, this, [this, pGuard = QPointer<CChildFrame>(pVindue)] {
                if (pGuard) VisVindue(pGuard);
            });
        });
    }
}

void CMainFrame::LavVaerktoejslinje()
{
    m_pVaerktoej = new QToolBar(QStringLiteral("Værktøjslinje"), this);
    m_pVaerktoej->setObjectName(QStringLiteral("vaerktoejslinje128"));
    m_pVaerktoej->setIconSize(QSize(16, 15));
    m_pVaerktoej->setAllowedAreas(Qt::AllToolBarAreas);
    m_pVaerktoej->setMovable(true);
    m_pVaerktoej->setFloatable(true);
    // A 0 in VAERKTOEJSLINJE is a separator. The buttons share the menu items' actions, so their
    // state and triggers are the same.
    for (int nId : VAERKTOEJSLINJE) {
        if (nId == 0) {
            m_pVaerktoej->addSeparator();
            continue;
        }
        QAction* p = m_handlinger.at(nId);
        p->setIcon(VaerktoejsIkon(nId));
        m_pVaerktoej->addAction(p);
    }
    addToolBar(Qt::TopToolBarArea, m_pVaerktoej);
    // Shown or hidden as stored; GemVinduesIndstillinger writes the visibility back.
    m_pVaerktoej->setVisible(m_app.m_indstillinger.m_bToolbarOn);
    // Hiding the bar from its own context menu also updates the check mark on its menu item.
    connect(m_pVaerktoej, &QToolBar::visibilityChanged, this, &CMainFrame::OpdaterKommandoer);
}

void CMainFrame::LavStatuslinje()
{
    QStatusBar* pLinje = statusBar();
    m_pKlar = new QLabel(QString::fromUtf8(STR_KLAR));
    m_pKlar->setObjectName(QStringLiteral("meddelelse"));
    // A stretch of 1 lets the message take all the width left of the permanent indicators.
    pLinje->addWidget(m_pKlar, 1);
    m_pCaps = Indikator(QStringLiteral("CAP"), "CAP");
    m_pNum = Indikator(QStringLiteral("NUM"), "NUM");
    m_pScroll = Indikator(QStringLiteral("SCRL"), "SCRL");
    for (QLabel* p : {m_pCaps, m_pNum, m_pScroll}) pLinje->addPermanentWidget(p);
    pLinje->setVisible(m_app.m_indstillinger.m_bStatusbarOn);
    OpdaterLaasIndikatorer();
}

void CMainFrame::OpdaterLaasIndikatorer()
{
    const STastaturLaas laas = LaesTastaturLaas();
    // A lock that is off blanks the text rather than hiding the label, so the indicators keep
    // their place.
    auto vis = [](QLabel* p, bool bTil) { p->setText(bTil ? p->property("kalvoTekst").toString() : QString()); };
    vis(m_pCaps, laas.m_bCaps);
    vis(m_pNum, laas.m_bNum);
    vis(m_pScroll, laas.m_bScroll);
}

void CMainFrame::VisStatus(const QString& strTekst)
{
    statusBar()->showMessage(strTekst);
}

QRect CMainFrame::BeregnPlacering() const
{
    const CIndstillinger& s = m_app.m_indstillinger;
    const QRect gemt(s.m_nX, s.m_nY, s.m_nCX, s.m_nCY);
    // A stored place off every screen (a monitor since removed) would open
    // the window where nobody sees it.
    bool bSynlig = false;
    for (QScreen* pSkaerm : QGuiApplication::screens())
        bSynlig = bSynlig || pSkaerm->geometry().intersects(gemt);
    // The stored rectangle is used only when the window was not maximised, at least one of its
    // four values is non-zero and it touches some screen.
    if (!s.m_bMaximizeWindow && (s.m_nX || s.m_nY || s.m_nCX || s.m_nCY) && bSynlig) return gemt;

    const QRect skaerm = QGuiApplication::primaryScreen()->geometry();
    // Otherwise the window takes 5/6 of the primary screen, centred: on 1920 by 1080 that is 1600
    // by 900, placed at 160, 90.
    const int nBredde = static_cast<int>(skaerm.width() * 0.8333333333333334);
    const int nHoejde = static_cast<int>(skaerm.height() * 0.8333333333333334);
    return QRect(skaerm.x() + (skaerm.width() - nBredde) / 2, skaerm.y() + (skaerm.height() - nHoejde) / 2, nBredde,
        nHoejde);
}

void CMainFrame::Placer()
{
    setGeometry(BeregnPlacering());
}

bool CMainFrame::GemVinduesIndstillinger()
{
    // A minimised window's geometry is not its normal place, so nothing is saved then.
    if (isMinimized()) return false;
    CIndstillinger ny = m_app.m_indstillinger;
    const QRect r = geometry();
    ny.m_bMaximizeWindow = isMaximized();
    ny.m_nX = r.x();
    ny.m_nY = r.y();
    ny.m_nCX = r.width();
    ny.m_nCY = r.height();
    ny.m_bToolbarOn = !m_pVaerktoej->isHidden();
    ny.m_bStatusbarOn = !statusBar()->isHidden();
    // The settings are written only when something differs; the return value says whether they
    // were.
    if (ny == m_app.m_indstillinger) return false;
    m_app.m_indstillinger = ny;
    m_app.GemIndstillinger();
    return true;
}

CChildFrame* CMainFrame::AktivtVindue() const
{
    return qobject_cast<CChildFrame*>(m_pMdi->activeSubWindow());
}

QList<CChildFrame*> CMainFrame::Vinduer() const
{
    QList<CChildFrame*> arr;
    for (QMdiSubWindow* p : m_pMdi->subWindowList())
        if (auto* pVindue = qobject_cast<CChildFrame*>(p)) arr << pVindue;
    return arr;
}

void CMainFrame::TilfoejVindue(CChildFrame* pVindue)
{
    m_pMdi->addSubWindow(pVindue);
    // Queued, so VindueLukket runs after the window's destruction has finished, not inside it.
    connect(pVindue, &QObject::destroyed, this, &CMainFrame::VindueLukket, Qt::QueuedConnection);
    connect(pVindue->Visning(), &CVisning::KommandoerAendret, this, &CMainFrame::OpdaterKommandoer);
    CVisning* pVisning = pVindue->Visning();
    connect(pVisning, &CVisning::VisUdskriftOensket, this, [this, pVisning] { VisUdskrift(pVisning); });
    FoelgForloeb(*this, *pVisning);
    pVisning->SaetRapportIndstillinger([this] { return m_app.RapportIndstillinger(); });
    // A new window takes 1/1.1 of the room to the area's right and bottom
    // edges; the view may size it otherwise in its initial update, which
    // runs once the window sits in the area. Each new window is set a title
    // bar's height below and right of the one before, as in a cascade.
    const int nTrin = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pVindue) + 4;
    // nFoer is the number of windows before this one; the modulo 8 starts the cascade over at the
    // top left after every eight windows.
    const int nFoer = static_cast<int>(m_pMdi->subWindowList().size()) - 1;
    pVindue->move((nFoer % 8) * nTrin, (nFoer % 8) * nTrin);
    const QRect omraade = m_pMdi->viewport()->rect();
    // A viewport with its right edge at 999 and a window at x 0 gives a width of 999 × 0.909 =
    // 908.
    pVindue->resize(static_cast<int>((omraade.right() - pVindue->x()) * 0.9090909090909091),
        static_cast<int>((omraade.bottom() - pVindue->y()) * 0.9090909090909091));
    pVindue->Visning()->IndledendeOpdatering();
    pVindue->BegyndHistorik();
    connect(&pVindue->Fortrydelse(), &CFortrydelse::HistorikAendret, this, [this, pVindue] {
        // Only the active window's history affects the undo and redo items shown, so changes in
        // other windows are ignored here.
        if (pVindue == AktivtVindue()) OpdaterKommandoer();
    });
    pVindue->show();
    m_pMdi->setActiveSubWindow(pVindue);
    // The first document window switches the menu bar to the document menus.
    if (!m_bDokumentMenu) LavMenu();
    OpdaterKommandoer();
    OpdaterSammenligning(*this);
}

void CMainFrame::VindueLukket()
{
    // Closing the last document window switches back to the menus for no document.
    if (m_bDokumentMenu && m_pMdi->subWindowList().isEmpty()) LavMenu();
    OpdaterKommandoer();
    OpdaterSammenligning(*this);
}

QAction* CMainFrame::Handling(int nId) const
{
    // Recent-file ids map onto the fixed pool by their offset. Any other id that is not in
    // m_handlinger gives null.
    if (nId >= KMD_SIDST_AABNET && nId < KMD_SIDST_AABNET + ANTAL_SIDSTE_FILER) return m_arrSidste[nId - KMD_SIDST_AABNET];
    auto it = m_handlinger.find(nId);
    return it == m_handlinger.end() ? nullptr : it->second;
}

bool CMainFrame::KommandoTilstand(int nId, CKommandoTilstand& t) const
{
    CChildFrame* pVindue = AktivtVindue();
    // The active view answers first; the switch below decides only the ids the view did not
    // handle. A false return leaves the action disabled.
    if (pVindue && pVindue->Visning()->OpdaterKommando(nId, t)) return true;
    if (nId >= KMD_SIDST_AABNET && nId <= KMD_SIDST_AABNET_SIDSTE) return true;
    switch (nId) {
    case KMD_LUK:
    case KMD_GEM:
    case KMD_GEM_SOM:
        // Without a window these are not handled, so they are disabled; with a window, t keeps the
        // state it started with.
        return pVindue != nullptr;
    case KMD_FORTRYD:
    case KMD_ANNULLER_FORTRYD: {
        if (!pVindue) return false;
        // "&Fortryd Beregn låneforløb\tCtrl+Z": the menu's text with the
        // step's name before the key.
        const QUndoStack& stak = pVindue->Fortrydelse().Stak();
        const bool bFortryd = nId == KMD_FORTRYD;
        t.m_bAktiv = bFortryd ? stak.canUndo() : stak.canRedo();
        QString strNavn = bFortryd ? stak.undoText() : stak.redoText();
        const QString strMenu = Handling(nId)->property("kalvoMenuTekst").toString();
        // An item is renamed only when it is enabled and has both a step name and a known menu
        // text. Otherwise t.m_strTekst stays empty, and OpdaterKommandoer puts the plain menu text
        // back.
        if (t.m_bAktiv && !strNavn.isEmpty() && !strMenu.isEmpty()) {
            // An & in a step's name is doubled so that the menu shows it literally.
            strNavn.replace(QLatin1Char('&'), QStringLiteral("&&"));
            t.m_strTekst = strMenu.section(QLatin1Char('\t'), 0, 0) + QLatin1Char(' ') + strNavn + QLatin1Char('\t')
                + strMenu.section(QLatin1Char('\t'), 1);
        }
        return true;
    }
    case KMD_UDSKRIV:
    case KMD_VIS_UDSKRIFT:
    case KMD_GEM_SOM_PDF:
    case KMD_EKSPORT_FORLOEB:
    case KMD_EKSPORT_AAR:
        if (!pVindue) return false;
        t.m_bAktiv = pVindue->Visning()->KanUdskrive();
        return true;
    case KMD_OVERLAP:
    case KMD_ARRANGER_ALLE:
    case KMD_ARRANGER_IKONER:
        t.m_bAktiv = pVindue != nullptr;
        return true;
    case KMD_SAMMENLIGN:
    case KMD_NAESTE_VINDUE:
    case KMD_FORRIGE_VINDUE:
        // Comparing windows and switching between them need at least two document windows.
        t.m_bAktiv = Vinduer().size() >= 2;
        return true;
    case KMD_OMLAEGNING:
        t.m_bAktiv = KanOmlaegge(*this);
        return true;
    case KMD_VAERKTOEJSLINJE:
        // These two only carry a check mark; their activity keeps t's starting value.
        t.m_bMarkeret = !m_pVaerktoej->isHidden();
        return true;
    case KMD_STATUSLINJE:
        t.m_bMarkeret = !statusBar()->isHidden();
        return true;
    case KMD_NY:
    case KMD_AABN:
    case KMD_PRINTER:
    case KMD_AFSLUT:
    case KMD_OM:
    case KMD_INDSTILLINGER:
    case KMD_HJAELP:
    case KMD_HJAELP_EMNER:
    case KMD_KONTEKST_HJAELP:
        return true;
    default:
        return false;
    }
}

void CMainFrame::OpdaterKommandoer()
{
    if (!m_pVaerktoej) return;  // still being built
    auto opdater = [this](int nId, QAction* p) {
        CKommandoTilstand t;
        const bool bHaandteret = KommandoTilstand(nId, t);
        // An action is enabled only when a handler claimed its id and marked it active.
        p->setEnabled(bHaandteret && t.m_bAktiv);
        if (p->isCheckable()) p->setChecked(bHaandteret && t.m_bMarkeret);
        return t;
    };
    for (auto& [nId, p] : m_handlinger) {
        const CKommandoTilstand t = opdater(nId, p);
        // A view may name the item its own way; the menu's text comes back
        // when another view is active.
        if (!p->property("kalvoMenuTekst").isValid()) p->setProperty("kalvoMenuTekst", p->text());
        const QString strTekst = t.m_strTekst.isEmpty() ? p->property("kalvoMenuTekst").toString() : t.m_strTekst;
        if (p->text() != strTekst) p->setText(strTekst);
        // The toolbar's undo buttons name their step too.
        if (nId == KMD_FORTRYD || nId == KMD_ANNULLER_FORTRYD) {
            // The tooltip is the text up to the tab, without access-key markers: "&Fortryd
            // Beregn\tCtrl+Z" becomes "Fortryd Beregn". A doubled && goes through a private-use
            // character first so that it stays as one &.
            QString strTip = strTekst.section(QLatin1Char('\t'), 0, 0);
            strTip.replace(QLatin1String("&&"), QString(QChar(0xE000)));
            strTip.remove(QLatin1Char('&'));
            strTip.replace(QChar(0xE000), QLatin1Char('&'));
            if (p->toolTip() != strTip) p->setToolTip(strTip);
        }
    }
    // The recent-file actions are not in m_handlinger, so they are updated here by the ids they
    // carry.
    for (QAction* p : m_arrSidste) opdater(KommandoId(p), p);
}

void CMainFrame::UdfoerKommando(int nId)
{
    CChildFrame* pVindue = AktivtVindue();
    if (pVindue) {
        // A change the command makes is an undo step named after it.
        QString strNavn = Handling(nId) ? Handling(nId)->property("kalvoMenuTekst").toString() : QString();
        // The name is the menu text before the tab, without & markers or trailing dots: "Gem
        // &som..." gives "Gem som".
        strNavn = strNavn.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        while (strNavn.endsWith(QLatin1Char('.'))) strNavn.chop(1);
        // The guard holds this name while the view runs the command and puts back the previous
        // name when it goes out of scope, whether or not the view handled the command.
        CFortrydelse::CNavn navn(pVindue->Fortrydelse(), strNavn);
        // A command the view handles ends here; the frame's own handling below is only for ids the
        // view declined.
        if (pVindue->Visning()->UdfoerKommando(nId)) {
            OpdaterKommandoer();
            return;
        }
    }
    if (nId >= KMD_SIDST_AABNET && nId <= KMD_SIDST_AABNET_SIDSTE) {
        const QStringList arr = m_app.SidsteFiler();
        const int i = nId - KMD_SIDST_AABNET;
        // The index is checked against the current list, which may be shorter than the pool of
        // actions. A file that fails to open is dropped from the list.
        if (i < arr.size() && !m_app.OpenDocumentFile(arr[i])) m_app.FjernSidsteFil(arr[i]);
        OpdaterKommandoer();
        return;
    }
    switch (nId) {
    case KMD_NY: m_app.FilNy(); break;
    case KMD_AABN: m_app.FilAabn(); break;
    case KMD_LUK: if (pVindue) pVindue->close(); break;
    case KMD_GEM: if (pVindue) pVindue->Gem(); break;
    case KMD_GEM_SOM: if (pVindue) pVindue->GemSom(); break;
    case KMD_FORTRYD: if (pVindue) pVindue->Fortrydelse().Fortryd(); break;
    case KMD_ANNULLER_FORTRYD: if (pVindue) pVindue->Fortrydelse().AnnullerFortryd(); break;
    case KMD_UDSKRIV: Udskriv(); break;
    case KMD_VIS_UDSKRIFT: if (pVindue) VisUdskrift(pVindue->Visning()); break;
    case KMD_GEM_SOM_PDF: GemSomPdf(); break;
    case KMD_EKSPORT_FORLOEB: Eksporter(false); break;
    case KMD_EKSPORT_AAR: Eksporter(true); break;
    case KMD_PRINTER: {
        QPageSetupDialog dlg(&m_app.Printer(), this);
        dlg.exec();
        break;
    }
    case KMD_AFSLUT: close(); break;
    // The bar is toggled from its current visibility, so the bar and its check mark cannot
    // disagree.
    case KMD_VAERKTOEJSLINJE: m_pVaerktoej->setVisible(m_pVaerktoej->isHidden()); break;
    case KMD_STATUSLINJE: statusBar()->setVisible(statusBar()->isHidden()); break;
    case KMD_OVERLAP: m_pMdi->cascadeSubWindows(); break;
    case KMD_ARRANGER_ALLE: m_pMdi->tileSubWindows(); break;
    case KMD_ARRANGER_IKONER: ArrangerIkoner(); break;
    case KMD_SAMMENLIGN: VisSammenligning(*this); break;
    case KMD_NAESTE_VINDUE:
    case KMD_FORRIGE_VINDUE: SkiftVindue(nId == KMD_NAESTE_VINDUE); break;
    case KMD_OMLAEGNING: VisOmlaegning(*this); break;
    case KMD_OM: {
        COmDlg dlg(this);
        dlg.exec();
        break;
    }
    case KMD_INDSTILLINGER: {
        // The dialog converts points with this screen's vertical dpi, rounded to whole dots per
        // inch.
        CIndstillingerDlg dlg(m_app.m_indstillinger, qRound(screen()->logicalDotsPerInchY()), this);
        // The settings are saved only when the dialog's Ok actually changed them.
        connect(&dlg, &CIndstillingerDlg::Aendret, &m_app, &CVeboApp::GemIndstillinger);
        dlg.exec();
        break;
    }
    case KMD_HJAELP: CHjaelp::Vis(HjaelpKontekst()); break;
    case KMD_HJAELP_EMNER: CHjaelp::Vis(0); break;
    case KMD_KONTEKST_HJAELP: StartHjaelpetilstand(); break;
    default: break;
    }
    // Any command may change what is possible, so every action is refreshed afterwards.
    OpdaterKommandoer();
}

void CMainFrame::SkiftVindue(bool bNaeste)
{
    const QList<CChildFrame*> arr = Vinduer();
    if (arr.size() < 2) return;
    const int i = static_cast<int>(arr.indexOf(AktivtVindue()));
    const int n = static_cast<int>(arr.size());
    // Wraps around: going back adds n-1, which never goes negative. With 3 windows and the first
    // one active, going back gives (0 + 2) % 3 = 2, the last window. When no window is active, the
    // first counts as the current one.
    VisVindue(arr[((i < 0 ? 0 : i) + (bNaeste ? 1 : n - 1)) % n]);
}

void CMainFrame::ArrangerIkoner()
{
    // Lines the minimised windows up from left to right along the area's bottom edge; other
    // windows stay where they are.
    int x = 0;
    for (QMdiSubWindow* p : m_pMdi->subWindowList()) {
        if (!p->isMinimized()) continue;
        p->move(x, m_pMdi->viewport()->height() - p->height());
        x += p->width();
    }
}

void CMainFrame::KomFrem()
{
    // Clears only the minimised bit, so a maximised state is kept, before the window is shown and
    // raised.
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // An open dialog owns the input: it must come forward above this window,
    // not stay hidden behind it.
    if (QWidget* pModal = QApplication::activeModalWidget()) {
        pModal->raise();
        pModal->activateWindow();
    }
}

void CMainFrame::closeEvent(QCloseEvent* pHaendelse)
{
    // Saved first, so the window's place is stored even if a document refuses to close below.
    GemVinduesIndstillinger();
    for (CChildFrame* pVindue : Vinduer()) {
        // Any document window that refuses to close cancels the whole exit; windows already closed
        // stay closed.
        if (!pVindue->close()) {
            pHaendelse->ignore();
            return;
        }
    }
    pHaendelse->accept();
}
