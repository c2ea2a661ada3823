#pragma once
// The close of the main window (FormCloseQuery: window bounds, page tabs, the automatic transfer
// list and the settings saved, the two questions, the running downloads stopped, the cache
// emptied) and the program's finalisation after the message loop. Main thread.
#include <QCoreApplication>
#include <QObject>

class IMainWindowFrame;
class IRunState;
class QWidget;
class TMainTimers;
class TTransferListe;
struct TMainWindowHooks;

inline const QString ReallyQuitQuestion =
    QStringLiteral("Möchten Sie den Morvantigrade wirklich verlassen ?");
inline const QString SaveOrderQuestion =
    QStringLiteral("Wollen Sie Ihren Downloadauftrag speichern ?");
inline const QString StoppingDownloadsText =
    QStringLiteral("Beende alle laufende Downloads. Bitte haben Sie Geduld !");

struct TShutDownTiming {
    // The close waits this long for the lines to end their downloads.
    int LineWaitMs = 30000;
    // The close and the finalisation wait this long for every engine thread to end.
    int EngineWaitMs = 30000;
};

class TShutDown : public QObject
{
    Q_OBJECT
public:
    // timers hold the disk-space watch, which the close stops.
    TShutDown(IMainWindowFrame& window, TMainWindowHooks& hooks, IRunState& runState,
              TTransferListe& transferListe, TMainTimers& timers, TShutDownTiming timing = {});
    ~TShutDown() override;

    // True when the window may close.
    bool FormCloseQuery();
    // After the message loop: the engine's threads stopped and awaited, the line connections
    // freed, the hand-over socket released.
    void Finalize();

    // Sets every stop flag of the engine's run through runState and waits (running what the
    // threads queue for the main thread, no other event) until all of its threads have ended or
    // waitMs have passed; true when none is left.
    static bool StopEngineThreads(IRunState& runState, int waitMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TCloseState { Open, Asking, Closing };

    IMainWindowFrame& Window;
    // The window itself: watched for its close, parent of the two questions.
    QWidget& WindowWidget;
    TMainWindowHooks& Hooks;
    IRunState& RunState;
    TTransferListe& TransferListe;
    TMainTimers& Timers;
    TShutDownTiming Timing;
    TCloseState CloseState = TCloseState::Open;
};
