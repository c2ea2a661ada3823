/*
 * Holds one process-wide TEngineTiming behind a mutex; callers read a copy and replace the whole
 * set at once.
 */
#include "engine/Timing.h"

#include <mutex>

namespace {
std::mutex TimingMutex;
TEngineTiming Timing;
} // namespace

TEngineTiming CurrentEngineTiming()
{
    std::lock_guard<std::mutex> guard(TimingMutex);
    // Returned by value, so a later SetEngineTiming never changes what a caller already holds.
    return Timing;
}

void SetEngineTiming(const TEngineTiming& timing)
{
    std::lock_guard<std::mutex> guard(TimingMutex);
    Timing = timing;
}
