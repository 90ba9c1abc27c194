/*
 * Two small event filters, each created as a child of the widget it watches, so the widget deletes
 * it when it goes. CFokusTab runs its function on focus-out, except when a popup takes the focus;
 * CFokusInd runs its function on focus-in. Both pass every event on.
 */
#include "views/fokustab.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

CFokusTab::CFokusTab(QWidget* pFelt, std::function<void()> handling)
    : QObject(pFelt), m_handling(std::move(handling))
{
    // The filter watches the widget's own events; the parent set above ties its lifetime to that
    // widget.
    pFelt->installEventFilter(this);
}

CFokusTab* CFokusTab::Ved(QWidget* pFelt, std::function<void()> handling)
{
    return new CFokusTab(pFelt, std::move(handling));
}

bool CFokusTab::eventFilter(QObject* pObjekt, QEvent* pHaendelse)
{
    // A context menu takes the focus only for a moment; the field is still
    // being edited.
    if (pHaendelse->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(pHaendelse)->reason() != Qt::PopupFocusReason)
        m_handling();
    // The base filter returns false, so the widget still receives the focus event itself.
    return QObject::eventFilter(pObjekt, pHaendelse);
}

CFokusInd::CFokusInd(QWidget* pFelt, std::function<void()> handling)
    : QObject(pFelt), m_handling(std::move(handling))
{
    pFelt->installEventFilter(this);
}

CFokusInd* CFokusInd::Ved(QWidget* pFelt, std::function<void()> handling)
{
    return new CFokusInd(pFelt, std::move(handling));
}

bool CFokusInd::eventFilter(QObject* pObjekt, QEvent* pHaendelse)
{
    // Runs on every focus-in, including a return from a popup.
    if (pHaendelse->type() == QEvent::FocusIn) m_handling();
    return QObject::eventFilter(pObjekt, pHaendelse);
}
