#pragma once
// Builds a dialog from its template: every control at its place, converted
// from dialog units with the base units of the dialog's font, so the layout
// keeps its proportions whatever font the desktop uses. Each control carries
// its id as object name; buttons 1 and 2 accept and reject.

#include <QDialog>
#include <QSize>
#include <QString>

#include "res/skabelon.h"

// Horizontal: average character width; vertical: character height.
QSize DialogGrundenheder(const QFont& skrift);

void ByggDialog(QDialog& dlg, const SDialogSkabelon& skabelon);

template <class T>
T* KontrolMedId(const QWidget& dlg, int nId)
{
    return dlg.findChild<T*>(QString::number(nId));
}
