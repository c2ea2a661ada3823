/*
 * Holds the engine's replaceable hooks behind one mutex: the timing, the thread factory and the
 * free-space source. The getters copy a hook under the lock and call it after releasing it; an
 * empty hook falls back to a detached std::thread or to MeasureFreeDiskBytes.
 */
#include "engine/EngineServices.h"

#include <thread>

TEngineTiming TEngineServices::CurrentEngineTiming() const
{
    std::lock_guard<std::mutex> guard(Mutex);
    return Timing;
}

void TEngineServices::SetEngineTiming(const TEngineTiming& timing)
{
    std::lock_guard<std::mutex> guard(Mutex);
    Timing = timing;
}

void TEngineServices::StartEngineThread(const QString& kind, std::function<void()> body) const
{
    TEngineThreadFactory factory;
    {
        std::lock_guard<std::mutex> guard(Mutex);
        factory = Factory;
    }
    // Called outside the lock, so a factory that blocks or throws holds no Mutex.
    if (factory) {
        factory(kind, std::move(body));
        return;
    }
    std::thread(std::move(body)).detach();
}

void TEngineServices::SetEngineThreadFactory(TEngineThreadFactory factory)
{
    std::lock_guard<std::mutex> guard(Mutex);
    Factory = std::move(factory);
}

qint64 TEngineServices::FreeDiskBytes(const QString& folder) const
{
    TFreeSpaceSource source;
    {
        std::lock_guard<std::mutex> guard(Mutex);
        source = SpaceSource;
    }
    return source ? source(folder) : MeasureFreeDiskBytes(folder);
}

void TEngineServices::SetFreeSpaceSource(TFreeSpaceSource source)
{
    std::lock_guard<std::mutex> guard(Mutex);
    SpaceSource = std::move(source);
}
