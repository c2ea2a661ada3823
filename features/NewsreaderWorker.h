#pragma once
// Runs one blocking step of the newsreader (an NNTP call, the fill of a tree) on a thread of
// its own and tells the main thread of its end from the event loop: our transport is blocking,
// and a stalled server must not freeze the window for the whole read time-out. The step's
// exception goes to its end call, so the operations keep their order and their error paths.
#include <QObject>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class TNewsreaderWorker
{
public:
    // What became of a step: null when it ended without an exception.
    using TDone = std::function<void(std::exception_ptr)>;

    // abort makes a running step end soon (it aborts the client); it is called on the main
    // thread when the step is cancelled or the worker goes.
    explicit TNewsreaderWorker(std::function<void()> abort);
    // A running step is aborted and its thread waited for; its end is no longer reported.
    ~TNewsreaderWorker();
    TNewsreaderWorker(const TNewsreaderWorker&) = delete;
    TNewsreaderWorker& operator=(const TNewsreaderWorker&) = delete;

    // Main thread, one step at a time: runs step on the worker thread; done runs on the main
    // thread from the event loop once the step has ended. After a cancel the step does not
    // run and done gets the failure of an aborted connection.
    void Start(std::function<void()> step, TDone done);
    // From the step's thread: runs what on the main thread from the event loop, before the
    // step's end is reported (progress). Dropped once the worker is gone.
    void Post(std::function<void()> what);
    // Main thread: the running step is aborted, and nothing more goes to the server until the
    // next operation resets it.
    void Cancel();
    // As Cancel, and waits for the step's thread: its end is not reported.
    void Stop();
    // Any thread.
    bool Cancelled() const { return IsCancelled.load(); }
    // A new operation begins (the window is back): steps may run again.
    void Reset()
    {
        if (!IsRunning)
            IsCancelled = false;
    }
    bool Running() const { return IsRunning; }

private:
    void Ended(std::exception_ptr error, const TDone& done);

    std::function<void()> AbortStep;
    // The main thread's receiver of the queued calls; its end drops those still queued.
    std::unique_ptr<QObject> Receiver;
    std::thread Thread;
    bool IsRunning = false;
    std::atomic<bool> IsCancelled{false};
};
