#pragma once
// The main window's view of the download engine's program-wide run state (engine/EngineState.h):
// the window's handlers read and set the very values the engine's threads poll.
#include "shell/IRunState.h"

class TEngineRunStateAdapter : public IRunState
{
public:
    TDownloadState DownloadState() const override;
    void SetDownloadState(TDownloadState state) override;
    TTransferListeItem* CurrentTransferItem() const override;
    bool ItemInProgress() const override;
    void SetItemInProgress(bool value) override;
    // ActiveLineCount := the sum of the line thread counts.
    int RecountActiveLines() override;
    // The connection-loss and speed monitors end at their next poll.
    void StopMonitors() override;
    void SetForcedDisconnectRequest(int value) override;
    void SetShutdownAfterDownload(bool value) override;
    void SetLineWorkCount(int line, std::uint32_t count) override;
};
