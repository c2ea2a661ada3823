/*
 * Implements IRunState with atomic fields, so a read from another thread always gets a whole
 * value. The engine operations are reduced to flag changes: StopEngineThreads requests the stop,
 * clears InProgress and marks the monitors stopped. EngineThreadsAlive is always false, and
 * FreeLineConnections does nothing.
 */
#pragma once
// The run state the main window keeps while no engine is connected: plain values that only the
// window's own handlers change.
#include "shell/IRunState.h"

#include <array>
#include <atomic>

class TLocalRunState : public IRunState
{
public:
    TDownloadState DownloadState() const override { return State.load(); }
    // A run asked to end works its item no further: the item's bar goes.
    void SetDownloadState(TDownloadState state) override
    {
        State = state;
        if (IsStopState(state))
            InProgress = false;
    }
    TTransferListeItem* CurrentTransferItem() const override { return Current.load(); }
    void SetCurrentTransferItem(TTransferListeItem* item) { Current = item; }
    bool ItemInProgress() const override { return InProgress.load(); }
    void SetItemInProgress(bool value) override { InProgress = value; }
    int RecountActiveLines() override;
    void StopMonitors() override { MonitorsStopped = true; }
    void SetForcedDisconnectRequest(bool value) override { ForcedDisconnect = value; }
    bool ShutdownAfterDownload() const override { return Shutdown.load(); }
    void SetShutdownAfterDownload(bool value) override { Shutdown = value; }
    void SetDiskFull(bool value) override { DiskFull = value; }
    std::int64_t TotalDownloadedBytes() const override { return TotalBytes.load(); }
    void SetTotalDownloadedBytes(std::int64_t value) override { TotalBytes = value; }
    void StopEngineThreads() override
    {
        State = DownloadStopRequested;
        InProgress = false;
        MonitorsStopped = true;
    }
    bool EngineThreadsAlive() const override { return false; }
    void FreeLineConnections() override {}
    void SetLineWorkCount(int line, std::uint32_t count) override;

    // A fresh state reads as running.
    std::atomic<TDownloadState> State{DownloadRunning};
    std::atomic<TTransferListeItem*> Current{nullptr};
    std::atomic<bool> InProgress{false};
    std::atomic<bool> MonitorsStopped{false};
    std::atomic<bool> ForcedDisconnect{false};
    std::atomic<bool> Shutdown{false};
    std::atomic<bool> DiskFull{false};
    std::atomic<std::int64_t> TotalBytes{0};
    // 21 entries, so line numbers 1 to 20 index directly; the shown methods never use entry 0.
    // RecountActiveLines only reads LineThreadCounts and never writes it.
    std::array<std::atomic<int>, 21> LineThreadCounts{};
    std::array<std::atomic<std::uint32_t>, 21> LineWorkCounts{};
};
