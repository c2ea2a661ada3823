#pragma once
// The command line that a second start hands over to the running instance: built by the sender
// from its arguments, read back parameter by parameter by the receiver, and the NZB and
// transfer-list files it names imported and opened. The same file rule serves the program's own
// command line when the main window is first shown. Main thread only.
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Characters kept of one parameter; the rest of a longer parameter is skipped, so it never turns
// into a parameter of its own.
inline constexpr int MaxParamLength = 4096;

// The parameter that starts at pos of text (blanks, control characters and a pair of double
// quotes before it are skipped; double quotes enclose blanks and are dropped; inside them \" and
// \\ stand for a double quote and a backslash). pos is moved past the parameter; an empty result
// means the text has ended.
QString ParseNextParam(const QString& text, int& pos);

// The parameters after the program path, up to the first empty one.
int HandedParamCount(const QString& commandLine);
// The index-th parameter after the program path (1-based); empty when there is none.
QString HandedParamStr(const QString& commandLine, int index);
QStringList HandedParams(const QString& commandLine);

// The text a second start hands over: the program path and the arguments, each enclosed in
// double quotes when it holds a blank, a control character or a double quote. File parameters that
// are relative are made absolute against workingFolder, because the running instance has a folder
// of its own.
QString BuildHandedCommandLine(const QStringList& arguments, const QString& workingFolder);

enum class TCommandLineFile { None, Nzb, Mrv };
// By the last three characters of the parameter, upper-cased: "NZB" or "MRV" (no dot needed).
TCommandLineFile CommandLineFileKind(const QString& param);

// What the files of a command line are handed to; the main window sets both.
struct TInstanceArgumentHandlers {
    std::function<void(const QString& path)> ImportNZBFiles;
    std::function<void(const QString& path)> OpenTransferListFile;
};

// The running instance's side of the hand-over. A command line that arrives before the main
// window has been shown (the transfer list may not exist yet) waits in a queue until
// SetMainWindowShown, which FormShow calls after it has opened the program's own command-line
// files.
class TInstanceArguments
{
public:
    void SetHandlers(TInstanceArgumentHandlers handlers);

    // Imports every parameter ending in NZB and opens every one ending in MRV, in order; empty
    // ones are skipped.
    void HandleCommandLineFiles(const QStringList& params) const;
    // The files of one handed command line (the program path is not a parameter).
    void HandleInstanceArguments(const QString& handedCommandLine) const;

    // A hand-over that has arrived: handled at once when the window has been shown, else queued.
    void ReceiveHandedCommandLine(const QString& handedCommandLine);
    // The window has been shown: from now on hand-overs are handled at once, and the queued ones
    // are handled now in the order they arrived.
    void SetMainWindowShown();
    bool MainWindowShown() const { return WindowShown; }
    int QueuedCount() const { return int(Queue.size()); }

private:
    TInstanceArgumentHandlers Handlers;
    std::deque<QString> Queue;
    bool WindowShown = false;
};

// The program's one receiver of hand-overs.
extern TInstanceArguments InstanceArguments;
