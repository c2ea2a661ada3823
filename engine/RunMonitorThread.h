#pragma once
// What both monitor threads of a run share: the start through the engine's services with the
// stop flag cleared before the thread runs, the thread counted in the run while it lives, the
// work ended by a failure with the stop flag set, and the waits that end at the stop flag or a
// newer run. The thread object frees itself when its work has returned.
#include "engine/EngineRun.h"

#include <QString>

#include <atomic>
#include <memory>
#include <utility>

class IRunHost;

class TRunMonitorThread
{
public:
    virtual ~TRunMonitorThread() = default;
    TRunMonitorThread(const TRunMonitorThread&) = delete;
    TRunMonitorThread& operator=(const TRunMonitorThread&) = delete;

    // Starts the run's monitor of class T made from args; its stop flag is cleared here, before
    // the thread runs, so a stop asked for before the thread has started still ends it.
    template <typename T, typename... Args> static void Create(Args&&... args)
    {
        Start(std::unique_ptr<TRunMonitorThread>(new T(std::forward<Args>(args)...)));
    }

protected:
    // kind names the thread for the engine's thread factory; stopFlag is the run's flag that
    // ends this monitor.
    TRunMonitorThread(QString kind, TEngineRunPtr run, std::atomic<bool> TEngineRun::*stopFlag,
                      IRunHost& host);
    virtual void Work() = 0;
    // False once a newer run has begun.
    bool Current() const;
    // The stop flag is set or the run is no longer current.
    bool MustEnd() const;
    // Waits ms in slices of the stop poll; false when the monitor is to end.
    bool Wait(int ms) const;

    IRunHost& Host;
    const TEngineRunPtr Run;

private:
    static void Start(std::unique_ptr<TRunMonitorThread> self);
    // Work, any failure of it ending the thread with the stop flag set.
    void Execute();

    const QString Kind;
    std::atomic<bool>& StopFlag;
};
