#include "features/NewsreaderWorker.h"

#include <stdexcept>

TNewsreaderWorker::TNewsreaderWorker(std::function<void()> abort)
    : AbortStep(std::move(abort)), Receiver(std::make_unique<QObject>())
{
}

TNewsreaderWorker::~TNewsreaderWorker()
{
    Stop();
}

void TNewsreaderWorker::Start(std::function<void()> step, TDone done)
{
    if (IsCancelled) {
        // After a close nothing more goes to the server; the step fails as an aborted one.
        const auto error =
            std::make_exception_ptr(std::runtime_error("Die Verbindung wurde abgebrochen."));
        QMetaObject::invokeMethod(
            Receiver.get(), [this, error, done] { done(error); }, Qt::QueuedConnection);
        return;
    }
    if (Thread.joinable())
        Thread.join();
    IsRunning = true;
    Thread = std::thread([this, step = std::move(step), done = std::move(done)]() mutable {
        std::exception_ptr error;
        try {
            step();
        } catch (...) {
            error = std::current_exception();
        }
        // The receiver lives until this thread has been joined, so the call always lands.
        QMetaObject::invokeMethod(
            Receiver.get(), [this, error, done = std::move(done)] { Ended(error, done); },
            Qt::QueuedConnection);
    });
}

void TNewsreaderWorker::Ended(std::exception_ptr error, const TDone& done)
{
    // The thread has nothing left to do but to return.
    if (Thread.joinable())
        Thread.join();
    IsRunning = false;
    done(error);
}

void TNewsreaderWorker::Post(std::function<void()> what)
{
    QMetaObject::invokeMethod(Receiver.get(), std::move(what), Qt::QueuedConnection);
}

void TNewsreaderWorker::Cancel()
{
    IsCancelled = true;
    if (IsRunning && AbortStep)
        AbortStep();
}

void TNewsreaderWorker::Stop()
{
    Cancel();
    if (Thread.joinable())
        Thread.join();
    IsRunning = false;
    // Calls the step queued before it ended go with the receiver.
    Receiver = std::make_unique<QObject>();
}
