#pragma once
// Runs one blocking step (an NNTP call) on a worker thread while the calling main thread keeps
// its event loop running: our transport never pumps events, and a stalled server must not
// freeze the window for the whole read time-out. The step's exception is raised again in the
// caller, so the operations keep their order and their error paths.
#include <functional>

class QEventLoop;

class TPumpedWorker
{
public:
    // abort makes a running step end soon (it aborts the client); it is called on the main
    // thread when the wait is cancelled or the application quits.
    explicit TPumpedWorker(std::function<void()> abort) : AbortStep(std::move(abort)) {}
    TPumpedWorker(const TPumpedWorker&) = delete;
    TPumpedWorker& operator=(const TPumpedWorker&) = delete;

    // Returns when the step has ended; a cancelled wait aborts it and still waits for the
    // thread to leave the step.
    void Run(const std::function<void()>& step);
    // Main thread, also from inside a running wait (the window closes).
    void Cancel();
    bool Cancelled() const { return IsCancelled; }
    // A new operation begins (the window is back): waits may run again.
    void Reset()
    {
        if (Loop == nullptr)
            IsCancelled = false;
    }
    bool Running() const { return Loop != nullptr; }

private:
    std::function<void()> AbortStep;
    QEventLoop* Loop = nullptr;
    bool IsCancelled = false;
};
