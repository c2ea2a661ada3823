#include "shell/EngineRunStateAdapter.h"

#include "engine/EngineState.h"

TDownloadState TEngineRunStateAdapter::DownloadState() const
{
    // The engine stores nothing but these values.
    return TDownloadState(::DownloadState.load());
}

void TEngineRunStateAdapter::SetDownloadState(TDownloadState state)
{
    ::DownloadState = state;
}

TTransferListeItem* TEngineRunStateAdapter::CurrentTransferItem() const
{
    return ::CurrentTransferItem.load();
}

bool TEngineRunStateAdapter::ItemInProgress() const
{
    return ::ItemInProgress.load();
}

void TEngineRunStateAdapter::SetItemInProgress(bool value)
{
    ::ItemInProgress = value;
}

int TEngineRunStateAdapter::RecountActiveLines()
{
    const int sum = SumLineThreadCounts();
    ActiveLineCount = sum;
    return sum;
}

void TEngineRunStateAdapter::StopMonitors()
{
    StopConnectionCheck = true;
    StopTimeCalculation = true;
}

void TEngineRunStateAdapter::SetForcedDisconnectRequest(int value)
{
    ForcedDisconnectRequest = value;
}

void TEngineRunStateAdapter::SetShutdownAfterDownload(bool value)
{
    ShutdownAfterDownload = value ? 1 : 0;
}

void TEngineRunStateAdapter::SetLineWorkCount(int line, std::uint32_t count)
{
    if (line >= 1 && line <= MaxLines)
        LineWorkCounts[size_t(line)] = int(count);
}
