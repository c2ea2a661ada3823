#pragma once
// What the main window reads and writes of the download engine's run state: the run's state
// value, the item being worked, the per-line counters and the flags the window's handlers set,
// and the stop of the engine's threads when the program closes. The engine's runs implement it
// (TEngineRunStateAdapter); without an engine, TLocalRunState holds the values.
#include "engine/DownloadStates.h"

#include <cstdint>

class TTransferListeItem;

class IRunState
{
public:
    virtual ~IRunState() = default;
    virtual TDownloadState DownloadState() const = 0;
    // A stop state (IsStopState) also ends ItemInProgress.
    virtual void SetDownloadState(TDownloadState state) = 0;
    // The item in its download, check or decoding; nullptr after a run's normal end.
    virtual TTransferListeItem* CurrentTransferItem() const = 0;
    // True from an item's dispatch until its decoding or judgement is done.
    virtual bool ItemInProgress() const = 0;
    virtual void SetItemInProgress(bool value) = 0;
    // Recomputes the number of running article workers as the sum of the line thread counts.
    virtual int RecountActiveLines() = 0;
    // Asks the connection-loss and speed monitors to end.
    virtual void StopMonitors() = 0;
    virtual void SetForcedDisconnectRequest(bool value) = 0;
    // Power off after the download run instead of the open-folder question.
    virtual bool ShutdownAfterDownload() const = 0;
    virtual void SetShutdownAfterDownload(bool value) = 0;
    // The mark of a folder whose free space ran out.
    virtual void SetDiskFull(bool value) = 0;
    // Bytes fetched since the program started.
    virtual std::int64_t TotalDownloadedBytes() const = 0;
    virtual void SetTotalDownloadedBytes(std::int64_t value) = 0;
    // Asks every engine thread to end: the stop state (as SetDownloadState), and the stop flags of
    // the reconnect watchdog and the two monitors.
    virtual void StopEngineThreads() = 0;
    // True while a dispatcher, monitor, line job or article worker still runs.
    virtual bool EngineThreadsAlive() const = 0;
    // Frees the line clients (closing without QUIT).
    virtual void FreeLineConnections() = 0;
    // The current transfer byte count of line 1..20 (low 32 bits), 0 at work begin and end.
    virtual void SetLineWorkCount(int line, std::uint32_t count) = 0;
};
