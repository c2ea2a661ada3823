#pragma once
// The one way for a worker thread to have the main thread do something and wait for it (the
// synchronised log and status routers). On the main thread the work runs directly.
#include <functional>

// Runs work on the application's main thread and returns when it has run. Without an
// application object the work runs on the calling thread.
void RunOnMainThread(const std::function<void()>& work);

// Queues work for the main thread without waiting.
void PostToMainThread(std::function<void()> work);

bool IsMainThread();
