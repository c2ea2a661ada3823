#include "features/NewsreaderWorker.h"

#include <QEventLoop>

#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>

void TPumpedWorker::Run(const std::function<void()>& step)
{
    if (IsCancelled) {
        // After a close nothing more goes to the server; the step fails as an aborted one.
        throw std::runtime_error("Die Verbindung wurde abgebrochen.");
    }
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::exception_ptr error;
    QEventLoop* const outer = Loop;
    Loop = &loop;
    std::thread worker([&] {
        try {
            step();
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        // Queued to the loop's thread; a loop that is gone by then drops the call with it.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    if (!done.load()) {
        // Cancelled, or the application is quitting (every loop then leaves at once, and
        // nothing more should go to the server).
        IsCancelled = true;
        if (AbortStep)
            AbortStep();
    }
    worker.join();
    Loop = outer;
    if (error)
        std::rethrow_exception(error);
}

void TPumpedWorker::Cancel()
{
    IsCancelled = true;
    if (Loop != nullptr) {
        if (AbortStep)
            AbortStep();
        Loop->quit();
    }
}
