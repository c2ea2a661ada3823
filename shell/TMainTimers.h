#pragma once
// The main window's timers and their handlers: the disk-space watch, the beginner's connect, the
// forced disconnect, the automatic save of the transfer list, the one-shot download start and the
// silent-download watch. Each timer keeps its control name; all stay stopped until something
// starts them.
#include <QObject>

class QTime;
class QTimer;
class IRunState;
class TTransferListe;
class TTransferTab;
struct TMainWindowHooks;

class TMainTimers : public QObject
{
public:
    // transfer holds the download start button, whose state tells whether a run is going; it is
    // asked only when a timer fires.
    TMainTimers(QObject* parent, TMainWindowHooks& hooks, IRunState& runState,
                TTransferListe& transferListe, const TTransferTab& transfer);

    void tmrBeginDownloadTimer();
    void tmrBeginnerConnectTimer();
    void tmrZwangsdisconnectTimer();
    void timAutomaticSpeichernTimer();
    void tmrSilentDownloadTimer();
    void tmrFestplatteTimer();
    // True when the time lies in the silent-download window Von..Bis (both included).
    static bool InSilentDownloadWindow(const QTime& now, const QTime& from, const QTime& to);
    // Arms the one-shot download start, shows its status text and clears it again.
    void ArmBeginDownload();
    // Both timers below at once.
    void ApplyTimerSettings();
    // timAutomaticSpeichern by Settings.Automatic: a positive number restarts it with that
    // interval, "0" (or less) stops it, a text that is no number leaves it as it is.
    void ApplyAutomaticSaveTimer();
    // tmrSilentDownload: stopped, and for any SilentDownload/Aktiviert but "0" started again
    // with the interval AutomaticZeit (a timer without a positive interval stays off).
    void ApplySilentDownloadTimer();
    // The disk-space watch on or off.
    void SetDiskSpaceWatchActive(bool active);
    // The beginner's connect, started once the window is up in the beginner mode.
    void StartBeginnerConnect();
    // The forced disconnect counts its time anew when switched on.
    void SetForcedDisconnectActive(bool active);
    void StopAutomaticSave();
    // The one-shot download start, without the status text of ArmBeginDownload.
    void StartBeginDownload();

private:
    QTimer* NewTimer(const char* name, int interval);

    QTimer* tmrFestplatte;
    QTimer* tmrBeginnerConnect;
    QTimer* tmrZwangsdisconnect;
    QTimer* timAutomaticSpeichern;
    QTimer* tmrBeginDownload;
    QTimer* tmrSilentDownload;

    TMainWindowHooks& Hooks;
    IRunState& RunState;
    TTransferListe& TransferListe;
    const TTransferTab& Transfer;
};
