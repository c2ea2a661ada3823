#pragma once
// Standby and resume of the computer for the main window: a standby request ends the run before
// it is granted, a resume starts the waiting downloads again.
#include <QObject>

#include <functional>

class IPowerMonitor;
class IRunState;
class TMainTimers;
class TTransferListe;
class TTransferTab;

class TMainPowerHandling : public QObject
{
public:
    // transfer holds the download start button, whose state tells whether a run is going.
    TMainPowerHandling(QObject* parent, IRunState& runState, TTransferListe& transferListe,
                       const TTransferTab& transfer, TMainTimers& timers);

    // Before the request is granted the run gets StandbyWaitSteps times 10 ms to end itself
    // (about five seconds; tests shorten it).
    int StandbyWaitSteps = 500;
    // Has the run take the steps that are due now (its end before the standby among them);
    // empty without a run controller.
    std::function<void()> TakeRunSteps;
    void PowerSuspendRequested();
    void PowerResumed();
    // Connects the platform's power notifications to the two handlers above.
    void SetPowerMonitor(IPowerMonitor& monitor);

private:
    IRunState& RunState;
    TTransferListe& TransferListe;
    const TTransferTab& Transfer;
    TMainTimers& Timers;
};
