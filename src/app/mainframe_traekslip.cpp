// The main window's dropped files (they open, several at once; one already
// open comes to the front) and the undo keys a field keeps to itself.
#include "app/mainframe.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>

#include "app/childframe.h"
#include "app/veboapp.h"

void CMainFrame::VisVindue(CChildFrame* pVindue)
{
    if (pVindue->isMinimized()) pVindue->showNormal();
    m_pMdi->setActiveSubWindow(pVindue);
    pVindue->raise();
    // The keys go to the window shown, to the field that had the focus in
    // it; left in the window before, the next Tab brought that one back.
    QWidget* pFokus = QApplication::focusWidget();
    if (pFokus && pVindue->isAncestorOf(pFokus)) return;
    QWidget* pMaal = pVindue->widget() ? pVindue->widget()->focusWidget() : nullptr;
    if (!pMaal || !pMaal->isVisible() || !pMaal->isEnabled()) {
        pMaal = nullptr;
        for (QWidget* p = pVindue->widget() ? pVindue->widget()->nextInFocusChain() : nullptr;
             p && pVindue->widget()->isAncestorOf(p); p = p->nextInFocusChain()) {
            if ((p->focusPolicy() & Qt::TabFocus) && p->isVisible() && p->isEnabled()) {
                pMaal = p;
                break;
            }
        }
    }
    if (pMaal) pMaal->setFocus(Qt::OtherFocusReason);
}

QStringList CMainFrame::FilerIDrag(const QMimeData* pData)
{
    QStringList arr;
    if (!pData || !pData->hasUrls()) return arr;
    for (const QUrl& url : pData->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) arr << url.toLocalFile();
    return arr;
}

void CMainFrame::AabnFiler(const QStringList& arrFiler)
{
    for (const QString& strFil : arrFiler) m_app.OpenDocumentFile(strFil);
    OpdaterKommandoer();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pHaendelse)
{
    if (FilerIDrag(pHaendelse->mimeData()).isEmpty()) return;
    pHaendelse->setDropAction(Qt::CopyAction);
    pHaendelse->accept();
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* pHaendelse)
{
    if (FilerIDrag(pHaendelse->mimeData()).isEmpty()) return;
    pHaendelse->setDropAction(Qt::CopyAction);
    pHaendelse->accept();
}

void CMainFrame::dropEvent(QDropEvent* pHaendelse)
{
    const QStringList arr = FilerIDrag(pHaendelse->mimeData());
    if (arr.isEmpty()) return;
    pHaendelse->setDropAction(Qt::CopyAction);
    pHaendelse->accept();
    // The drag's source waits until the drop returns: the files open, and
    // their messages show, after it has.
    QMetaObject::invokeMethod(this, [this, arr] {
        activateWindow();
        AabnFiler(arr);
    }, Qt::QueuedConnection);
}

bool CMainFrame::FeltHaendelse(QObject* pObjekt, QEvent* pHaendelse)
{
    const QEvent::Type type = pHaendelse->type();
    if (!pObjekt->isWidgetType() || static_cast<QWidget*>(pObjekt)->window() != this) return false;
    // A field undoes its own typing first; one with nothing of its own to
    // undo or redo leaves the keys to the document's history.
    if (type == QEvent::ShortcutOverride) {
        auto* pTast = static_cast<QKeyEvent*>(pHaendelse);
        const bool bFortryd = pTast->matches(QKeySequence::Undo);
        const bool bGentag =
            pTast->matches(QKeySequence::Redo) || pTast->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
        auto* pFelt = qobject_cast<QLineEdit*>(pObjekt);
        if (pFelt && (bFortryd || bGentag)) return bFortryd ? !pFelt->isUndoAvailable() : !pFelt->isRedoAvailable();
        return false;
    }
    // A field takes dropped text, and would take a dropped file's name as
    // text: files dropped on any control of this window open instead.
    if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) && pObjekt != this) {
        auto* pDrag = static_cast<QDropEvent*>(pHaendelse);
        if (FilerIDrag(pDrag->mimeData()).isEmpty()) return false;
        if (type == QEvent::Drop)
            dropEvent(pDrag);
        else
            dragMoveEvent(static_cast<QDragMoveEvent*>(pDrag));
        return true;
    }
    return false;
}
