/*
 * Lists the current user's processes from /proc with their executable paths and ends a process by
 * pid, behind the replaceable IProcessTable so a test can put another table in place. The free
 * functions first reduce the requested path to the canonical path of a file directly in the Tools
 * folder. An empty result stops them before the table is read. IsProcessRunning and KillProcess
 * then compare that canonical path with each entry's executable path, which the kernel reports
 * already resolved, so a symlink or a ".." in the request cannot widen the match.
 */
#include "platform/ProcessTable.h"

#include "platform/Replaceable.h"

#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

TReplaceable<IProcessTable, TProcProcessTable> Instance;

// A process that has ended but is not yet reaped by its parent counts as ended.
bool Alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The process name in parentheses may itself contain ')' and spaces, so the last ')' is taken,
    // and the state letter follows it after one space: "42 (a) b) Z 1" gives 'Z'. A stat line that
    // cannot be parsed this way counts as alive.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || close + 2 >= line.size() || line.at(close + 2) != 'Z';
}

} // namespace

QList<TProcessEntry> TProcProcessTable::OwnProcesses()
{
    QList<TProcessEntry> result;
    // Compares against the real user id. A directory owned by another user is skipped, and so is a
    // process whose exe link cannot be read, since that gives an empty target.
    const uid_t me = ::getuid();
    const QStringList entries =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok, 10);
        if (!ok || pid <= 0)
            continue;
        const QByteArray dir = QFile::encodeName(QStringLiteral("/proc/") + name);
        struct stat st {
        };
        if (::stat(dir.constData(), &st) != 0 || st.st_uid != me)
            continue;
        QString exe =
            QFile::symLinkTarget(QStringLiteral("/proc/") + name + QStringLiteral("/exe"));
        if (exe.isEmpty())
            continue;
        // An executable replaced while it runs (an update) still names the program.
        const QString deleted = QStringLiteral(" (deleted)");
        if (exe.endsWith(deleted))
            exe.chop(deleted.size());
        result.append({pid, exe});
    }
    return result;
}

bool TProcProcessTable::Terminate(qint64 pid)
{
    // When SIGTERM cannot be sent (no such process, no permission), this returns false at once
    // without waiting.
    if (pid <= 0 || ::kill(pid_t(pid), SIGTERM) != 0)
        return false;
    QElapsedTimer waited;
    waited.start();
    while (Alive(pid)) {
        // Polls every 10 ms. After GraceMs (1000 by default) SIGKILL follows and gets at most one
        // more second, so the call blocks for about GraceMs plus 1000 ms at worst.
        if (waited.elapsed() >= GraceMs) {
            ::kill(pid_t(pid), SIGKILL);
            QElapsedTimer killed;
            killed.start();
            while (Alive(pid) && killed.elapsed() < 1000)
                QThread::msleep(10);
            return !Alive(pid);
        }
        QThread::msleep(10);
    }
    return true;
}

IProcessTable& ProcessTable()
{
    return Instance.Get();
}

void SetProcessTable(IProcessTable* table)
{
    Instance.Set(table);
}

QString ToolsProgramPath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return {};
    const QString tools = QFileInfo(ProgramFolder() + QStringLiteral("Tools")).canonicalFilePath();
    const QFileInfo program(path);
    const QString canonical = program.canonicalFilePath();
    if (tools.isEmpty() || canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return {};
    // Only a file directly inside Tools passes; one in a subfolder of Tools has a different parent
    // path and gives empty text.
    if (QFileInfo(canonical).absolutePath() != tools)
        return {};
    return canonical;
}

QString ParRarToolPath()
{
    const QString fallback = QStringLiteral("parnrar.exe");
    QString name = DeploymentValue(QStringLiteral("Tools/ParRarProgram"), fallback).trimmed();
    // One file name inside Tools, never a path that leads elsewhere.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        name = fallback;
    return ProgramFolder() + QStringLiteral("Tools/") + name;
}

bool IsProcessRunning(const QString& programPath)
{
    const QString wanted = ToolsProgramPath(programPath);
    if (wanted.isEmpty())
        return false;
    const QList<TProcessEntry> processes = ProcessTable().OwnProcesses();
    for (const TProcessEntry& p : processes) {
        if (p.ExecutablePath == wanted)
            return true;
    }
    return false;
}

bool KillProcess(const QString& programPath)
{
    const QString wanted = ToolsProgramPath(programPath);
    if (wanted.isEmpty())
        return false;
    const QList<TProcessEntry> processes = ProcessTable().OwnProcesses();
    for (const TProcessEntry& p : processes) {
        // This process is never ended, even when it runs that program itself. Only the first other
        // match is terminated, and its result is returned.
        if (p.ExecutablePath == wanted && qint64(::getpid()) != p.Pid)
            return ProcessTable().Terminate(p.Pid);
    }
    return false;
}
