/*
 * Keeps the id and program path of the tool process started last, under Guard, and checks them
 * against /proc on every query, so State, PostQuit and ProcessId act only while that id still runs
 * the same file for this user. Run drops the lock while the process starts; Starting marks that
 * span.
 */
#include "engine/ParRarRunner.h"

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>

#include <climits>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

bool IsOwnToolProcess(qint64 pid, const QString& programPath)
{
    if (pid <= 0)
        return false;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    struct stat info {
    };
    // A process that is gone, or that belongs to another user, fails here before its link is read.
    if (stat(proc.constData(), &info) != 0 || info.st_uid != getuid())
        return false;
    char exe[PATH_MAX] = {};
    // A process that has ended (a zombie too) has no executable link any more.
    const ssize_t n = readlink((proc + "/exe").constData(), exe, sizeof exe - 1);
    if (n <= 0)
        return false;
    const QString canonical = QFileInfo(programPath).canonicalFilePath();
    // readlink adds no terminating zero, so the path is built from its n bytes; a programPath that
    // no longer exists has an empty canonical path and never matches.
    return !canonical.isEmpty() && QString::fromLocal8Bit(exe, n) == canonical;
}

bool TParRarRunner::OwnsRunningProcess() const
{
    return IsOwnToolProcess(Pid, Program);
}

TParRarRunnerState TParRarRunner::State() const
{
    std::lock_guard lock(Guard);
    if (Starting)
        return TParRarRunnerState::Running;
    return OwnsRunningProcess() ? TParRarRunnerState::Waiting : TParRarRunnerState::Ready;
}

bool TParRarRunner::Run(const QString& program, const QStringList& arguments,
                        const QString& workingFolder)
{
    {
        std::lock_guard lock(Guard);
        if (Starting)
            return false;
        Starting = true;
    }
    qint64 pid = 0;
    // The lock is not held while the process starts, so State and the other calls are not blocked
    // meanwhile; a second Run in that span returns false because Starting is set.
    const bool started = QProcess::startDetached(program, arguments, workingFolder, &pid);
    std::lock_guard lock(Guard);
    Starting = false;
    // A failed start keeps the earlier Pid and Program.
    if (!started)
        return false;
    Pid = pid;
    Program = program;
    return true;
}

void TParRarRunner::StopWaiting()
{
    std::lock_guard lock(Guard);
    Pid = 0;
    Program.clear();
}

bool TParRarRunner::PostQuit()
{
    std::lock_guard lock(Guard);
    if (!OwnsRunningProcess())
        return false;
    return kill(pid_t(Pid), SIGTERM) == 0;
}

qint64 TParRarRunner::ProcessId() const
{
    std::lock_guard lock(Guard);
    return OwnsRunningProcess() ? Pid : 0;
}
