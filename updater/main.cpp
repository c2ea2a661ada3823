// The Updater: one window that brings the installation beside it up to date.
#include "core/ProgramLocale.h"
#include "core/ProgramPaths.h"
#include "platform/SessionBus.h"
#include "updater/TfrmMain.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    // Before anything can reach for D-Bus: without a session bus none is started for us.
    KeepToExistingSessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvantigrade Updater"));
    // Texts, numbers and dates are the program's whatever locale the desktop started it in: the
    // files it stores read them back.
    UseProgramLocale();
    const auto qtTexts = InstallGermanQtTexts();
    Updater::TfrmMain window(QApplication::arguments().mid(1), ProgramFolder());
    window.show();
    return app.exec();
}
