#pragma once
// What the engine's runs share with each other and with the newsreader: the timing in force,
// the thread factory, the free-space source, the address hook and TLS contexts of the
// connections, and the wake of the engine's waits. One object is made by whoever makes the
// run controller (the program's start-up, a test's fixture, a benchmark) and handed down:
// controller, run object, threads, clients. Every run holds it through a shared pointer, so a
// late thread of an ended run still finds it. Safe on any thread.
#include "engine/DiskSpace.h"
#include "engine/EngineThreads.h"
#include "engine/EngineWake.h"
#include "engine/Timing.h"
#include "engine/Transport.h"

#include <QString>

#include <memory>
#include <mutex>

class TEngineServices : public TTransportServices
{
public:
    // A copy of the timing in force.
    TEngineTiming CurrentEngineTiming() const;
    // Replaces the timing (tests; before the threads that should see it start).
    void SetEngineTiming(const TEngineTiming& timing);

    // Makes and starts the thread that runs body through the factory; throws when it cannot.
    void StartEngineThread(const QString& kind, std::function<void()> body) const;
    // Tests make a creation fail this way; an empty factory restores the real one.
    void SetEngineThreadFactory(TEngineThreadFactory factory);

    // Free bytes available on the folder's volume; 0 when the folder cannot be measured.
    qint64 FreeDiskBytes(const QString& folder) const;
    // Replaces the measurement (tests); an empty function restores the real one.
    void SetFreeSpaceSource(TFreeSpaceSource source);

    // The wake of every run's waits and of the controller's.
    TEngineWake Wake;

private:
    mutable std::mutex Mutex;
    TEngineTiming Timing;         // guarded by Mutex
    TEngineThreadFactory Factory; // guarded by Mutex
    TFreeSpaceSource SpaceSource; // guarded by Mutex
};
using TEngineServicesPtr = std::shared_ptr<TEngineServices>;
