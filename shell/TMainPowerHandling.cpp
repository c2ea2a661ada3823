#include "shell/TMainPowerHandling.h"

#include "core/LogService.h"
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
    // Bounded: a line that never ends its worker must not keep the computer awake for good.
    QElapsedTimer waited;
    waited.start();
    while (RunState.RecountActiveLines() != 0 && waited.elapsed() < 60000) {
        QThread::msleep(50);
        QCoreApplication::processEvents();
    }
    RunState.StopMonitors();
    for (int i = 0; i < StandbyWaitSteps; ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
}

void TMainPowerHandling::PowerResumed()
{
    if (Transfer.IsDownloadStartEnabled() && TransferListe.HasWaiting()) {
        Timers.StartBeginDownload();
        ShowStatusAndClear(ResumeText);
    }
}
