#pragma once
// The values of a run's DownloadState: running, or one of the three ways it is asked to end.

enum TDownloadState : int {
    DownloadRunning = 0,
    DownloadStopRequested = 1,
    DownloadStandbyRequested = 3,
    DownloadNoLineConnected = 4,
};

inline bool IsStopState(int state)
{
    return state == DownloadStopRequested || state == DownloadStandbyRequested ||
           state == DownloadNoLineConnected;
}
