#include "core/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

// Qt hands a blocking queued call over through its own semaphore, which the ThreadSanitizer
// build cannot see (Qt is not instrumented). The hand-over is announced to it here, so that the
// sanitizer knows what Qt guarantees: the work sees everything the caller did before the call,
// and the caller sees everything the work did.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#define MV_SYNC_ACQUIRE(p) __tsan_acquire(p)
#define MV_SYNC_RELEASE(p) __tsan_release(p)
#else
#define MV_SYNC_ACQUIRE(p) ((void)(p))
#define MV_SYNC_RELEASE(p) ((void)(p))
#endif

namespace {

char ForwardKey;

// A measurement only: nothing decides by it.
std::atomic<int64_t> WaitedNanos{0};

// The workers' queue (QueueToMainThread). One per process, as the main thread is.
struct TWorkQueue {
    std::mutex Mutex;
    std::deque<std::function<void()>> Work; // guarded by Mutex
    bool DrainPosted = false;               // guarded by Mutex
    bool Draining = false;                  // main thread only
};

TWorkQueue& Queue()
{
    static TWorkQueue queue;
    return queue;
}

// Released when Qt moves the call into its own storage: the work then sees the call's data and
// everything the caller did before.
struct TReleaseOnMove {
    TReleaseOnMove() = default;
    TReleaseOnMove(TReleaseOnMove&&) noexcept { MV_SYNC_RELEASE(&ForwardKey); }
    TReleaseOnMove(const TReleaseOnMove&) { MV_SYNC_RELEASE(&ForwardKey); }
};

// Destroyed with Qt's copy of the call on the calling thread: from there on the caller sees
// what the work did, including the work's last touch of that copy.
struct TAcquireOnDestroy {
    void* Key;
    ~TAcquireOnDestroy() { MV_SYNC_ACQUIRE(Key); }
};

} // namespace

bool IsMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void RunOnMainThread(const std::function<void()>& work)
{
    if (IsMainThread()) {
        work();
        return;
    }
    char key = 0;
    struct TCall {
        const std::function<void()>* Work;
        char* Key;
        std::shared_ptr<TAcquireOnDestroy> Guard;
        TReleaseOnMove Last; // declared last: released after the other members are in place
    };
    TCall call{&work, &key, std::make_shared<TAcquireOnDestroy>(TAcquireOnDestroy{&key}), {}};
    const auto start = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [call = std::move(call)] {
            MV_SYNC_ACQUIRE(&ForwardKey);
            // What the caller queued before comes first.
            DrainMainThreadQueue();
            (*call.Work)();
            MV_SYNC_RELEASE(call.Key);
        },
        Qt::BlockingQueuedConnection);
    MV_SYNC_ACQUIRE(&key);
    WaitedNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now() - start)
                       .count();
}

int64_t MainThreadWaitNanos()
{
    return WaitedNanos.load();
}

void PostToMainThread(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        work();
        return;
    }
    // Qt frees its copy of the call where its last reference goes, which may be the posting
    // thread when the main thread has run the call before invokeMethod returned: the copy
    // that ran releases, and its destruction acquires, wherever that happens.
    struct TAcquireOnOwnDestroy {
        TAcquireOnOwnDestroy() = default;
        TAcquireOnOwnDestroy(const TAcquireOnOwnDestroy&) = default;
        TAcquireOnOwnDestroy(TAcquireOnOwnDestroy&&) noexcept = default;
        ~TAcquireOnOwnDestroy() { MV_SYNC_ACQUIRE(this); }
    };
    struct TPost {
        std::function<void()> Work;
        TAcquireOnOwnDestroy Done; // destroyed before Work
        TReleaseOnMove Last;
    };
    QMetaObject::invokeMethod(
        app,
        [post = TPost{std::move(work), {}, {}}] {
            MV_SYNC_ACQUIRE(&ForwardKey);
            post.Work();
            MV_SYNC_RELEASE(const_cast<TAcquireOnOwnDestroy*>(&post.Done));
        },
        Qt::QueuedConnection);
}

void QueueToMainThread(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        work(); // no main thread to hand it to, as RunOnMainThread
        return;
    }
    TWorkQueue& q = Queue();
    bool post = false;
    {
        std::lock_guard<std::mutex> guard(q.Mutex);
        q.Work.push_back(std::move(work));
        if (!q.DrainPosted) {
            q.DrainPosted = true;
            post = true;
        }
    }
    if (IsMainThread()) {
        DrainMainThreadQueue();
        return;
    }
    // One wake of the main thread for whatever the workers queue until it has run; posted like
    // any hand-over, so the sanitizer sees Qt's copy of the call change threads.
    if (post)
        PostToMainThread([] { DrainMainThreadQueue(); });
}

bool MainThreadQueueDraining()
{
    return IsMainThread() && Queue().Draining;
}

void ProcessMainThreadEvents()
{
    if (QCoreApplication::instance() != nullptr && !MainThreadQueueDraining())
        QCoreApplication::processEvents();
}

void DrainMainThreadQueue()
{
    if (!IsMainThread())
        return;
    TWorkQueue& q = Queue();
    if (q.Draining)
        return;
    q.Draining = true;
    struct TEnd {
        TWorkQueue& Q;
        ~TEnd() { Q.Draining = false; }
    } end{q};
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> guard(q.Mutex);
            if (q.Work.empty()) {
                q.DrainPosted = false;
                return;
            }
            work = std::move(q.Work.front());
            q.Work.pop_front();
        }
        work();
    }
}
