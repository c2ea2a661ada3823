#include "engine/EngineWake.h"

#include "core/MainThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

void TEngineWake::WakeEngineWaits()
{
    {
        std::lock_guard<std::mutex> lock(WakeMutex);
        ++WakeCount;
    }
    WakeSignal.notify_all();
    // One posted wake at a time is enough: the reaction looks at everything again.
    if (Main->Set.load() && !Main->WakePosted.exchange(true)) {
        PostToMainThread([main = Main] {
            main->WakePosted = false;
            if (main->React) {
                // A copy: the reaction may set another one, or none.
                const std::function<void()> react = main->React;
                react();
            }
        });
    }
}

void TEngineWake::SetMainThreadReaction(std::function<void()> react)
{
    Main->React = std::move(react);
    Main->Set = bool(Main->React);
}

bool TEngineWake::WaitForEngineChange(const std::function<bool()>& done, int maxMs)
{
    uint64_t seen = 0;
    {
        std::lock_guard<std::mutex> lock(WakeMutex);
        seen = WakeCount;
    }
    // Looked at outside the lock: a change from here on has moved the count.
    if (done())
        return true;
    {
        std::unique_lock<std::mutex> lock(WakeMutex);
        WakeSignal.wait_for(lock, std::chrono::milliseconds(maxMs > 0 ? maxMs : 0),
                            [&] { return WakeCount != seen; });
    }
    return done();
}
