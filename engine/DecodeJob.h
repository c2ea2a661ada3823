#pragma once
// The decode of one downloaded item as a step of the run: the run starts it on the main thread
// and goes back to the event loop; the job reports its end exactly once, on the main thread,
// from the event loop, after Start has returned. The decode runs on an engine thread of its own
// ("TDecodeJob"); what it does to the item (status, progress, row), the logs and the list's save
// reaches the main thread through the workers' queue in the order it happened, and the end comes
// after all of it. Until then the item's status, progress and row are the job's, and the item and
// the events must outlive the job. A job destroyed before its end (main thread) stops the
// decode, waits a bounded time for its thread, and never reports; nothing the decode queued
// reaches the item or the events after that.
#include "engine/DecodeStep.h"
#include "engine/EngineRun.h"

#include <exception>
#include <functional>
#include <memory>

class IDecodeEvents;
class TTransferListeItem;

struct TDecodeJobEnd {
    // What the decode returned (the spent cache files handed to the run).
    TDecodeOutcome Outcome;
    // What the decode threw instead, for the run to report and judge (a TJoinNotWritten among
    // them); Outcome is empty then.
    std::exception_ptr Failure;
};

class TDecodeJob
{
public:
    using TDone = std::function<void(const TDecodeJobEnd&)>;

    virtual ~TDecodeJob() = default;
    TDecodeJob(const TDecodeJob&) = delete;
    TDecodeJob& operator=(const TDecodeJob&) = delete;

    // Main thread. The item's name, segments and folders are read here; the download folder is
    // the run's as last renewed.
    static std::unique_ptr<TDecodeJob> Start(TEngineRunPtr run, TTransferListeItem& item,
                                             IDecodeEvents& events, TDone done);

protected:
    TDecodeJob() = default;
};
