/*
 * Owns six named timers, all parented to this object and idle after construction, and turns each
 * timeout into a call on the window's hooks or the run state. Several handlers stop their own
 * timer first and so act as one-shots that the rest of the window re-arms, while the
 * silent-download handler restarts its timer after each scan. ArmBeginDownload is the shared way
 * into a run: the beginner connect and the silent-download watch both reach it.
 */
#include "shell/TMainTimers.h"

#include "core/LogService.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TextUtil.h"
#include "shell/IRunState.h"
#include "shell/TMainWindowHooks.h"
#include "shell/TTransferTab.h"

#include <QTime>
#include <QTimer>
#include <QToolButton>

namespace {

const QString StartingDownloadText = QStringLiteral("Der Download wird gestartet !");

} // namespace

TMainTimers::TMainTimers(QObject* parent, TMainWindowHooks& hooks, IRunState& runState,
                         TTransferListe& transferListe, const TTransferTab& transfer)
    : QObject(parent), Hooks(hooks), RunState(runState), TransferListe(transferListe),
      Transfer(transfer)
{
    tmrFestplatte = NewTimer("tmrFestplatte", 5000);
    tmrBeginnerConnect = NewTimer("tmrBeginnerConnect", 1000);
    // 3,000,000 ms is 50 minutes; the other intervals are 5 s, 1 s, 20 s, 0.5 s and 30 s.
    tmrZwangsdisconnect = NewTimer("tmrZwangsdisconnect", 3000000);
    timAutomaticSpeichern = NewTimer("timAutomaticSpeichern", 20000);
    tmrBeginDownload = NewTimer("tmrBeginDownload", 500);
    tmrSilentDownload = NewTimer("tmrSilentDownload", 30000);
    connect(tmrFestplatte, &QTimer::timeout, this, &TMainTimers::tmrFestplatteTimer);
    connect(tmrBeginnerConnect, &QTimer::timeout, this, &TMainTimers::tmrBeginnerConnectTimer);
    connect(tmrZwangsdisconnect, &QTimer::timeout, this, &TMainTimers::tmrZwangsdisconnectTimer);
    connect(timAutomaticSpeichern, &QTimer::timeout, this,
            &TMainTimers::timAutomaticSpeichernTimer);
    connect(tmrBeginDownload, &QTimer::timeout, this, &TMainTimers::tmrBeginDownloadTimer);
    connect(tmrSilentDownload, &QTimer::timeout, this, &TMainTimers::tmrSilentDownloadTimer);
}

QTimer* TMainTimers::NewTimer(const char* name, int interval)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

void TMainTimers::ArmBeginDownload()
{
    StartBeginDownload();
    ShowStatusAndClear(StartingDownloadText);
}

void TMainTimers::StartBeginDownload()
{
    tmrBeginDownload->start();
}

void TMainTimers::SetDiskSpaceWatchActive(bool active)
{
    if (active)
        tmrFestplatte->start();
    else
        tmrFestplatte->stop();
}

void TMainTimers::StartBeginnerConnect()
{
    tmrBeginnerConnect->start();
}

void TMainTimers::SetForcedDisconnectActive(bool active)
{
    tmrZwangsdisconnect->stop();
    if (active)
        tmrZwangsdisconnect->start();
}

void TMainTimers::StopAutomaticSave()
{
    timAutomaticSpeichern->stop();
}

void TMainTimers::ApplyTimerSettings()
{
    ApplyAutomaticSaveTimer();
    ApplySilentDownloadTimer();
}

void TMainTimers::ApplyAutomaticSaveTimer()
{
    bool numeric = false;
    // Trimmed first, so " 60000 " restarts the save every 60 s, while "abc" fails the number test
    // and leaves the timer running or stopped as it was.
    const int save = Settings.Automatic.trimmed().toInt(&numeric);
    if (!numeric)
        return;
    timAutomaticSpeichern->stop();
    if (save > 0) {
        timAutomaticSpeichern->setInterval(save);
        timAutomaticSpeichern->start();
    }
}

void TMainTimers::ApplySilentDownloadTimer()
{
    tmrSilentDownload->stop();
    if (Settings.AktiviertOff())
        return;
    // Any result of zero or less leaves the watch stopped by the stop above.
    const int watch = IntOrDefault(Settings.AutomaticZeit, 0);
    if (watch > 0) {
        tmrSilentDownload->setInterval(watch);
        tmrSilentDownload->start();
    }
}

void TMainTimers::tmrBeginDownloadTimer()
{
    // A one-shot trigger: off before the run starts, so the run begins outside its asker.
    tmrBeginDownload->stop();
    CallHook(Hooks.StartDownload);
}

void TMainTimers::tmrBeginnerConnectTimer()
{
    tmrBeginnerConnect->stop();
    CallHook(Hooks.ConnectWebPages);
    // A run is armed only with waiting entries, and it starts through tmrBeginDownload half a
    // second later, not inside this handler.
    if (TransferListe.Count() > 0 && TransferListe.HasWaiting())
        ArmBeginDownload();
}

void TMainTimers::tmrZwangsdisconnectTimer()
{
    tmrZwangsdisconnect->stop();
    // The timer stays off after firing; another 50 minutes need SetForcedDisconnectActive(true).
    RunState.SetForcedDisconnectRequest(1);
}

void TMainTimers::timAutomaticSpeichernTimer()
{
    CallHook(Hooks.AutoSaveTransferList);
}

void TMainTimers::tmrFestplatteTimer()
{
    CallHook(Hooks.CheckDiskSpace);
}

bool TMainTimers::InSilentDownloadWindow(const QTime& now, const QTime& from, const QTime& to)
{
    // Plain QTime order: with Von 08:00 and Bis 18:00, both 12:00 and 18:00 count and 18:01 does
    // not; a Von later than Bis contains no time.
    return from <= now && now <= to;
}

void TMainTimers::tmrSilentDownloadTimer()
{
    tmrSilentDownload->stop();
    // Stops the timer while the scan runs and restarts it on every way out of the handler, so the
    // next interval counts from the end of this tick.
    struct Restart {
        QTimer* timer;
        ~Restart() { timer->start(); }
    } restart{tmrSilentDownload};
    CallHook(Hooks.ScanSilentDownloadFolder);
    if (InSilentDownloadWindow(QTime::currentTime(), Settings.Von, Settings.Bis) &&
        Transfer.IsDownloadStartEnabled() && TransferListe.HasWaiting())
        ArmBeginDownload();
}
