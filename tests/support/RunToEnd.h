#pragma once
// A download or check run of the tests from its start to its end: the run goes on from the
// event loop once started, so the test lets the loop run until the run has ended and every one
// of its threads with it (bounded; a run that does not end fails the wait).
#include "engine/RunController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

enum class TRunKind { Download, Check };

// Starts the run (a download run with mode 0, a check run with mode 1, as the program's
// commands do) and returns once it has ended and its threads with it: true, or false after
// timeoutMs.
inline bool RunToEnd(TRunController& runs, TRunKind kind = TRunKind::Download,
                     int timeoutMs = 120000)
{
    if (kind == TRunKind::Check)
        runs.StartDownloadCheck(1);
    else
        runs.StartDownload(0);
    QElapsedTimer waited;
    waited.start();
    while (runs.IsRunning() || runs.EngineThreadsAlive()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // What a thread posted just before its end is delivered, too.
    QCoreApplication::processEvents();
    return true;
}
