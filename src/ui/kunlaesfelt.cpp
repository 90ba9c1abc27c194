/*
 * Makes a QLineEdit read-only yet focusable, and gives screen readers an accessibility interface
 * that says so. GoerKunLaesbar marks the edit with a dynamic property. On its first call it
 * installs a factory that answers with CKunLaesTilgang for marked edits only. That interface then
 * serves the edit's text and selection through QAccessibleTextInterface.
 */
#include "ui/kunlaesfelt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

constexpr char KUN_LAES[] = "kalvoKunLaes";

// The edit as the accessibility interfaces see it: its label's name, its
// text as value and as text to walk through, read-only and not editable.
class CKunLaesTilgang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CKunLaesTilgang(QLineEdit* p) : QAccessibleWidget(p, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // With two bases, static_cast is needed to get the address of the text-interface part, not
        // of the object's first base.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        // The value is read live from the edit on each call.
        if (t == QAccessible::Value) return Felt()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface, over the edit's text.
    void selection(int n, int* pStart, int* pSlut) const override
    {
        *pStart = *pSlut = 0;
        // Only selection 0 exists. Its end is its start plus the selected length, and with nothing
        // selected the range is 0 to 0.
        if (n == 0 && Felt()->hasSelectedText()) {
            *pStart = Felt()->selectionStart();
            *pSlut = *pStart + static_cast<int>(Felt()->selectedText().size());
        }
    }
    int selectionCount() const override { return Felt()->hasSelectedText() ? 1 : 0; }
    void addSelection(int nStart, int nSlut) override { setSelection(0, nStart, nSlut); }
    void removeSelection(int) override { Felt()->deselect(); }
    // The interface gives a start and an end, while the edit wants a start and a length, so
    // setSelection(0, 3, 7) selects 4 characters from position 3.
    void setSelection(int, int nStart, int nSlut) override { Felt()->setSelection(nStart, nSlut - nStart); }
    int cursorPosition() const override { return Felt()->cursorPosition(); }
    void setCursorPosition(int n) override { Felt()->setCursorPosition(n); }
    QString text(int nStart, int nSlut) const override { return Felt()->text().mid(nStart, nSlut - nStart); }
    int characterCount() const override { return static_cast<int>(Felt()->text().size()); }
    // No geometry is offered: each character has an empty rectangle, every point maps to −1, and
    // scrolling does nothing.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // There are no text attributes, so the range reported is empty at n.
    QString attributes(int n, int* pStart, int* pSlut) const override
    {
        *pStart = *pSlut = n;
        return {};
    }

private:
    QLineEdit* Felt() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* KunLaesFabrik(const QString&, QObject* pObjekt)
{
    auto* p = qobject_cast<QLineEdit*>(pObjekt);
    // Returning nullptr leaves unmarked objects to other factories or to Qt's own interfaces.
    if (p && p->property(KUN_LAES).toBool()) return new CKunLaesTilgang(p);
    return nullptr;
}

} // namespace

void GoerKunLaesbar(QLineEdit* pFelt)
{
    // The static's initialiser runs once, so the factory is installed only on the first call.
    static const bool bInstalleret = [] {
        QAccessible::installFactory(KunLaesFabrik);
        return true;
    }();
    (void)bInstalleret;
    // The edit is kept enabled, because a disabled widget takes no focus and so could not be read,
    // selected or copied.
    pFelt->setEnabled(true);
    pFelt->setReadOnly(true);
    pFelt->setProperty(KUN_LAES, true);
    // An existing tab policy is kept; otherwise StrongFocus lets both Tab and a click reach the
    // edit.
    if (!(pFelt->focusPolicy() & Qt::TabFocus)) pFelt->setFocusPolicy(Qt::StrongFocus);
    // An interface made for the edit before (an event while it was built)
    // stays cached: it goes, and the next one asked for is this kind.
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(pFelt);
    if (p && !dynamic_cast<CKunLaesTilgang*>(p)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(p));
}
