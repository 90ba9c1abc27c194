#pragma once
// Runs a function each time a widget loses the keyboard focus, as the
// dialogs' fields reformat and convert their text on leaving them.

#include <QObject>
#include <functional>

class QWidget;

class CFokusTab : public QObject {
public:
    // The watcher is a child of pFelt. A dialog whose handling uses its own
    // members deletes the watcher in its destructor: its fields may lose the
    // focus while the widgets are torn down, after those members are gone.
    static CFokusTab* Ved(QWidget* pFelt, std::function<void()> handling);

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pHaendelse) override;

private:
    CFokusTab(QWidget* pFelt, std::function<void()> handling);
    std::function<void()> m_handling;
};

// Runs a function each time a widget gains the keyboard focus.
class CFokusInd : public QObject {
public:
    // As CFokusTab::Ved.
    static CFokusInd* Ved(QWidget* pFelt, std::function<void()> handling);

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pHaendelse) override;

private:
    CFokusInd(QWidget* pFelt, std::function<void()> handling);
    std::function<void()> m_handling;
};
