/*
 * Runs external programs for the platform layer through a replaceable runner. CommandRunner hands
 * out the one in place, SetCommandRunner swaps it, and TProcessCommandRunner does real runs with
 * QProcess.
 */
#include "platform/CommandRunner.h"

#include "platform/Replaceable.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
TReplaceable<ICommandRunner, TProcessCommandRunner> Instance;
} // namespace

bool TProcessCommandRunner::Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    // A tool that is not installed fails here rather than as a failed start.
    const QString path =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(path, arguments);
    if (!process.waitForStarted(timeoutMs))
        return false;
    // timeoutMs bounds the start and the finish separately, so a run can last up to about twice
    // that. A program that overruns is killed and given one second to end.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

ICommandRunner& CommandRunner()
{
    return Instance.Get();
}

void SetCommandRunner(ICommandRunner* runner)
{
    Instance.Set(runner);
}
