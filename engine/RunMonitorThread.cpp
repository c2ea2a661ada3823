/*
 * Runs a run's monitor on an engine thread while the run's RunningMonitors counts it. Start moves
 * the object into a shared_ptr held by the thread's closure, then clears the stop flag and counts
 * the monitor before calling StartEngineThread. Wait sleeps in StopPollMs slices, so the stop flag
 * or a newer run ends it within one slice.
 */
#include "engine/RunMonitorThread.h"

#include "engine/EngineServices.h"
#include "engine/Timing.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

TRunMonitorThread::TRunMonitorThread(QString kind, TEngineRunPtr run,
                                     std::atomic<bool> TEngineRun::*stopFlag, IRunHost& host)
    : Host(host), Run(std::move(run)), Kind(std::move(kind)), StopFlag((*Run).*stopFlag)
{
}

bool TRunMonitorThread::Current() const
{
    return !Run->Superseded.load();
}

bool TRunMonitorThread::MustEnd() const
{
    return StopFlag.load() || !Current();
}

bool TRunMonitorThread::Wait(int ms) const
{
    // A poll of 0 or less becomes 1 ms; Wait(250) with a 100 ms poll sleeps 100, 100 and 50 ms,
    // then returns true.
    const int slice = std::max(1, Run->Services->CurrentEngineTiming().StopPollMs);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!MustEnd()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, slice)));
    }
    return false;
}

void TRunMonitorThread::Start(std::unique_ptr<TRunMonitorThread> self)
{
    std::shared_ptr<TRunMonitorThread> thread(std::move(self));
    const TEngineRunPtr run = thread->Run;
    std::atomic<bool>& stopFlag = thread->StopFlag;
    std::function<void()> body = [thread] { thread->Execute(); };
    stopFlag = false;
    ++run->RunningMonitors;
    try {
        run->Services->StartEngineThread(thread->Kind, [run, body = std::move(body)]() mutable {
            body();
            // The monitor is freed before the run stops counting it.
            body = nullptr;
            --run->RunningMonitors;
        });
    } catch (...) {
        // A monitor that cannot start ends as one whose work failed: the run goes on without it.
        --run->RunningMonitors;
        stopFlag = true;
    }
}

void TRunMonitorThread::Execute()
{
    try {
        Work();
    } catch (...) {
        // Once a newer run has begun, a failure ends the monitor without setting the flag.
        if (!Run->Superseded.load())
            StopFlag = true;
    }
}
