#pragma once
// The status line and the logs: one status panel, the main log, the error log and one log per
// line 1..20. Each log is a memo of the main window and, while Settings.DebugModus is "1", a file
// in LogDir. All routines run on the main thread; a status or log call appends and returns and
// never lets the event loop run, so no handler or timer runs inside it: the panel and the memos
// repaint when the event loop next runs. Worker threads reach the logs only through
// RouteChannelMessage, queued to the main thread (QueueToMainThread); every status and log call
// first writes what the workers queued before it, so the lines keep the order they happened in.
#include <QString>
#include <QStringList>

// Log channels, as SaveLogToFile numbers them: 1..20 the line logs, 21 main, 22 error.
constexpr int MainLogChannel = 21;
constexpr int ErrorLogChannel = 22;

// What the log service needs of the window that shows it. The main window implements it, tests
// use a fake; without one, memo lines go nowhere and files are still written.
class ILogSurface
{
public:
    virtual ~ILogSurface() = default;
    virtual void SetStatusPanelText(const QString& text) = 0;
    virtual int MemoLineCount(int channel) const = 0;
    virtual void ClearMemo(int channel) = 0;
    virtual void AppendMemoLine(int channel, const QString& line) = 0;
    virtual QStringList MemoLines(int channel) const = 0;
    // Lets the event loop run once; only PumpEventsOnce asks for it.
    virtual void ProcessEventsOnce() = 0;
};

void SetLogSurface(ILogSurface* surface);
ILogSurface* LogSurface();

// The last text given to ShowStatus or DisplayErrorStatus (the wait form shows it).
extern QString LastStatusText;
// The folder of the log files.
extern QString LogDir;

void ShowStatus(const QString& text);
// The text reaches the main log and the status panel is cleared again.
void ShowStatusAndClear(const QString& text);
void DisplayErrorStatus(const QString& text);
void WriteMainLog(const QString& text);
void WriteErrorLog(const QString& text);
void AppendMainLog(const QString& line);
void AppendErrorLog(const QString& line);
void AppendLineLog(int line, const QString& text);
// Appends the channel's log to the target file; returns false when the target cannot be opened.
bool SaveLogToFile(const QString& target, int channel);
void DeleteLogFiles();
// The log file name of a channel ("LeitungsLog7.log", "HauptLog.log", "FehlerLog.log").
QString LogFileName(int channel);
// "date time text" as log lines are written.
QString StampLine(const QString& text);

// A worker's message with its two-digit channel prefix: "00" error log, "01".."20" the line's log,
// any other number dropped; an empty rest is dropped too.
void RouteChannelMessage(const QString& message);
// The two-digit prefix RouteChannelMessage reads: "00" for the error log, "01".."20" for a line.
QString LogChannelPrefix(int channel);
// Lets the event loop run once: through the log surface when there is one, else the
// application's own loop (none without an application). The log routines do not call it.
void PumpEventsOnce();
// True while Settings.DebugModus is "1": logs are written to files and the detail lines shown.
bool DebugModeOn();
