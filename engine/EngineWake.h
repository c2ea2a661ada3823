#pragma once
// Waits of the engine that wake the moment what they wait for may have changed: a line's
// reconnect job ended, a worker ended (its line is free), the dispatcher ended, the watchdog
// reported its round or ended. Whoever changes such a value calls WakeEngineWaits afterwards;
// a waiter looks again at once instead of at the end of its step. The step stays the longest
// time between two looks, so a change that nobody announces is still seen.

#include <functional>

// Wakes every waiting thread, and the main thread's wait in WaitWithEngineEvents.
void WakeEngineWaits();

// A thread's wait: returns when done() holds, a wake came, or maxMs passed; gives done().
bool WaitForEngineChange(const std::function<bool()>& done, int maxMs);

// The main thread's wait: runs the event loop until done() holds, a wake came, or ms passed;
// gives done(). Without an application object it waits as a thread does.
bool WaitWithEngineEvents(int ms, const std::function<bool()>& done);
