// Morvantigrade: the program's entry point. One instance per user: a second start hands its
// command line to the running one and ends. Then the splash, the main window's start-up, the
// message loop, the close and the finalisation.
#include "core/InstanceArguments.h"
#include "core/ProgramLocale.h"
#include "core/TTransferListe.h"
#include "platform/ProgramStarter.h"
#include "platform/SessionBus.h"
#include "platform/SingleInstance.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/LogindPowerMonitor.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TMainPowerHandling.h"
#include "shell/TMvApplication.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmSplash.h"
#include "shell/UpdateCheck.h"

#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <memory>

#include <unistd.h>

namespace {

// The splash frees itself when it closes.
void AllowSplashToClose(const QPointer<TfrmSplash>& splash)
{
    try {
        if (splash != nullptr)
            splash->AllowClose(true);
    } catch (...) {
    }
}

int RunProgram(TMvApplication& app, QPointer<TfrmSplash>& splash)
{
    TSingleInstance instance;
    const QStringList arguments = QCoreApplication::arguments();
    if (EndsThisStart(
            instance.CheckSingleInstance(BuildHandedCommandLine(arguments, QDir::currentPath()))))
        return 0;
    // A hand-over that comes before the window has shown waits in InstanceArguments' queue.
    instance.SetHandOverHandler(
        [](const QString& handed) { InstanceArguments.ReceiveHandedCommandLine(handed); });

    if (TfrmSplash::StartFirstInstallation([](const QString& program, const QStringList& args) {
            return ProgramStarter().Start(program, args);
        })) {
        QThread::msleep(2000);
        return 0;
    }
    splash = new TfrmSplash;
    splash->show();
    splash->repaint();
    // Modal wait: the start-up below holds the main thread until the window shows; the splash is
    // mapped and painted before it.
    QCoreApplication::processEvents();

    TTransferListe transferList;
    TEngineRunStateAdapter runState;
    TfrmMain window(transferList, runState);
    TLogindPowerMonitor powerMonitor;
    window.SetPowerMonitor(powerMonitor);
    int result = 0;
    {
        TMainWindowWiring wiring(window);
        TStartUpHooks startUpHooks = DefaultStartUpHooks();
        wiring.FillStartUpHooks(startUpHooks);
        TStartUp startUp(window, wiring, arguments.mid(1), startUpHooks);
        TShutDown shutDown(window, wiring.MainHooks, wiring.RunState, wiring.TransferListe,
                           wiring.Parts.Timers);
        startUp.FormCreate();
        if (!startUp.QuitRequested()) {
            CallHook(window.Hooks.UpdateCheck);
            if (!window.Updates.CloseRequested()) {
                AllowSplashToClose(splash);
                window.show();
                result = app.exec();
            } else {
                // The Updater takes over the files while the program ends; the splash paints.
                QTimer::singleShot(UpdateCheckTiming().CloseWaitMs, &app, &QCoreApplication::quit);
                app.exec();
            }
        }
        AllowSplashToClose(splash);
        shutDown.Finalize();
    }
    instance.ReleaseInstanceWindow();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything can reach for D-Bus: without a session bus none is started for us.
    KeepToExistingSessionBus();
    // The web tabs' engine refuses to start its sandbox for root and ends the whole program
    // without a word; as root (a start from a desktop entry, a container) it runs without one,
    // as the user's own account never does.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web tabs' engine shares its GL contexts with the widgets; this must precede the
    // application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TMvApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kilwo Usenet LTD"));
    QApplication::setApplicationName(QStringLiteral("Kilwo Morvantigrad"));
    // Texts, numbers and dates are the program's whatever locale the desktop started it in: the
    // files it stores read them back.
    UseProgramLocale();
    // No display name: Qt would append it to every window title, and the titles are the
    // windows' captions alone. Message boxes carry ApplicationTitle instead.
    QPointer<TfrmSplash> splash;
    try {
        return RunProgram(app, splash);
    } catch (...) {
        AllowSplashToClose(splash);
        return 1;
    }
}
