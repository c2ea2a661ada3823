#include "shell/TMainPowerHandling.h"

#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/TTransferListe.h"
#include "engine/DownloadStates.h"
#include "shell/IPowerMonitor.h"
#include "shell/IRunState.h"
#include "shell/TMainTimers.h"
#include "shell/TTransferTab.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace {

const QString ResumeText =
    QStringLiteral("Der PC wird aus dem Standby Betrieb gebootet. Der Download wird fortgesetzt !");

} // namespace

TMainPowerHandling::TMainPowerHandling(QObject* parent, IRunState& runState,
                                       TTransferListe& transferListe, const TTransferTab& transfer,
                                       TMainTimers& timers)
    : QObject(parent), RunState(runState), TransferListe(transferListe), Transfer(transfer),
      Timers(timers)
{
}

void TMainPowerHandling::SetPowerMonitor(IPowerMonitor& monitor)
{
    monitor.Start([this] { PowerSuspendRequested(); }, [this] { PowerResumed(); });
}

void TMainPowerHandling::PowerSuspendRequested()
{
    RunState.SetDownloadState(DownloadStandbyRequested);
    // The event loop does not run while the standby waits: no handler may begin anything the
    // sleep would cut off. The run takes its end here, and what the workers queued is written.
    const auto runSteps = [this] {
        DrainMainThreadQueue();
        if (TakeRunSteps)
            TakeRunSteps();
    };
    // Bounded: a line that never ends its worker must not keep the computer awake for good.
    QElapsedTimer waited;
    waited.start();
    while (RunState.RecountActiveLines() != 0 && waited.elapsed() < 60000) {
        QThread::msleep(50);
        runSteps();
    }
    RunState.StopMonitors();
    for (int i = 0; i < StandbyWaitSteps; ++i) {
        QThread::msleep(10);
        runSteps();
    }
    // What the run's end shows is on the screen before the computer sleeps.
    if (auto* window = qobject_cast<QWidget*>(parent()))
        window->repaint();
}

void TMainPowerHandling::PowerResumed()
{
    if (Transfer.IsDownloadStartEnabled() && TransferListe.HasWaiting()) {
        Timers.StartBeginDownload();
        ShowStatusAndClear(ResumeText);
    }
}
