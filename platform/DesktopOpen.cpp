#include "platform/DesktopOpen.h"

#include "core/LogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// More of what xdg-open and its openers print is of no use in the log.
constexpr qint64 MaxLoggedOutput = 16 * 1024;

// What the child printed, line by line into the main log, with the opener's name in front.
void LogChildOutput(QTemporaryFile& output)
{
    QFile file(output.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.read(MaxLoggedOutput);
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            WriteMainLog(QStringLiteral("xdg-open: ") + QString::fromLocal8Bit(trimmed));
    }
}

} // namespace

void OpenWithDesktop(const QString& path, QObject* context,
                     std::function<void(TOpenFailure)> failed)
{
    if (context == nullptr)
        return;
    const QPointer<QObject> guard(context);
    auto report = [guard, failed](TOpenFailure failure) {
        if (guard && failed)
            failed(failure);
    };
    const auto reportLater = [context, report](TOpenFailure failure) {
        // Never from within the caller's own handler: the box follows the click that asked.
        QMetaObject::invokeMethod(
            context, [report, failure] { report(failure); }, Qt::QueuedConnection);
    };
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        reportLater(TOpenFailure::Missing);
        return;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        reportLater(TOpenFailure::NoOpener);
        return;
    }
    // Not owned by anything: xdg-open may wait for the program it starts (a viewer, a file
    // manager) as long as that runs, and a QProcess that is destroyed kills its child. It
    // frees itself when xdg-open ends.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QFileInfo(path).absoluteFilePath()});
    process->setStandardInputFile(QProcess::nullDevice());
    // What xdg-open (and a program it waits for) prints goes to the program's log, not to the
    // terminal. Through a file rather than a pipe: a viewer that outlives this program would
    // die of a broken pipe at its next message. The file goes with the process object.
    auto* output =
        new QTemporaryFile(QDir::tempPath() + QStringLiteral("/xdg-open-XXXXXX.log"), process);
    if (output->open()) {
        process->setStandardOutputFile(output->fileName(), QIODevice::Append);
        process->setStandardErrorFile(output->fileName(), QIODevice::Append);
    } else {
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
    }
    QObject::connect(process, &QProcess::finished, process,
                     [process, output, report](int exitCode, QProcess::ExitStatus status) {
                         LogChildOutput(*output);
                         if (status != QProcess::NormalExit || exitCode != 0)
                             report(TOpenFailure::OpenerFailed);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         report(TOpenFailure::OpenerFailed);
                         process->deleteLater();
                     });
    process->start();
}
