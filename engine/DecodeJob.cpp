#include "engine/DecodeJob.h"

#include "core/MainThread.h"

namespace {

// Decodes at once and reports from the event loop.
class TImmediateDecodeJob : public TDecodeJob
{
public:
    ~TImmediateDecodeJob() override { *Alive = false; }
    const std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
};

} // namespace

std::unique_ptr<TDecodeJob> TDecodeJob::Start(TEngineRunPtr run, TTransferListeItem& item,
                                              IDecodeEvents& events, TDone done)
{
    auto job = std::make_unique<TImmediateDecodeJob>();
    TDecodeJobEnd end;
    try {
        end.Outcome = DecodeDownloadedItem(*run, item, events, TSpentCacheFiles::Hand);
    } catch (const std::exception&) {
        end.Failure = std::current_exception();
    }
    PostToMainThread([alive = job->Alive, done = std::move(done), end = std::move(end)] {
        if (*alive)
            done(end);
    });
    return job;
}
