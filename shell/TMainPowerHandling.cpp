#include "shell/TMainPowerHandling.h"

#include "core/LogService.h"
#include "core/TTransferListe.h"
#include "engine/DownloadStates.h"
#include "shell/IPowerMonitor.h"
#include "shell/IRunState.h"
#include "shell/TMainTimers.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QToolButton>

namespace {

const QString ResumeText =
    QStringLiteral("Der PC wird aus dem Standby Betrieb gebootet. Der Download wird fortgesetzt !");

} // namespace

TMainPowerHandling::TMainPowerHandling(TfrmMain& window, TMainTimers& timers)
    : QObject(&window), Window(window), Timers(timers)
{
}

void TMainPowerHandling::SetPowerMonitor(IPowerMonitor& monitor)
{
    monitor.Start([this] { PowerSuspendRequested(); }, [this] { PowerResumed(); });
}

void TMainPowerHandling::PowerSuspendRequested()
{
    IRunState& runState = Window.RunState;
    runState.SetDownloadState(DownloadStandbyRequested);
    // Bounded: a line that never ends its worker must not keep the computer awake for good.
    QElapsedTimer waited;
    waited.start();
    while (runState.RecountActiveLines() != 0 && waited.elapsed() < 60000) {
        QThread::msleep(50);
        QCoreApplication::processEvents();
    }
    runState.StopMonitors();
    for (int i = 0; i < StandbyWaitSteps; ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
}

void TMainPowerHandling::PowerResumed()
{
    if (Window.IsDownloadStartEnabled() && Window.TransferListe.HasWaiting()) {
        Timers.StartBeginDownload();
        ShowStatusAndClear(ResumeText);
    }
}
