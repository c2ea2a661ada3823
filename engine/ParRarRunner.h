#pragma once
// The process runner that starts and stops the par/rar tool. The tool is started detached (it
// keeps running when the program ends); the runner remembers the one it started last and counts
// it as its own only while that process id still runs the same program file for this user, so a
// recycled process id is never sent anything. Safe on any thread.
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

enum class TParRarRunnerState {
    Ready,   // no process of its own
    Running, // starting one
    Waiting  // its process runs and it watches it
};

class TParRarRunner
{
public:
    TParRarRunnerState State() const;
    // Starts program with the argument list (never through a shell) in workingFolder; false when
    // it could not be started or another start is under way.
    bool Run(const QString& program, const QStringList& arguments, const QString& workingFolder);
    // Forgets its process, which keeps running.
    void StopWaiting();
    // Asks its process to end (SIGTERM); false when it has none.
    bool PostQuit();
    // Its process id, 0 when it has none.
    qint64 ProcessId() const;

private:
    bool OwnsRunningProcess() const; // with Guard held

    mutable std::mutex Guard;
    qint64 Pid = 0;
    QString Program;
    bool Starting = false;
};

// True when process pid belongs to this user and runs the program file programPath (compared
// by canonical path).
bool IsOwnToolProcess(qint64 pid, const QString& programPath);
