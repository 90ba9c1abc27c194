#pragma once
// Qt's own dialogs (files, fonts, printing) in Danish: Qt's Danish
// translations, the few words they lack, and Danish numbers and dates
// where Qt writes them by the default locale.

class QCoreApplication;

void TalDansk(QCoreApplication& app);
