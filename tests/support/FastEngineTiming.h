#pragma once
// The engine's waits shrunk for tests. The steps stay long enough that a loaded machine still
// sees the order the program expects; the time-outs stay far above a loopback reply.
#include "engine/Timing.h"

// The line connections, the reconnect watchdog and the article workers.
inline TEngineTiming FastEngineTiming()
{
    return TEngineTiming{.ConnectTimeoutMs = 3000,
                         .ReadTimeoutMs = 3000,
                         .WatchdogRoundDelayMs = 5,
                         .WatchdogPassDelayMs = 10,
                         .RestartPollMs = 5,
                         .BusyWaitStepMs = 2,
                         .BusyWaitSteps = 20,
                         .StopPollMs = 5};
}

// Whole runs: besides, the dispatcher, the run controller and the monitors.
inline TEngineTiming FastRunTiming()
{
    TEngineTiming t = FastEngineTiming();
    t.DispatchPassMs = 2;
    t.DispatchStopWaitMs = 5;
    t.RunPollMs = 2;
    t.RunWatchdogPollMs = 3;
    t.ConnectionCheckIdleSteps = 1;
    t.ConnectionCheckStepMs = 20;
    t.ConnectionCheckWindowMs = 400;
    t.TimeCalculationCycleMs = 20;
    t.StopPollMs = 2;
    return t;
}

// The whole program over a real server: the engine's steps short, the time-outs and the
// main window's timers nearer the program's own.
inline TEngineTiming FastProgramTiming()
{
    TEngineTiming t = FastEngineTiming();
    t.ConnectTimeoutMs = 5000;
    t.ReadTimeoutMs = 5000;
    t.BusyWaitSteps = TEngineTiming{}.BusyWaitSteps;
    t.BeginDownloadDelayMs = 50;
    return t;
}
