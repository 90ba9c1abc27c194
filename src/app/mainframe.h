#pragma once
// The main window: menus, toolbar, status bar and the area that holds the
// document windows. It routes every command to the active document's view
// first, then to the document window, then handles it itself; a command
// nobody handles stays disabled.

#include <QMainWindow>
#include <cstdint>
#include <map>

#include "ui/visning.h"

class CChildFrame;
class CVeboApp;
class QLabel;
class QMdiArea;
class QMenu;
class QMimeData;
class QPrinter;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CVeboApp& app);
    ~CMainFrame() override;

    QMdiArea* MdiOmraade() const { return m_pMdi; }
    CChildFrame* AktivtVindue() const;
    QList<CChildFrame*> Vinduer() const;
    void TilfoejVindue(CChildFrame* pVindue);
    // Brings a document window to the front of the area (restored when it
    // was minimised) and makes it the active one.
    void VisVindue(CChildFrame* pVindue);

    // The local files of a drag, in order; empty when it carries none.
    static QStringList FilerIDrag(const QMimeData* pData);
    // Opens each file as File Open does: a file open already comes to the
    // front, one that is no Kalvo document gets its message.
    void AabnFiler(const QStringList& arrFiler);

    QAction* Handling(int nId) const;
    QToolBar* Vaerktoejslinje() const { return m_pVaerktoej; }
    // True while the menus of an open document are shown.
    bool ViserDokumentMenu() const { return m_bDokumentMenu; }

    void OpdaterKommandoer();
    void UdfoerKommando(int nId);

    // Where the window opens: the stored rectangle, or centred at five
    // sixths of the screen.
    QRect BeregnPlacering() const;
    // Stores the seven window values when they changed (never while
    // minimised). True when the settings were written.
    bool GemVinduesIndstillinger();

    // F1: the help context of what has the focus now.
    std::uint32_t HjaelpKontekst() const;

    // The print preview of a view's document: "&Vis udskrift", the toolbar
    // button, and the forms' buttons through CVisning::VisUdskrift.
    void VisUdskrift(CVisning* pVisning);

    // Another copy asked for this window.
    void KomFrem();

    void VisStatus(const QString& strTekst);
    void OpdaterLaasIndikatorer();

protected:
    void closeEvent(QCloseEvent* pHaendelse) override;
    // Files dropped anywhere on the window open, several at once.
    void dragEnterEvent(QDragEnterEvent* pHaendelse) override;
    void dragMoveEvent(QDragMoveEvent* pHaendelse) override;
    void dropEvent(QDropEvent* pHaendelse) override;
    bool eventFilter(QObject* pObjekt, QEvent* pHaendelse) override;
    // What the window's controls would take for themselves: Ctrl+Z in a
    // field with nothing of its own to undo, a file dropped on a field. True
    // when the window handled it.
    bool FeltHaendelse(QObject* pObjekt, QEvent* pHaendelse);

private:
    void LavHandlinger();
    void LavMenu();
    void LavVaerktoejslinje();
    void LavStatuslinje();
    void Placer();

    void TilfoejSidsteFiler(QMenu* pMenu);
    void OpdaterVinduesListe(QMenu* pMenu);
    bool KommandoTilstand(int nId, CKommandoTilstand& tilstand) const;
    void Udskriv();
    void GemSomPdf();
    // The schedule (bAar false) or the accounting years as CSV or .xlsx.
    void Eksporter(bool bAar);
    void ArrangerIkoner();
    // Ctrl+F6, Ctrl+Shift+F6: the next or the previous document window in
    // the order they were opened, with the focus where it was in it.
    void SkiftVindue(bool bNaeste);
    void StartHjaelpetilstand();
    void SlutHjaelpetilstand();
    std::uint32_t HjaelpKontekstFor(QWidget* pWidget, QPoint pos) const;
    void VindueLukket();

    CVeboApp& m_app;
    QMdiArea* m_pMdi = nullptr;
    QToolBar* m_pVaerktoej = nullptr;
    QLabel* m_pKlar = nullptr;
    QLabel* m_pCaps = nullptr;
    QLabel* m_pNum = nullptr;
    QLabel* m_pScroll = nullptr;
    std::map<int, QAction*> m_handlinger;
    QList<QAction*> m_arrSidste;
    bool m_bDokumentMenu = false;
    bool m_bHjaelpetilstand = false;
};
