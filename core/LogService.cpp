/*
 * Carries the status panel text and the main, error and twenty line logs to the window's memos
 * and, in debug mode, to one file per channel in LogDir. Every status and log entry point first
 * drains the main-thread queue, so worker lines queued earlier are written ahead of its own.
 * Non-empty status texts also go on to the main or error log with a time stamp, and worker
 * messages come in through RouteChannelMessage by their two-digit channel prefix.
 */
#include "core/LogService.h"

#include "core/DateTimeFormat.h"
#include "core/MainThread.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

QString LastStatusText;
QString LogDir;

namespace {

// The single window surface; while it is null, status and memo calls skip the window and only the
// files are written.
ILogSurface* Surface = nullptr;

// Appends one line to the channel's file. Append-and-create never empties an existing log; a
// folder that cannot be written drops the file line and keeps everything else going.
void AppendToFile(int channel, const QString& line)
{
    // With no folder set, the line reaches the memo only.
    if (LogDir.isEmpty())
        return;
    QFile f(QDir(LogDir).filePath(LogFileName(channel)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    f.write(line.toUtf8());
    f.write("\r\n");
    f.close();
}

void AddToMemo(int channel, const QString& line, int cap)
{
    if (Surface == nullptr)
        return;
    // The memo is emptied whole, not trimmed, once it holds more than cap lines: with cap 500, a
    // 501-line memo is cleared and the new line becomes its only line.
    if (Surface->MemoLineCount(channel) > cap)
        Surface->ClearMemo(channel);
    Surface->AppendMemoLine(channel, line);
}

void ClearMemoPast(int channel, int cap)
{
    if (Surface != nullptr && Surface->MemoLineCount(channel) > cap)
        Surface->ClearMemo(channel);
}

} // namespace

void SetLogSurface(ILogSurface* surface)
{
    Surface = surface;
}

ILogSurface* LogSurface()
{
    return Surface;
}

QString LogFileName(int channel)
{
    if (channel == MainLogChannel)
        return QStringLiteral("HauptLog.log");
    if (channel == ErrorLogChannel)
        return QStringLiteral("FehlerLog.log");
    return QStringLiteral("LeitungsLog%1.log").arg(channel);
}

QString StampLine(const QString& text)
{
    return FormatLogStamp(QDateTime::currentDateTime()) + QLatin1Char(' ') + text;
}

void ShowStatus(const QString& text)
{
    DrainMainThreadQueue();
    if (Surface != nullptr)
        Surface->SetStatusPanelText(text);
    LastStatusText = text;
    // An empty text clears the panel and LastStatusText without writing a log line;
    // ShowStatusAndClear relies on this for its second call.
    if (!text.isEmpty())
        WriteMainLog(text);
}

void ShowStatusAndClear(const QString& text)
{
    ShowStatus(text);
    ShowStatus(QString());
}

void DisplayErrorStatus(const QString& text)
{
    DrainMainThreadQueue();
    if (Surface != nullptr)
        Surface->SetStatusPanelText(text);
    LastStatusText = text;
    if (!text.isEmpty())
        WriteErrorLog(text);
}

void WriteMainLog(const QString& text)
{
    DrainMainThreadQueue();
    if (!text.isEmpty())
        AppendMainLog(StampLine(text));
}

void WriteErrorLog(const QString& text)
{
    DrainMainThreadQueue();
    if (!text.isEmpty())
        AppendErrorLog(StampLine(text));
}

void AppendMainLog(const QString& line)
{
    DrainMainThreadQueue();
    // In debug mode the line goes to the file and to a memo capped at 1000; otherwise it goes only
    // to a memo capped at 500.
    if (DebugModeOn()) {
        AppendToFile(MainLogChannel, line);
        AddToMemo(MainLogChannel, line, 1000);
    } else {
        AddToMemo(MainLogChannel, line, 500);
    }
}

void AppendErrorLog(const QString& line)
{
    DrainMainThreadQueue();
    // Outside debug mode an error line reaches neither a file nor a memo.
    if (DebugModeOn()) {
        AppendToFile(ErrorLogChannel, line);
        AddToMemo(ErrorLogChannel, line, 1000);
    }
}

void AppendLineLog(int line, const QString& text)
{
    DrainMainThreadQueue();
    // Only channels 1..20 are line logs; any other number, including the main and error channel
    // numbers, is dropped.
    if (line < 1 || line > 20)
        return;
    if (DebugModeOn()) {
        AppendToFile(line, text);
        ClearMemoPast(line, 500);
    } else {
        ClearMemoPast(line, 1000);
    }
    if (Settings.LogsOff() && Surface != nullptr)
        Surface->AppendMemoLine(line, text);
}

bool SaveLogToFile(const QString& target, int channel)
{
    DrainMainThreadQueue();
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Outside debug mode the memo is saved; in debug mode the channel's file is copied instead,
    // since the file is not cleared the way the memo is.
    if (!DebugModeOn()) {
        if (Surface != nullptr) {
            for (const QString& l : Surface->MemoLines(channel)) {
                out.write(l.toUtf8());
                out.write("\r\n");
            }
        }
    } else {
        QFile source(QDir(LogDir).filePath(LogFileName(channel)));
        if (source.open(QIODevice::ReadOnly)) {
            while (!source.atEnd()) {
                QByteArray l = source.readLine();
                // Strips the line end that readLine keeps, so each line is written with exactly
                // one CRLF: "abc\r\n" becomes "abc" followed by "\r\n".
                while (l.endsWith('\n') || l.endsWith('\r'))
                    l.chop(1);
                out.write(l);
                out.write("\r\n");
            }
        }
    }
    out.flush();
    // Returns true once the target has opened, even when the source file could not be read and
    // nothing was copied.
    return true;
}

void DeleteLogFiles()
{
    if (LogDir.isEmpty())
        return;
    QDir dir(LogDir);
    dir.remove(LogFileName(MainLogChannel));
    dir.remove(LogFileName(ErrorLogChannel));
    for (int line = 1; line <= 20; ++line)
        dir.remove(LogFileName(line));
}

void RouteChannelMessage(const QString& message)
{
    const auto isDigit = [&](qsizetype i) {
        return message[i] >= QLatin1Char('0') && message[i] <= QLatin1Char('9');
    };
    if (message.size() < 2 || !isDigit(0) || !isDigit(1))
        return;
    const int channel = (message[0].unicode() - u'0') * 10 + (message[1].unicode() - u'0');
    const QString text = message.mid(2);
    if (text.isEmpty())
        return;
    if (channel == 0)
        AppendErrorLog(StampLine(text));
    else if (channel >= 1 && channel <= 20)
        AppendLineLog(channel, StampLine(text));
}

QString LogChannelPrefix(int channel)
{
    // Zero-padded to two digits: 7 gives "07" and 0 gives "00".
    return QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
}

void PumpEventsOnce()
{
    // No log routine calls it: the memos repaint when the event loop next runs. It stays for the
    // callers outside the log service until they no longer let the event loop run.
    // Inside the run of the workers' queue the event loop gets its turn once the queue is done.
    if (MainThreadQueueDraining())
        return;
    if (Surface != nullptr)
        Surface->ProcessEventsOnce();
    else if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
}

bool DebugModeOn()
{
    return Settings.DebugModusOn();
}
