#pragma once
// Finding and ending the par/rar tool left over from an earlier run. Only processes of the
// current user are looked at, a process is known by the full path of its executable, and only
// a program in the program's own Tools folder can be asked for: a bare name or a path elsewhere
// matches nothing, so no other program of the user can be ended by a look-alike name.
#include <QList>
#include <QString>

struct TProcessEntry {
    qint64 Pid = 0;
    QString ExecutablePath;
};

class IProcessTable
{
public:
    virtual ~IProcessTable() = default;
    // The running processes of the current user with their executable paths.
    virtual QList<TProcessEntry> OwnProcesses() = 0;
    // Ends the process; true when it has ended.
    virtual bool Terminate(qint64 pid) = 0;
};

// The /proc table of Linux; Terminate sends SIGTERM, then SIGKILL when the process is still
// there after a short wait.
class TProcProcessTable : public IProcessTable
{
public:
    explicit TProcProcessTable(int graceMs = 1000) : GraceMs(graceMs) {}
    QList<TProcessEntry> OwnProcesses() override;
    bool Terminate(qint64 pid) override;

private:
    int GraceMs;
};

IProcessTable& ProcessTable();
// Puts a table in place (nullptr: /proc again); the caller keeps ownership.
void SetProcessTable(IProcessTable* table);

// The canonical path of a program directly in the Tools folder of the program folder, or an
// empty text when the path names anything else.
QString ToolsProgramPath(const QString& path);

// The par/rar tool: the Tools folder of the program folder followed by the deployment setting
// Tools/ParRarProgram ("parnrar.exe" when missing or when it is not a plain file name).
QString ParRarToolPath();

// True when a process of the current user runs the Tools program of that full path.
bool IsProcessRunning(const QString& programPath);
// Ends the first such process; true when one was ended.
bool KillProcess(const QString& programPath);
