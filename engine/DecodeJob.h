#pragma once
// The decode of one downloaded item as a step of the run: the run starts it on the main thread
// and goes back to the event loop; the job reports its end exactly once, on the main thread,
// after Start has returned. Until then the item's status, progress and row are the job's, and
// the item and the events must outlive the job. A job destroyed before its end never reports.
#include "engine/DecodeStep.h"
#include "engine/EngineRun.h"

#include <exception>
#include <functional>
#include <memory>

class IDecodeEvents;
class TTransferListeItem;

struct TDecodeJobEnd {
    // What DecodeDownloadedItem returned (the spent cache files handed to the run).
    TDecodeOutcome Outcome;
    // What DecodeDownloadedItem threw instead, for the run to report and judge (a
    // TJoinNotWritten among them); Outcome is empty then.
    std::exception_ptr Failure;
};

class TDecodeJob
{
public:
    using TDone = std::function<void(const TDecodeJobEnd&)>;

    virtual ~TDecodeJob() = default;
    TDecodeJob(const TDecodeJob&) = delete;
    TDecodeJob& operator=(const TDecodeJob&) = delete;

    static std::unique_ptr<TDecodeJob> Start(TEngineRunPtr run, TTransferListeItem& item,
                                             IDecodeEvents& events, TDone done);

protected:
    TDecodeJob() = default;
};
