#pragma once
// The program icon and the toolbar pictures, drawn rather than loaded so
// they stay sharp at any scale.

#include <QIcon>

QIcon ProgramIkon();
// The toolbar picture of a command (new, open, save, print, preview).
QIcon VaerktoejsIkon(int nKommando);
