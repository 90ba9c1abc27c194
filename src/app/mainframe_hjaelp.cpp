// The main window's help: F1 opens the topic of what has the focus (a
// highlighted menu item's command, a form's field, the document window or
// the main window); Shift+F1 turns the pointer into a question mark and the
// next click opens the topic of what it clicks; Esc leaves that mode.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "app/childframe.h"
#include "app/kommando.h"
#include "app/mainframe.h"
#include "res/kommandoer.h"
#include "res/strenge.h"
#include "ui/hjaelp.h"

std::uint32_t CMainFrame::HjaelpKontekst() const
{
    if (CChildFrame* pVindue = AktivtVindue()) {
        if (std::uint32_t n = pVindue->Visning()->HjaelpKontekst(QApplication::focusWidget())) return n;
        return HjaelpKontekstRessource(RES_DOKUMENT);
    }
    return HjaelpKontekstRessource(RES_HOVEDVINDUE);
}

std::uint32_t CMainFrame::HjaelpKontekstFor(QWidget* pWidget, QPoint pos) const
{
    if (auto* pMenu = qobject_cast<QMenu*>(pWidget)) {
        if (int nId = KommandoId(pMenu->actionAt(pos))) return HjaelpKontekstKommando(nId);
    }
    if (auto* pKnap = qobject_cast<QToolButton*>(pWidget)) {
        if (int nId = KommandoId(pKnap->defaultAction())) return HjaelpKontekstKommando(nId);
    }
    for (QWidget* p = pWidget; p; p = p->parentWidget()) {
        if (auto* pVisning = qobject_cast<CVisning*>(p)) {
            if (std::uint32_t n = pVisning->HjaelpKontekst(pWidget)) return n;
            return HjaelpKontekstRessource(RES_DOKUMENT);
        }
        if (qobject_cast<CChildFrame*>(p)) return HjaelpKontekstRessource(RES_DOKUMENT);
    }
    return HjaelpKontekstRessource(RES_HOVEDVINDUE);
}

void CMainFrame::StartHjaelpetilstand()
{
    if (m_bHjaelpetilstand) return;
    m_bHjaelpetilstand = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    statusBar()->clearMessage();
    m_pKlar->setText(QString::fromUtf8(STR_KONTEKST_HJAELP));
}

void CMainFrame::SlutHjaelpetilstand()
{
    if (!m_bHjaelpetilstand) return;
    m_bHjaelpetilstand = false;
    QApplication::restoreOverrideCursor();
    m_pKlar->setText(QString::fromUtf8(STR_KLAR));
}

bool CMainFrame::eventFilter(QObject* pObjekt, QEvent* pHaendelse)
{
    if (FeltHaendelse(pObjekt, pHaendelse)) return true;
    const QEvent::Type type = pHaendelse->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        OpdaterLaasIndikatorer();
        auto* pTast = static_cast<QKeyEvent*>(pHaendelse);
        if (type == QEvent::KeyPress && m_bHjaelpetilstand && pTast->key() == Qt::Key_Escape) {
            SlutHjaelpetilstand();
            return true;
        }
        // F1 on a highlighted menu item asks for that command's topic.
        auto* pMenu = qobject_cast<QMenu*>(pObjekt);
        if (type == QEvent::KeyPress && pMenu && pTast->key() == Qt::Key_F1 && pMenu->activeAction()) {
            CHjaelp::Vis(HjaelpKontekstKommando(KommandoId(pMenu->activeAction())));
            return true;
        }
    }
    if (m_bHjaelpetilstand && type == QEvent::MouseButtonPress && pObjekt->isWidgetType()) {
        auto* pWidget = static_cast<QWidget*>(pObjekt);
        // Clicks on the menu bar still open menus, so a menu item can be chosen.
        if (!qobject_cast<QMenuBar*>(pWidget)) {
            auto* pMus = static_cast<QMouseEvent*>(pHaendelse);
            const std::uint32_t nKontekst = HjaelpKontekstFor(pWidget, pMus->position().toPoint());
            SlutHjaelpetilstand();
            if (auto* pMenu = qobject_cast<QMenu*>(pWidget)) pMenu->close();
            CHjaelp::Vis(nKontekst);
            return true;
        }
    }
    if (pObjekt == this && type == QEvent::WindowActivate) OpdaterLaasIndikatorer();
    return QMainWindow::eventFilter(pObjekt, pHaendelse);
}
