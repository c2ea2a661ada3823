#include "engine/RunMonitors.h"

#include "engine/EngineRun.h"
#include "engine/EngineWake.h"
#include "engine/IRunHost.h"
#include "engine/Timing.h"

#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/TTransferListe.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Callers wrap their literal in QT_TRANSLATE_NOOP("RunMonitors", …) so that lupdate finds it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("RunMonitors", text);
}

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString ClearedSpeedPanelText()
{
    return QStringLiteral("(0 L) 0.00 KB/s");
}

QString ClearedTimePanelText()
{
    return Tr(QT_TRANSLATE_NOOP("RunMonitors", "0 Std. 0 min."));
}

// ---- connection-loss check -------------------------------------------------------------------

TPDownThread::TPDownThread(TEngineRunPtr run, IRunHost& host)
    : TRunMonitorThread(QStringLiteral("TDownloadPruef"), std::move(run),
                        &TEngineRun::StopConnectionCheck, host)
{
}

void TPDownThread::SyncMainLog(IRunHost&, const QString& message)
{
    AppendMainLog(StampLine(message));
}

void TPDownThread::DropAllLines()
{
    for (int n = 1; n <= MaxLines; ++n) {
        if (TNntpClientPtr client = Run->LineConnection(n)) {
            // A client that a worker is using is aborted instead, so two threads never talk
            // over one client; the worker's command then fails as a line fault.
            try {
                client->DisconnectOrAbort(true);
            } catch (...) {
            }
        }
        Run->LineThreadCounts[n] = 0;
    }
    Run->ActiveLineCount = 0;
}

void TDownloadPruef::CheckConnections()
{
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    while (!MustEnd()) {
        for (int i = 0; i < timing.ConnectionCheckIdleSteps; ++i) {
            if (!Wait(timing.ConnectionCheckStepMs))
                break;
        }
        for (int n = 1; n <= MaxLines && !MustEnd(); ++n) {
            if (!Run->LineConnection(n) || Run->LineWorkCounts[n].load() == 0)
                continue;
            // A transfer that moves has work events; one that has ended has had its last.
            const std::uint32_t before = Run->LineWorkEvents[n].load();
            if (!Wait(timing.ConnectionCheckWindowMs))
                break;
            if (Run->LineWorkEvents[n].load() != before)
                continue;
            Message = Tr(QT_TRANSLATE_NOOP(
                "RunMonitors",
                "Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch "
                "Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden..."));
            // Queued ahead of what the drop makes the workers log, and without waiting for the
            // window; the text goes along, as the monitor may have ended when it is written.
            QueueToMainThread([&host = Host, message = Message] { SyncMainLog(host, message); });
            if (!Current())
                return;
            // The dispatcher hears of the drop before any line goes: a segment that the drop
            // gives back on line after line would otherwise reach its give-back limit and
            // finish the item as missing before the dispatcher knows that the run caused it.
            ++Run->RunningLineDrops;
            Run->ConnectionLostFlag = true;
            DropAllLines();
            --Run->RunningLineDrops;
            Run->Services->Wake.WakeEngineWaits();
            break;
        }
    }
    if (Current())
        Run->StopConnectionCheck = true;
}

// ---- speed and remaining-time display --------------------------------------------------------

TZeitThread::TZeitThread(TEngineRunPtr run, TTransferListe& list, IRunHost& host)
    : TRunMonitorThread(QStringLiteral("TBeginZeitRechnung"), std::move(run),
                        &TEngineRun::StopTimeCalculation, host),
      List(list)
{
}

QString TZeitThread::FormatSpeedText(double kbPerSecond)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("ca. ") + locale.toString(kbPerSecond, 'f', 1) + QStringLiteral(" KB/s");
}

QString TZeitThread::FormatTimeText(double pendingBytes, double kbPerSecond)
{
    qint64 hours = 0;
    qint64 rest = 0;
    const double minutes = std::round(pendingBytes / 1024.0 / kbPerSecond / 60.0);
    if (std::isfinite(minutes) && std::fabs(minutes) < 9.0e15) {
        const auto whole = static_cast<qint64>(minutes);
        hours = whole / 60;
        rest = whole - hours * 60;
    }
    return Tr(QT_TRANSLATE_NOOP("RunMonitors", "ca. %1 Std. %2 min.")).arg(hours).arg(rest);
}

void TZeitThread::ShowTimes(const TEngineRun& run, IRunHost& host, const QString& speedText,
                            const QString& timeText)
{
    // A figure the monitor queued just before the run's end is stale once the end has reset the
    // panels and the tray hint.
    if (run.Superseded.load() || run.StopTimeCalculation.load())
        return;
    const QString lines =
        QStringLiteral("(") + QString::number(run.ActiveLineCount.load()) + QStringLiteral(" L) ");
    if (!run.CheckRunFlag.load()) {
        host.SetStatusPanelText(5, timeText);
        host.SetStatusPanelText(3, lines + speedText);
    } else {
        host.SetStatusPanelText(5, ClearedTimePanelText());
        host.SetStatusPanelText(3, lines + speedText);
    }
    const int min = host.GaugeMinimum();
    const int max = host.GaugeMaximum();
    const int percent =
        max > min ? int((qint64(host.GaugePosition()) - min) * 100 / (qint64(max) - min)) : 0;
    host.SetTrayHint(Tr(QT_TRANSLATE_NOOP("RunMonitors", "Status :")) + QLatin1Char(' ') +
                     QString::number(percent) + Tr(QT_TRANSLATE_NOOP("RunMonitors", " Prozent")) +
                     CrLf + Tr(QT_TRANSLATE_NOOP("RunMonitors", "Gesamtgröße :")) +
                     QLatin1Char(' ') + host.StatusPanelText(2) + CrLf +
                     Tr(QT_TRANSLATE_NOOP("RunMonitors", "Speed :")) + QLatin1Char(' ') +
                     host.StatusPanelText(3) + CrLf +
                     Tr(QT_TRANSLATE_NOOP("RunMonitors", "Restzeit :")) + QLatin1Char(' ') +
                     host.StatusPanelText(5));
    host.HideTrayHint();
}

void TZeitThread::ClearTimes(const TEngineRun& run, IRunHost& host)
{
    if (run.Superseded.load())
        return;
    host.SetStatusPanelText(3, ClearedSpeedPanelText());
    host.SetStatusPanelText(5, ClearedTimePanelText());
}

void TBeginZeitRechnung::CalculateTimes()
{
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    while (Wait(timing.TimeCalculationCycleMs)) {
        double speed = 0.0;
        for (int n = 1; n <= MaxLines; ++n)
            speed += Run->LineSpeeds[n].load();
        SpeedText = FormatSpeedText(speed);
        // Published by the main thread; the list itself is not read from here.
        const double pending = List.PendingSizeSnapshot();
        // Queued: the calculation does not wait for the window. The run controller runs what is
        // left of the queue before the window goes.
        if (Run->CheckRunFlag.load()) {
            QueueShowTimes();
        } else if (speed > 0) {
            TimeText = FormatTimeText(pending, speed);
            QueueShowTimes();
        }
    }
    QueueToMainThread([run = Run, &host = Host] { ClearTimes(*run, host); });
}

void TZeitThread::QueueShowTimes()
{
    QueueToMainThread([run = Run, &host = Host, speed = SpeedText, time = TimeText] {
        ShowTimes(*run, host, speed, time);
    });
}
