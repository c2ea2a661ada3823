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

void TEngineWake::WakeEngineWaits()
{
    {
        std::lock_guard<std::mutex> lock(WakeMutex);
        ++WakeCount;
    }
    WakeSignal.notify_all();
    // One queued wake at a time is enough: the loop it ends looks at everything again.
    if (Main->Waiting.load() && !Main->WakePosted.exchange(true)) {
        PostToMainThread([main = Main] {
            main->WakePosted = false;
            if (main->Loop != nullptr)
                main->Loop->quit();
        });
    }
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

bool TEngineWake::WaitWithEngineEvents(int ms, const std::function<bool()>& done)
{
    if (QCoreApplication::instance() == nullptr || !IsMainThread())
        return WaitForEngineChange(done, ms);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A wait inside a wait (handlers re-enter during event processing) gives the outer one
    // back its place afterwards.
    QEventLoop* outer = Main->Loop;
    const bool outerWaiting = Main->Waiting.load();
    Main->Loop = &loop;
    Main->Waiting = true;
    // Looked at only now: a change from here on posts its wake.
    if (!done()) {
        timer.start(ms > 0 ? ms : 0);
        loop.exec();
    }
    Main->Loop = outer;
    Main->Waiting = outerWaiting;
    return done();
}
