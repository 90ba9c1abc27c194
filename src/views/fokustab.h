#pragma once
// Runs a function each time a widget loses the keyboard focus, as the
// dialogs' fields reformat and convert their text on leaving them.

#include <QObject>
#include <functional>

class QWidget;

class CFokusTab : public QObject {
public:
    // The watcher is a child of pFelt and lives as long as it.
    static void Ved(QWidget* pFelt, std::function<void()> handling);

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pHaendelse) override;

private:
    CFokusTab(QWidget* pFelt, std::function<void()> handling);
    std::function<void()> m_handling;
};
