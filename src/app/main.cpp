// Kalvo: a calculator for Danish loans and leases.

#include <QApplication>

#include "ui/ikoner.h"
#include "app/dansk.h"
#include "app/veboapp.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Mavro"));
    QApplication::setApplicationName(QStringLiteral("Kalvo"));
    QApplication::setWindowIcon(ProgramIkon());
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.mavro.Kalvo"));

    // Qt's own dialogs (files, fonts, printing) speak Danish too.
    TalDansk(app);

    // Every argument Qt did not take for itself names a file to open.
    CVeboApp kalvo;
    if (!kalvo.Start(QApplication::arguments().mid(1))) return 0;
    return app.exec();
}
