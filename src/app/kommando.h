#pragma once
// A command as the menus, the toolbar and the preview's bar carry it: its id
// on the action, and its prompt and tooltip from the string table.

#include <QString>
#include <utility>

class QAction;

// The command id pHandling carries; 0 for none (or no action).
int KommandoId(const QAction* pHandling);
void SaetKommandoId(QAction* pHandling, int nId);

// The status-bar prompt and the tooltip of command nId (the string table's
// text before and after its line break); empty when it has none.
std::pair<QString, QString> KommandoStreng(int nId);
