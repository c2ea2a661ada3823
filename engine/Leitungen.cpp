/*
 * Runs an engine run's line jobs on their own threads: a watchdog that loops over the lines while
 * items are dispatched, and a reconnect job that logs one line in again. The watchdog sleeps on
 * the run's wake, starts a reconnect job for each flagged line whose back-off has run out, waits
 * for that job's done flag, and sets DownloadNoLineConnected when every line is flagged and none
 * is logged in. A reconnect tries the current port, may wait out a busy refusal, then tries up to
 * two ring ports, and leaves the line flagged or cleared. Each job's end is announced through
 * RunningLineJobs, its done flag and a wake.
 */
#include "engine/Leitungen.h"

#include "engine/EngineRun.h"
#include "engine/EngineThreads.h"
#include "engine/EngineWake.h"
#include "engine/LineConnections.h"
#include "engine/Timing.h"

#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/Settings.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

const QString WaitForPeerText =
    QStringLiteral("Warte 60 Sekunden auf den Verbindungsabbau der Gegenstelle !");
const QString TooManyConnectionsText = QStringLiteral("Too many connections");
const QString NoAccountSharingText = QStringLiteral("No accountsharing");

// Negative times sleep for zero.
void SleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0)));
}

// The longest pause before a line's reconnect, in pass pauses.
constexpr int MaxReconnectBackOff = 32;

// Only the reply codes 250 and 281 count as logged in; an empty code after a connect that got no
// reply is a failure.
bool Connected(const QString& code)
{
    return code == QLatin1String("250") || code == QLatin1String("281");
}

// A job whose thread could not be created ends the way the job ends when it fails.
void JobNotStarted(const QString& mode, TEngineRun* run)
{
    // Nothing is touched for a missing or superseded run. For the watchdog this mirrors the
    // failure path of Execute and also lowers WatchdogRunning, which Create raised before any
    // thread existed and which no TRunning guard will lower.
    if (run == nullptr || run->Superseded.load())
        return;
    if (mode == ModeStartLeitungen) {
        run->ItemDispatchEnded = false;
        run->StopLineWatchdog = true;
        run->WatchdogRunning = false;
    } else if (mode == ModeRestartLeitungen) {
        run->RestartFinished = true; // the line keeps its flag and is tried again in the next pass
    }
}

} // namespace

TNNTPThread::TNNTPThread(TEngineRunPtr run, const QString& mode, const QString& line)
    : Line(line), Mode(mode), Run(std::move(run))
{
}

// Flag writes guarded by this leave a superseded run's state alone when a late thread of it still
// finishes.
bool TNNTPThread::Current() const
{
    return Run && !Run->Superseded.load();
}

void TNNTPThread::Execute()
{
    if (!Run)
        return;
    // An exception ends a job the way a failed job ends: the watchdog marks the dispatch as not
    // ended and asks itself to stop, the reconnect job reports itself finished.
    if (Mode == ModeStartLeitungen) {
        try {
            StartLeitungen();
        } catch (...) {
            if (Current()) {
                Run->ItemDispatchEnded = false;
                Run->StopLineWatchdog = true;
            }
        }
    } else if (Mode == ModeRestartLeitungen) {
        try {
            RestartLeitungen(Line);
        } catch (...) {
            if (Current())
                Run->RestartFinished = true;
        }
    }
}

void TNNTPThread::SyncLineLog(const QString& message)
{
    if (DebugModeOn())
        RouteChannelMessage(message);
}

void TNNTPThread::SyncStatus(const QString& message)
{
    // Shown only in debug mode; the first two characters are dropped, and an empty remainder
    // writes no log line but still sets the status panel, which is how RestartLeitungen clears it.
    if (DebugModeOn()) {
        const QString text = message.mid(2);
        if (!text.isEmpty())
            AppendMainLog(StampLine(text));
        if (ILogSurface* surface = LogSurface())
            surface->SetStatusPanelText(text);
    }
}

void TNNTPThread::Log(const QString& text)
{
    Message = text;
    // Message belongs to the job's thread, so the queued call works on its own copy.
    QueueToMainThread([message = Message] {
        SyncLineLog(message);
        SyncStatus(message);
    });
}

TLeitungen::TLeitungen(TEngineRunPtr run, const QString& mode, const QString& line)
    : TNNTPThread(std::move(run), mode, line)
{
}

std::shared_ptr<const std::atomic<bool>>
TLeitungen::Create(const TEngineRunPtr& run, const QString& mode, const QString& line)
{
    // The done flag is shared between the job's thread and the caller; the caller only gets a
    // read-only view to wait on.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<TLeitungen> self(new TLeitungen(run, mode, line));
    if (run && mode == ModeStartLeitungen)
        run->WatchdogRunning = true; // at once, so that a run polling right after the start sees it
    // Counted before the thread exists, so there is no moment when the job runs uncounted.
    if (run)
        ++run->RunningLineJobs;
    try {
        if (!run)
            throw std::logic_error("no run");
        run->Services->StartEngineThread(mode,
                                         [run, job = std::shared_ptr<TLeitungen>(std::move(self)),
                                          done]() mutable { RunJob(run, std::move(job), done); });
    } catch (...) {
        // On a refused thread the count and flags are undone and done is raised at once, so
        // WaitForRestart never waits for a job that never runs.
        if (run)
            --run->RunningLineJobs;
        JobNotStarted(mode, run.get());
        *done = true;
    }
    return done;
}

void TLeitungen::RunJob(const TEngineRunPtr& run, std::shared_ptr<TLeitungen> self,
                        std::shared_ptr<std::atomic<bool>> done)
{
    self->Execute();
    // The job object goes before done is raised and before the count drops; the wake then lets
    // every wait look at the count and the flag at once.
    self.reset();
    *done = true;
    if (run) {
        --run->RunningLineJobs;
        run->Services->Wake.WakeEngineWaits();
    }
}

bool WatchdogRoundEnded(const TEngineRun& run)
{
    // ItemDispatchEnded first: the watchdog sets WatchdogInPass before it looks at it.
    return (run.ItemDispatchEnded.load() && !run.WatchdogInPass.load()) ||
           run.WatchdogRoundDone.load() || IsStopState(run.DownloadState.load()) ||
           run.StopLineWatchdog.load() || !run.WatchdogRunning.load();
}

int TLeitungen::RingPort(int startPort, int retry, int currentPort)
{
    // From a TLS port the ring stays on TLS, so that a failed TLS connection never sends the
    // password in clear on a plain port.
    struct TRing {
        int Start, First, Second;
    };
    // Each row gives the port for retry 1 and the one for retry 2: start 119 gives 80, then 443
    // while the current port is still 80; start 563 gives 443, then 563 again.
    static constexpr TRing ring[] = {
        {119, 80, 443}, {80, 443, 563}, {443, 563, 443}, {563, 443, 563}};
    for (const TRing& r : ring) {
        if (r.Start != startPort)
            continue;
        if (retry == 1)
            return r.First;
        // If the current port is no longer the row's first step it is kept; a start port outside
        // the table never rotates.
        return currentPort == r.First ? r.Second : currentPort;
    }
    return currentPort;
}

bool TLeitungen::WatchdogMustEnd() const
{
    return IsStopState(Run->DownloadState.load()) || Run->StopLineWatchdog.load() || !Current();
}

TLeitungen::TClock::time_point TLeitungen::LineDueAt(int line) const
{
    const TClock::time_point last = LastReconnect[size_t(line)];
    // A line not yet reconnected by this job has the zero time point and is due at once.
    if (last == TClock::time_point{})
        return last;
    // The pause doubles with the failure streak: streak 1 waits one pass delay, streak 3 four,
    // streak 6 or more 32. With a 1000 ms pass delay and streak 3 the line is due 4000 ms after
    // its last reconnect.
    const int streak = std::clamp(Run->LineFailStreak[line].load(), 1, 6);
    const int factor = std::min(1 << (streak - 1), MaxReconnectBackOff);
    return last + std::chrono::milliseconds(qint64(PassDelayMs) * factor);
}

bool TLeitungen::LineDue(int line, TClock::time_point now) const
{
    return Run->LineReconnectFlags[line].load() && now >= LineDueAt(line) &&
           Run->LineConnection(line) != nullptr;
}

bool TLeitungen::AnyLineDue() const
{
    const auto now = TClock::now();
    for (int n = 1; n <= MaxLines; ++n) {
        if (LineDue(n, now))
            return true;
    }
    return false;
}

TLeitungen::TClock::time_point TLeitungen::NextLineDue(TClock::time_point now,
                                                       TClock::time_point until) const
{
    for (int n = 1; n <= MaxLines; ++n) {
        const auto due = LineDueAt(n);
        // Only flagged lines whose due time lies strictly between now and until can shorten the
        // wait, so it ends when a back-off runs out.
        if (due > now && due < until && Run->LineReconnectFlags[n].load())
            until = due;
    }
    return until;
}

bool TLeitungen::WatchdogPause(int ms, const std::function<bool()>& work) const
{
    // Whoever makes work for the watchdog (flags a line, ends or starts a dispatch, stops)
    // wakes this wait; the stop poll is only the longest time between two looks.
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    const auto until = TClock::now() + std::chrono::milliseconds(std::max(ms, 0));
    const auto ready = [&] { return WatchdogMustEnd() || work(); };
    // Returns false only when the watchdog must end; a timeout and found work both give true, and
    // callers look at the run again either way.
    for (;;) {
        if (WatchdogMustEnd())
            return false;
        if (work())
            return true;
        const auto now = TClock::now();
        if (now >= until)
            return true;
        // The wait ends at the earliest of the pause's end, the next stop poll and the next line's
        // due time; rounding up keeps a sub-millisecond remainder from becoming a zero wait.
        const auto next =
            NextLineDue(now, std::min(until, now + std::chrono::milliseconds(timing.StopPollMs)));
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
        Run->Services->Wake.WaitForEngineChange(ready, int(left));
    }
}

void TLeitungen::WaitForRestart(int line,
                                const std::shared_ptr<const std::atomic<bool>>& done) const
{
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    // The job's end wakes the wait at once; the step is only how often the stop states are
    // looked at meanwhile.
    while (!done->load()) {
        // A stop must not wait for a connect or read time-out of the job.
        if (WatchdogMustEnd()) {
            // Aborting the client breaks the reconnect job out of a blocking connect or read; the
            // loop still waits for done.
            if (TNntpClientPtr client = Run->LineConnection(line))
                client->Abort();
        }
        Run->Services->Wake.WaitForEngineChange([&] { return done->load() || WatchdogMustEnd(); },
                                                std::min(timing.RestartPollMs, timing.StopPollMs));
    }
}

void TLeitungen::StartLeitungen()
{
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    // Lowers WatchdogRunning on every way out, return or exception, but only for a current run.
    struct TRunning {
        const TNNTPThread& Job;
        ~TRunning()
        {
            if (Job.Current())
                Job.Run->WatchdogRunning = false;
        }
    } running{*this};
    if (!Current())
        return;
    PassDelayMs = timing.WatchdogPassDelayMs;
    // A stop request left on the run would otherwise end this watchdog at its first look.
    Run->StopLineWatchdog = false;
    for (;;) {
        // Between two items the pause ends when the run waits for the round; during a dispatch
        // when a line is to be connected.
        if (!WatchdogPause(timing.WatchdogRoundDelayMs, [this] {
                return Run->ItemDispatchEnded.load() ? !Run->WatchdogRoundDone.load()
                                                     : AnyLineDue();
            }))
            return;
        if (!MakePasses())
            return;
        // The wake lets a run waiting for the round see it at once.
        Run->WatchdogRoundDone = true;
        Run->Services->Wake.WakeEngineWaits();
        if (Run->StopLineWatchdog.load())
            return;
    }
}

bool TLeitungen::MakePasses()
{
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    PassDelayMs = timing.WatchdogPassDelayMs;
    // WatchdogRoundEnded counts an ended dispatch only once this flag drops, so its fall is
    // announced with a wake.
    struct TInPass {
        const TNNTPThread& Job;
        explicit TInPass(const TNNTPThread& job) : Job(job)
        {
            if (Job.Current())
                Job.Run->WatchdogInPass = true;
        }
        ~TInPass()
        {
            if (Job.Current()) {
                Job.Run->WatchdogInPass = false;
                Job.Run->Services->Wake.WakeEngineWaits();
            }
        }
    } inPass{*this};
    // An already ended dispatch makes this return true at once, which then reports the round.
    while (!Run->ItemDispatchEnded.load()) {
        if (!WatchdogPause(timing.WatchdogPassDelayMs,
                           [this] { return Run->ItemDispatchEnded.load() || AnyLineDue(); }))
            return false;
        // A dispatch that ended during the pause needs no line any more.
        if (Run->ItemDispatchEnded.load())
            break;
        bool passEnded = false;
        for (int n = 1; n <= MaxLines && !passEnded; ++n) {
            if (LineDue(n, TClock::now())) {
                // Lowered before the job starts, so only this restart's end, or JobNotStarted,
                // raises it.
                Run->RestartFinished = false;
                WaitForRestart(n,
                               TLeitungen::Create(Run, ModeRestartLeitungen, QString::number(n)));
                // Taken after the job ended, so the back-off counts from the end of the attempt.
                LastReconnect[size_t(n)] = TClock::now();
            }
            if (!Current())
                return false;
            if (n < MaxLines) {
                if (IsStopState(Run->DownloadState.load()) || Run->StopLineWatchdog.load())
                    return false;
                passEnded = Run->ItemDispatchEnded.load();
            } else {
                // A line that waits out its pause after a login that worked is no line that
                // could not be connected.
                bool noneUsable = true;
                // noneUsable stays true only if every line is flagged and not logged in; one line
                // that is unflagged or logged in keeps the run going.
                for (int m = 1; m <= MaxLines; ++m)
                    noneUsable = noneUsable && Run->LineReconnectFlags[m].load() &&
                                 !Run->LineLoggedIn[m].load();
                if (noneUsable) {
                    Run->DownloadState = DownloadNoLineConnected;
                    return false;
                }
            }
        }
        if (passEnded)
            break;
    }
    return true;
}

QString TLeitungen::ConnectionText(int line) const
{
    return QCoreApplication::translate("TLeitungen",
                                       "Verbindung %1 zum Usenet System fehlgeschlagen. ")
               .arg(line) +
           QCoreApplication::translate("TLeitungen", "Port: ") +
           QString::number(Run->EnginePort.load());
}

bool TLeitungen::TryConnect(int line)
{
    // Cleared first, so a return before any reply leaves an empty code that Connected never
    // accepts.
    LastCode.clear();
    LastText.clear();
    if (!Current())
        return false;
    // The login values of this attempt: the main thread renews the run's copy whenever they
    // change (the settings dialog, the account bar, a settings load), so each attempt uses those
    // of its moment without waiting for the window.
    const TRunRenewedSettings login = Run->RenewedSettings();
    TNntpClientPtr client = CreateLineConnection(*Run, line);
    // The client's session lock is held from setting the login values until the reply is read.
    std::lock_guard<std::mutex> session(client->SessionLock());
    client->Username = login.Username;
    client->Password = login.Password;
    client->Host = login.HostName;
    client->ClearLastReply();
    try {
        client->Connect();
    } catch (const ETransportLineFault& e) {
        // No reply to judge by: the greeting or a reply ran past the longest line.
        Log(LogChannelPrefix(line) + QString::fromUtf8(e.what()));
    } catch (...) {
        // Judged by the last reply alone.
    }
    // Whatever ended the connect, the verdict comes from the last reply the client kept.
    LastCode = client->LastReplyCode();
    LastText = client->LastReplyTextBlock();
    // Only the first refusal (481, 482 or 502) of a reconnect is kept; later tries on other ports
    // may fail differently, but LineFailed reports this one.
    if (RefusedCode.isEmpty() &&
        (LastCode == QLatin1String("481") || LastCode == QLatin1String("482") ||
         LastCode == QLatin1String("502"))) {
        RefusedCode = LastCode;
        RefusedText = LastText;
    }
    return Connected(LastCode);
}

void TLeitungen::RestartLeitungen(const QString& lineText)
{
    bool ok = false;
    // Text that is not a base-10 number from 1 to MaxLines connects nothing, but the job still
    // finishes.
    const int n = lineText.toInt(&ok, 10);
    if (ok && n >= 1 && n <= MaxLines && Current())
        ReconnectLine(n);
    Message.clear();
    QueueToMainThread([] { SyncStatus(QString()); });
    if (Current())
        Run->RestartFinished = true;
}

void TLeitungen::ReconnectLine(int n)
{
    // The line counts as logged out for the whole attempt, and the refusal kept by an earlier
    // reconnect is dropped.
    Run->LineLoggedIn[n] = false;
    RefusedCode.clear();
    RefusedText.clear();
    Log(LogChannelPrefix(n) +
        QCoreApplication::translate("TLeitungen", "Verbinden zum Usenet Server %1...").arg(n));
    // Kept because the ring is computed from the start port while EnginePort moves with each
    // retry.
    const int startPort = Run->EnginePort.load();
    if (TryConnect(n)) {
        LineConnected(n);
        return;
    }
    LogRetry(n);
    // A 502 is waited out before the ring, unless WaitOutRefusal judges it final, which ends the
    // attempt.
    if (LastCode == QLatin1String("502") && !WaitOutRefusal(n))
        return;
    RetryOnPortRing(n, startPort);
}

bool TLeitungen::RestartStopped() const
{
    return IsStopState(Run->DownloadState.load()) || !Current();
}

bool TLeitungen::WaitOutRefusal(int n)
{
    // A peer that still counts our earlier connections gets the time to drop them; any other
    // refusal is final.
    if (!LastText.startsWith(TooManyConnectionsText) &&
        !LastText.startsWith(NoAccountSharingText)) {
        LineFailed(n);
        return false;
    }
    Log(LogChannelPrefix(n) + WaitForPeerText);
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    // The wait lasts BusyWaitSteps times BusyWaitStepMs; a stop between steps leaves the line
    // flagged, so a later pass tries it again.
    for (int i = 0; i < timing.BusyWaitSteps; ++i) {
        if (RestartStopped()) {
            Run->LineReconnectFlags[n] = true;
            return false;
        }
        SleepMs(timing.BusyWaitStepMs);
    }
    return true;
}

void TLeitungen::RetryOnPortRing(int n, int startPort)
{
    bool connected = false;
    for (int k = 1; k <= 2 && !connected; ++k) {
        if (RestartStopped()) {
            Run->LineReconnectFlags[n] = true;
            return;
        }
        // Only with PortSSL equal to "0" does the port rotate; otherwise every retry uses the
        // start port.
        const int port = Run->RenewedSettings().PortSSL == QLatin1String("0")
                             ? RingPort(startPort, k, Run->EnginePort.load())
                             : startPort;
        // A changed port is kept on the run for later connects and posted to the main thread,
        // where Settings is changed.
        if (port != Run->EnginePort.load()) {
            Run->EnginePort = port;
            // The next save of the settings stores the rotated port.
            PostToMainThread([port] { Settings.Port = port; });
        }
        connected = TryConnect(n);
        if (!connected)
            LogRetry(n);
    }
    if (connected)
        LineConnected(n);
    else
        LineFailed(n);
}

void TLeitungen::LogRetry(int n)
{
    Log(LogChannelPrefix(n) + ConnectionText(n) +
        QCoreApplication::translate("TLeitungen", ", Versuche erneute Verbindung ! (") + LastCode +
        QStringLiteral(") ") + LastText);
}

void TLeitungen::LineFailed(int n)
{
    Run->LineLoggedIn[n] = false;
    // The reported failure is the first refusal of this reconnect if there was one, else the last
    // reply.
    if (RefusedCode.isEmpty())
        Run->SetLineFailure(n, LastCode, LastText);
    else
        Run->SetLineFailure(n, RefusedCode, RefusedText);
    // Flagging puts the line back into the watchdog's passes, where LineDueAt sets its pause.
    Run->LineReconnectFlags[n] = true;
    Log(LogChannelPrefix(n) + ConnectionText(n) +
        QCoreApplication::translate("TLeitungen",
                                    ", Verbindung kann nicht hergestellt werden ! (") +
        LastCode + QStringLiteral(") ") + LastText);
}

void TLeitungen::LineConnected(int n)
{
    Log(LogChannelPrefix(n) +
        QCoreApplication::translate("TLeitungen", "Verbindung %1 zum Usenet System hergestellt. ")
            .arg(n) +
        QCoreApplication::translate("TLeitungen", "Port: ") +
        QString::number(Run->EnginePort.load()) + QStringLiteral(", (") + LastCode +
        QStringLiteral(") ") + LastText);
    Run->LineLoggedIn[n] = true;
    Run->ClearLineFailure(n);
    Run->LineReconnectFlags[n] = false;
}
