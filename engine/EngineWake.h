#pragma once
// Waits of the engine that wake the moment what they wait for may have changed: a line's
// reconnect job ended, a worker ended (its line is free), the dispatcher ended, the watchdog
// reported its round or ended. Whoever changes such a value calls WakeEngineWaits afterwards;
// a waiter looks again at once instead of at the end of its step. The step stays the longest
// time between two looks, so a change that nobody announces is still seen.
//
// One wake serves every run of a controller: a new run wakes the waits of the threads of the
// runs before it, and the controller's own waits span runs. The main thread never waits: the
// run controller's reaction is posted to it instead, and the run takes its next step there.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class TEngineWake
{
public:
    TEngineWake() = default;
    TEngineWake(const TEngineWake&) = delete;
    TEngineWake& operator=(const TEngineWake&) = delete;

    // Wakes every waiting thread, and posts the main thread's reaction (if one is set).
    void WakeEngineWaits();

    // A thread's wait: returns when done() holds, a wake came, or maxMs passed; gives done().
    bool WaitForEngineChange(const std::function<bool()>& done, int maxMs);

    // Main thread: what runs on the main thread, from the event loop, after a wake (empty: no
    // reaction). Wakes that come before it has run are one reaction: it looks at everything
    // again.
    void SetMainThreadReaction(std::function<void()> react);

private:
    std::mutex WakeMutex;
    std::condition_variable WakeSignal;
    uint64_t WakeCount = 0; // guarded by WakeMutex

    // The main thread's reaction (main thread only), whether there is one, and whether a wake
    // for it is on its way. Shared with the posted wake, which may arrive after this object has
    // gone.
    struct TMainReaction {
        std::function<void()> React;
        std::atomic<bool> Set{false};
        std::atomic<bool> WakePosted{false};
    };
    const std::shared_ptr<TMainReaction> Main = std::make_shared<TMainReaction>();
};
