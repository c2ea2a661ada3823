#include "platform/DesktopOpen.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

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
    // What xdg-open and the openers it tries print is English noise about programs the user
    // never asked for ("firefox: not found"): it stays out of the log, and the caller's German
    // box says what failed. The null device rather than a pipe: a viewer that outlives this
    // program would die of a broken pipe at its next message.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int exitCode, QProcess::ExitStatus status) {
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
