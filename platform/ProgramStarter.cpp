/*
 * Starts programs detached through the replaceable IProgramStarter, passing the arguments as a
 * list, and asks the shared process table whether an executable is running.
 */
#include "platform/ProgramStarter.h"

#include "platform/ProcessTable.h"
#include "platform/Replaceable.h"

#include <QFileInfo>
#include <QProcess>

namespace {
TReplaceable<IProgramStarter, TDetachedProgramStarter> Starter;
} // namespace

bool TDetachedProgramStarter::Start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

IProgramStarter& ProgramStarter()
{
    return Starter.Get();
}

void SetProgramStarter(IProgramStarter* starter)
{
    Starter.Set(starter);
}

bool IsExecutableInUse(const QString& path)
{
    // The canonical path is empty when the file does not exist, so a missing file is never
    // reported as in use.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QList<TProcessEntry> processes = ProcessTable().OwnProcesses();
    for (const TProcessEntry& process : processes)
        if (process.ExecutablePath == canonical)
            return true;
    return false;
}
