#pragma once
// A figure the program shows and a person reads but does not type: a
// read-only edit that takes the focus, so that it can be read, selected and
// copied, and that a screen reader is told is read-only: an edit that says
// it is editable would invite typing that goes nowhere.

class QLineEdit;

void GoerKunLaesbar(QLineEdit* pFelt);
