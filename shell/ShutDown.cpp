#include "shell/ShutDown.h"

#include "core/ApplicationTitle.h"
#include "core/FolderCleanup.h"
#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "features/ui/MessageBoxes.h"
#include "shell/ControlStates.h"
#include "shell/IMainWindowFrame.h"
#include "shell/IRunState.h"
#include "shell/TMainTimers.h"
#include "shell/TMainWindowHooks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <thread>

namespace {

// Waits until done() holds or waitMs have passed. The event loop does not run meanwhile: no
// handler (a start button, a timer) may begin anything in a window that is closing. No engine
// thread waits for the main thread; what they queue for it (their last log lines) is run here.
template <typename F> bool WaitForEngine(F done, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        DrainMainThreadQueue();
        if (waited.elapsed() >= waitMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

TShutDown::TShutDown(IMainWindowFrame& window, TMainWindowHooks& hooks, IRunState& runState,
                     TTransferListe& transferListe, TMainTimers& timers, TShutDownTiming timing)
    : Window(window), WindowWidget(window.Widget()), Hooks(hooks), RunState(runState),
      TransferListe(transferListe), Timers(timers), Timing(timing)
{
    WindowWidget.installEventFilter(this);
}

TShutDown::~TShutDown()
{
    WindowWidget.removeEventFilter(this);
}

bool TShutDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &WindowWidget || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    // One close query at a time: a close request that arrives while the questions are open or
    // the lines are being stopped (the window manager's, the session's, a quit) waits for that
    // query's answer, and once the program has decided to end, a further one closes without
    // asking again. After "Nein" the next request asks anew.
    switch (CloseState) {
    case TCloseState::Asking:
        event->ignore();
        return true;
    case TCloseState::Closing:
        return QObject::eventFilter(watched, event);
    case TCloseState::Open:
        break;
    }
    CloseState = TCloseState::Asking;
    bool closes = false;
    try {
        closes = FormCloseQuery();
    } catch (...) {
        CloseState = TCloseState::Open;
        throw;
    }
    CloseState = closes ? TCloseState::Closing : TCloseState::Open;
    if (!closes) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TShutDown::FormCloseQuery()
{
    // A maximised or minimised window keeps the bounds it returns to.
    const QRect bounds = Window.RestorableBounds();
    if (bounds.isValid()) {
        Settings.FormLeft = bounds.x();
        Settings.FormTop = bounds.y();
        Settings.FormWidth = bounds.width();
        Settings.FormHeight = bounds.height();
    }
    StorePageTabs(Window);
    CallHook(Hooks.SaveAutomaticTransferList);
    CallHook(Hooks.SaveSettings);

    // Without the questions the engine is still stopped: no thread may outlive the window.
    if (RunState.ShutdownAfterDownload() || Settings.Disclaimer != QLatin1String("yes")) {
        CallHook(Hooks.CancelIndexSearch);
        CallHook(Hooks.EndRunForClose);
        Timers.SetDiskSpaceWatchActive(false);
        StopEngineThreads(RunState, Timing.EngineWaitMs);
        return true;
    }

    // The run's steps wait for the answer: its end question or a stop box would come over it.
    CallHook(Hooks.HoldRunForCloseQuestion, true);
    const bool quits = AskQuestion(&WindowWidget, ApplicationTitle, ReallyQuitQuestion);
    // The run ends before anything of the close can let an event through.
    if (quits)
        CallHook(Hooks.EndRunForClose);
    CallHook(Hooks.HoldRunForCloseQuestion, false);
    if (!quits)
        return false;
    // A search that waits for the database (a held table, a dead server) would keep the
    // program up for its whole query time-out.
    CallHook(Hooks.CancelIndexSearch);

    ShowStatus(StoppingDownloadsText);
    // The wait below lets no event through: the text is painted now.
    WindowWidget.repaint();
    RunState.SetDownloadState(DownloadStopRequested);
    WaitForEngine(
        [this] {
            RunState.SetDownloadState(DownloadStopRequested);
            return RunState.RecountActiveLines() == 0;
        },
        Timing.LineWaitMs);

    if (TransferListe.Count() > 0 &&
        AskQuestion(&WindowWidget, ApplicationTitle, SaveOrderQuestion))
        CallHook(Hooks.SaveTransferListAs);

    Timers.SetDiskSpaceWatchActive(false);
    StopEngineThreads(RunState, Timing.EngineWaitMs);
    RunState.SetTotalDownloadedBytes(0);

    // Only the regular files directly in the cache folder, and never when the folder is the
    // download folder, holds it or lies in it, or is the home folder or the root.
    DeleteFilesOfFolder(Settings.Cache, Settings.Download);
    ShowStatus(QString());
    return true;
}

bool TShutDown::StopEngineThreads(IRunState& runState, int waitMs)
{
    runState.StopEngineThreads();
    const bool ended =
        WaitForEngine([&runState] { return !runState.EngineThreadsAlive(); }, waitMs);
    // The last lines the threads queued reach the logs before they close.
    DrainMainThreadQueue();
    return ended;
}

void TShutDown::Finalize()
{
    if (StopEngineThreads(RunState, Timing.EngineWaitMs))
        RunState.FreeLineConnections();
}
