#include "engine/EngineWake.h"

#include "core/MainThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

std::mutex WakeMutex;
std::condition_variable WakeSignal;
uint64_t WakeCount = 0; // guarded by WakeMutex

// The main thread's running wait (main thread only), and whether a wake for it is on its way.
QEventLoop* MainWait = nullptr;
std::atomic<bool> MainWaiting{false};
std::atomic<bool> MainWakePosted{false};

} // namespace

void WakeEngineWaits()
{
    {
        std::lock_guard<std::mutex> lock(WakeMutex);
        ++WakeCount;
    }
    WakeSignal.notify_all();
    // One queued wake at a time is enough: the loop it ends looks at everything again.
    if (MainWaiting.load() && !MainWakePosted.exchange(true)) {
        PostToMainThread([] {
            MainWakePosted = false;
            if (MainWait != nullptr)
                MainWait->quit();
        });
    }
}

bool WaitForEngineChange(const std::function<bool()>& done, int maxMs)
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

bool WaitWithEngineEvents(int ms, const std::function<bool()>& done)
{
    if (QCoreApplication::instance() == nullptr || !IsMainThread())
        return WaitForEngineChange(done, ms);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A wait inside a wait (handlers re-enter during event processing) gives the outer one
    // back its place afterwards.
    QEventLoop* outer = MainWait;
    const bool outerWaiting = MainWaiting.load();
    MainWait = &loop;
    MainWaiting = true;
    // Looked at only now: a change from here on posts its wake.
    if (!done()) {
        timer.start(ms > 0 ? ms : 0);
        loop.exec();
    }
    MainWait = outer;
    MainWaiting = outerWaiting;
    return done();
}
