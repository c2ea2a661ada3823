#pragma once
// The one way for a worker thread to have the main thread do something and wait for it (the
// synchronised log and status routers). On the main thread the work runs directly.
#include <cstdint>
#include <functional>

// Runs work on the application's main thread and returns when it has run. Without an
// application object the work runs on the calling thread.
void RunOnMainThread(const std::function<void()>& work);

// Queues work for the main thread without waiting.
void PostToMainThread(std::function<void()> work);

// The workers' queue to the main thread: their log lines, status texts and row repaints, which
// no worker waits for. Work runs on the main thread in the order it was queued, from the event
// loop or from DrainMainThreadQueue, whichever comes first; on the main thread itself (and
// without an application object) it is queued behind what is there and run at once.
void QueueToMainThread(std::function<void()> work);
// Runs everything queued so far, in order, on the main thread (elsewhere it does nothing). The
// log service calls it before each line of its own, so that a worker's lines come before what
// the main thread writes once it has seen the worker's work; a run's end and the program's end
// call it before the logs close. A call made while the queue is being run returns at once: the
// outer one goes on with the rest.
void DrainMainThreadQueue();
// True on the main thread while DrainMainThreadQueue runs the queue.
bool MainThreadQueueDraining();
// Lets the event loop run once. While the queue is being run it does nothing: a worker's
// thousand lines of an item would otherwise cost a thousand turns of the event loop, and the
// drain is followed by one anyway (the caller's own, or the event loop the drain was posted to).
// The log service no longer calls it; the run's host still does.
void ProcessMainThreadEvents();

bool IsMainThread();

// How long worker threads have waited in RunOnMainThread for the main thread, summed over all of
// them since the program started (benchmarks report it).
int64_t MainThreadWaitNanos();
