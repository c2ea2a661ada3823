/*
 * Forwards every IRunState call to a TEngineRun, chosen anew on each call by Run(): the attached
 * controller's run state, or the adapter's own Unattached one. Because the choice is made per
 * call, values set before Attach stay in Unattached and are not seen once a controller is
 * attached. Fields are read with load() and set by plain assignment, the same values the engine's
 * threads poll.
 */
#include "shell/EngineRunStateAdapter.h"

#include "engine/LineConnections.h"
#include "engine/RunController.h"

TEngineRun& TEngineRunStateAdapter::Run() const
{
    // Evaluated on every call, so Attach(nullptr) falls back to Unattached from the next call on.
    return Runs != nullptr ? Runs->RunState() : *Unattached;
}

TDownloadState TEngineRunStateAdapter::DownloadState() const
{
    return Run().DownloadState.load();
}

void TEngineRunStateAdapter::SetDownloadState(TDownloadState state)
{
    TEngineRun& run = Run();
    run.DownloadState = state;
    // A run asked to end works its item no further: the item's bar goes.
    if (IsStopState(state))
        run.ItemInProgress = false;
}

TTransferListeItem* TEngineRunStateAdapter::CurrentTransferItem() const
{
    return Run().CurrentTransferItem.load();
}

bool TEngineRunStateAdapter::ItemInProgress() const
{
    return Run().ItemInProgress.load();
}

void TEngineRunStateAdapter::SetItemInProgress(bool value)
{
    Run().ItemInProgress = value;
}

int TEngineRunStateAdapter::RecountActiveLines()
{
    TEngineRun& run = Run();
    // The sum overwrites ActiveLineCount; lines with 3, 2 and 0 threads give 5.
    const int sum = run.SumLineThreadCounts();
    run.ActiveLineCount = sum;
    return sum;
}

void TEngineRunStateAdapter::StopMonitors()
{
    TEngineRun& run = Run();
    run.StopConnectionCheck = true;
    run.StopTimeCalculation = true;
}

void TEngineRunStateAdapter::SetForcedDisconnectRequest(bool value)
{
    Run().ForcedDisconnectRequest = value;
}

bool TEngineRunStateAdapter::ShutdownAfterDownload() const
{
    return Run().ShutdownAfterDownload.load();
}

void TEngineRunStateAdapter::SetShutdownAfterDownload(bool value)
{
    Run().ShutdownAfterDownload = value;
}

void TEngineRunStateAdapter::SetDiskFull(bool value)
{
    Run().DiskFullFlag = value;
}

std::int64_t TEngineRunStateAdapter::TotalDownloadedBytes() const
{
    return Run().TotalDownloadedBytes.load();
}

void TEngineRunStateAdapter::SetTotalDownloadedBytes(std::int64_t value)
{
    Run().TotalDownloadedBytes = value;
}

void TEngineRunStateAdapter::StopEngineThreads()
{
    TEngineRun& run = Run();
    // Unlike SetDownloadState this always uses DownloadStopRequested, and unlike StopMonitors it
    // also stops the line watchdog.
    run.DownloadState = DownloadStopRequested;
    run.ItemInProgress = false;
    run.StopConnectionCheck = true;
    run.StopTimeCalculation = true;
    run.StopLineWatchdog = true;
}

bool TEngineRunStateAdapter::EngineThreadsAlive() const
{
    return Run().ThreadsAlive();
}

void TEngineRunStateAdapter::FreeLineConnections()
{
    FreeAllLineConnections(Run());
}

void TEngineRunStateAdapter::SetLineWorkCount(int line, std::uint32_t count)
{
    Run().StoreLineWorkCount(line, int(count));
}
