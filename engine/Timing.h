#pragma once
// Every wait of the NNTP client, the line connections and the article workers, in one place.
// The defaults are the program's own values; tests shrink them. The values in force belong to
// the engine's services (TEngineServices); threads take a copy when they start, so a test that
// changes the values never races a running thread.
struct TEngineTiming {
    // Client and transport.
    int ConnectTimeoutMs = 30000;
    int ReadTimeoutMs = 60000;
    // Reconnect watchdog: the longest pause before each round and before each pass (both end
    // as soon as there is work); the pass pause is also the least time between two reconnects
    // of one line.
    int WatchdogRoundDelayMs = 500;
    int WatchdogPassDelayMs = 1000;
    // The watchdog's poll while one line's reconnect job runs.
    int RestartPollMs = 500;
    // The wait after "Too many connections" / "No accountsharing": steps of this length.
    int BusyWaitStepMs = 100;
    int BusyWaitSteps = 600;
    // How often a long sleep looks at the stop states.
    int StopPollMs = 100;

    // Segment dispatcher: the longest pause of each pass (a line that becomes free ends it),
    // and the step of the wait for the workers of a stopped item.
    int DispatchPassMs = 10;
    int DispatchStopWaitMs = 500;
    // Run controller: the poll while an item is dispatched, and while it waits for the
    // watchdog to leave its pass.
    int RunPollMs = 10;
    int RunWatchdogPollMs = 30;
    // Main-window timers the runs drive: the forced disconnect and reconnect between items,
    // the disk-space check and the one-shot download start.
    int ForcedDisconnectIntervalMs = 50 * 60 * 1000;
    int DiskSpaceCheckMs = 5000;
    int BeginDownloadDelayMs = 500;
    // Connection-loss monitor: idle steps between two tests, and the window in which a line's
    // running transfer must move.
    int ConnectionCheckIdleSteps = 240;
    int ConnectionCheckStepMs = 1000;
    int ConnectionCheckWindowMs = 20000;
    // Speed and remaining-time display: one cycle.
    int TimeCalculationCycleMs = 2000;
    // Newsreader and posting: the connect and read time-outs of their client.
    int NewsreaderConnectTimeoutMs = 30000;
    int NewsreaderReadTimeoutMs = 50000;
};
