#include "engine/DecodeJob.h"

#include "core/MainThread.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>

namespace {

// How long a job destroyed in the middle waits for its thread. The decoders look at the stop
// before each input and every few blocks, so the wait is short unless the disk hangs; a thread
// that outlasts it touches nothing but its own copies and the files.
constexpr std::chrono::seconds StopWait{10};

// What the job shares with its thread and with the effects the thread queued.
struct TDecodeJobState {
    // Set by the job's destruction: the decode ends at its next look.
    std::atomic<bool> Stop{false};
    // Cleared on the main thread by the job's destruction: queued effects may reach the item
    // and the events, and the end may be reported, only while it is set.
    std::atomic<bool> Alive{true};
    std::mutex Mutex;
    std::condition_variable Ended;
    bool Finished = false; // guarded by Mutex: the thread is done with everything of the job
};

class TThreadDecodeJob : public TDecodeJob
{
public:
    explicit TThreadDecodeJob(TDone done) : Done(std::move(done)) {}
    ~TThreadDecodeJob() override
    {
        State->Alive = false;
        State->Stop = true;
        std::unique_lock<std::mutex> lock(State->Mutex);
        State->Ended.wait_for(lock, StopWait, [this] { return State->Finished; });
    }

    // Main thread, once.
    void Report(const TDecodeJobEnd& end)
    {
        // The run may destroy the job inside done.
        const TDone done = std::move(Done);
        Done = nullptr;
        if (done)
            done(end);
    }

    const std::shared_ptr<TDecodeJobState> State = std::make_shared<TDecodeJobState>();

private:
    TDone Done;
};

} // namespace

std::unique_ptr<TDecodeJob> TDecodeJob::Start(TEngineRunPtr run, TTransferListeItem& item,
                                              IDecodeEvents& events, TDone done)
{
    auto job = std::make_unique<TThreadDecodeJob>(std::move(done));
    std::shared_ptr<TDecodeJobState> state = job->State;
    auto body = [state, job = job.get(), folders = DecodeFoldersOf(*run),
                 data = DecodeItemDataOf(item), item = &item, events = &events] {
        const TDecodePost post = [&state](std::function<void()> effect) {
            QueueToMainThread([state, effect = std::move(effect)] {
                if (state->Alive)
                    effect();
            });
        };
        TDecodeJobEnd end;
        try {
            end.Outcome = DecodeItemData(folders, data, *item, *events, post, state->Stop);
        } catch (...) {
            end.Failure = std::current_exception();
        }
        // Behind every effect of the decode; and reported from the event loop rather than from
        // whichever routine of the main thread let the queue run, since the run goes on from
        // there.
        QueueToMainThread([state, job, end = std::move(end)] {
            if (state->Alive)
                PostToMainThread([state, job, end] {
                    if (state->Alive)
                        job->Report(end);
                });
        });
        {
            std::lock_guard<std::mutex> guard(state->Mutex);
            state->Finished = true;
        }
        state->Ended.notify_all();
    };
    try {
        run->Services->StartEngineThread(QStringLiteral("TDecodeJob"), body);
    } catch (const std::system_error&) {
        // No thread to be had: the decode runs here, as it did before it had one; its effects
        // and its end still come as they would from the thread.
        body();
    }
    return job;
}
