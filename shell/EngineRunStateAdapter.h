#pragma once
// The main window's view of the download engine's run state: the state of the run that the
// attached run controller has in progress, or of its last run. The window's handlers read and
// set the very values the run's threads poll. Until a controller is attached (and after it is
// detached), a state of its own stands in, holding the values a run starts from.
#include "engine/EngineRun.h"
#include "shell/IRunState.h"

class TRunController;

class TEngineRunStateAdapter : public IRunState
{
public:
    // Main thread; null detaches.
    void Attach(TRunController* runs) { Runs = runs; }

    TDownloadState DownloadState() const override;
    void SetDownloadState(TDownloadState state) override;
    TTransferListeItem* CurrentTransferItem() const override;
    bool ItemInProgress() const override;
    void SetItemInProgress(bool value) override;
    // ActiveLineCount := the sum of the line thread counts.
    int RecountActiveLines() override;
    // The connection-loss and speed monitors end at their next poll.
    void StopMonitors() override;
    void SetForcedDisconnectRequest(bool value) override;
    bool ShutdownAfterDownload() const override;
    void SetShutdownAfterDownload(bool value) override;
    void SetDiskFull(bool value) override;
    std::int64_t TotalDownloadedBytes() const override;
    void SetTotalDownloadedBytes(std::int64_t value) override;
    void StopEngineThreads() override;
    bool EngineThreadsAlive() const override;
    void FreeLineConnections() override;
    void SetLineWorkCount(int line, std::uint32_t count) override;

private:
    TEngineRun& Run() const;

    TRunController* Runs = nullptr;
    TEngineRunPtr Unattached = std::make_shared<TEngineRun>();
};
