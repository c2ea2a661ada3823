#pragma once
// Standby and resume of the computer for the main window: a standby request ends the run before
// it is granted, a resume starts the waiting downloads again.
#include <QObject>

class IPowerMonitor;
class TfrmMain;
class TMainTimers;

class TMainPowerHandling : public QObject
{
public:
    TMainPowerHandling(TfrmMain& window, TMainTimers& timers);

    // Before the request is granted the run gets StandbyWaitSteps times 10 ms to end itself
    // (about five seconds; tests shorten it).
    int StandbyWaitSteps = 500;
    void PowerSuspendRequested();
    void PowerResumed();
    // Connects the platform's power notifications to the two handlers above.
    void SetPowerMonitor(IPowerMonitor& monitor);

private:
    TfrmMain& Window;
    TMainTimers& Timers;
};
