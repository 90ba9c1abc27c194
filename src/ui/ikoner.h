#pragma once
// The program icon and the toolbar pictures. The toolbar pictures are drawn
// rather than loaded so they stay sharp at any scale.

#include <QIcon>

// The same picture as the desktop's menu entry (res/linux/kalvo.svg), at
// every size the icon theme gets.
QIcon ProgramIkon();
// The toolbar picture of a command (new, open, save, print, preview).
QIcon VaerktoejsIkon(int nKommando);
