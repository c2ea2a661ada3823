#pragma once
// Waits of the engine that wake the moment what they wait for may have changed: a line's
// reconnect job ended, a worker ended (its line is free), the dispatcher ended, the watchdog
// reported its round or ended. Whoever changes such a value calls WakeEngineWaits afterwards;
// a waiter looks again at once instead of at the end of its step. The step stays the longest
// time between two looks, so a change that nobody announces is still seen.
//
// One wake serves every run of a controller: a new run wakes the waits of the threads of the
// runs before it, and the controller's own waits span runs.
#include <QEventLoop>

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

    // Wakes every waiting thread, and the main thread's wait in WaitWithEngineEvents.
    void WakeEngineWaits();

    // A thread's wait: returns when done() holds, a wake came, or maxMs passed; gives done().
    bool WaitForEngineChange(const std::function<bool()>& done, int maxMs);

    // The main thread's wait: runs the event loop until done() holds, a wake came, or ms passed;
    // gives done(). Without an application object it waits as a thread does.
    bool WaitWithEngineEvents(int ms, const std::function<bool()>& done);

private:
    std::mutex WakeMutex;
    std::condition_variable WakeSignal;
    uint64_t WakeCount = 0; // guarded by WakeMutex

    // The main thread's running wait (main thread only), and whether a wake for it is on its way.
    // Shared with the queued wake, which may arrive after this object has gone.
    struct TMainWait {
        QEventLoop* Loop = nullptr;
        std::atomic<bool> Waiting{false};
        std::atomic<bool> WakePosted{false};
    };
    const std::shared_ptr<TMainWait> Main = std::make_shared<TMainWait>();
};
