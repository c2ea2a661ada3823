/*
 * Keeps one process-wide thread factory under FactoryMutex; StartEngineThread copies it under the
 * lock and hands body to it outside the lock, or, when none is set, runs body on a detached
 * std::thread.
 */
#include "engine/EngineThreads.h"

#include <mutex>
#include <thread>

namespace {

std::mutex FactoryMutex;
TEngineThreadFactory Factory;

} // namespace

void StartEngineThread(const QString& kind, std::function<void()> body)
{
    TEngineThreadFactory factory;
    {
        std::lock_guard<std::mutex> guard(FactoryMutex);
        factory = Factory;
    }
    if (factory) {
        factory(kind, std::move(body));
        return;
    }
    std::thread(std::move(body)).detach();
}

void SetEngineThreadFactory(TEngineThreadFactory factory)
{
    std::lock_guard<std::mutex> guard(FactoryMutex);
    Factory = std::move(factory);
}
