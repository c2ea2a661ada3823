#pragma once
// Every thread of the engine (dispatchers, article workers, line jobs, run monitors) starts
// through the engine's services (TEngineServices::StartEngineThread) as a detached thread. The
// system may refuse a new thread (std::system_error); each caller then takes the path its job
// takes when it fails, so that no "still running" count stays raised for a thread that never
// ran. Tests replace the factory to make a creation fail.
#include <QString>

#include <functional>

// Makes and starts the thread that runs body; throws when it cannot. kind names the job:
// "TDispatcherDownload", "TDownloadThread", the mode of a line job, "TDownloadPruef",
// "TBeginZeitRechnung".
using TEngineThreadFactory = std::function<void(const QString& kind, std::function<void()> body)>;
