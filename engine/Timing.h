#pragma once
// Every wait of the NNTP client, the line connections and the article workers, in one place.
// The defaults are the program's own values; tests shrink them. Threads take a copy when they
// start (CurrentEngineTiming), so a test that changes the values never races a running thread.
struct TEngineTiming {
    // Client and transport.
    int ConnectTimeoutMs = 30000;
    int ReadTimeoutMs = 60000;
    // Reconnect watchdog: the pause before each round and before each pass.
    int WatchdogRoundDelayMs = 500;
    int WatchdogPassDelayMs = 1000;
    // The watchdog's poll while one line's reconnect job runs.
    int RestartPollMs = 500;
    // The wait after "Too many connections" / "No accountsharing": steps of this length.
    int BusyWaitStepMs = 100;
    int BusyWaitSteps = 600;
    // How often a long sleep looks at the stop states.
    int StopPollMs = 100;
};

// A copy of the values in force.
TEngineTiming CurrentEngineTiming();
// Replaces the values (tests; before the threads that should see them start).
void SetEngineTiming(const TEngineTiming& timing);
