// A second program start for the single-instance tests:
//   instance_peer <folder> <recordFile> <stayMs> [arguments...]
// hands its command line (with the arguments) to the instance of <folder> and exits 0, or, when
// none runs, becomes that instance, appends every command line handed to it as one line to
// <recordFile> and exits 3 after <stayMs>; exits 4 when it had to start as a further instance.
// MV_PEER_REPLY_WAIT_MS shortens its reply wait (10 s).
#include "core/InstanceArguments.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    if (args.size() < 4)
        return 2;
    const QString folder = args[1];
    const QString recordFile = args[2];
    const int stayMs = args[3].toInt();
    QStringList commandLine{args[0]};
    commandLine << args.mid(4);

    TInstanceTiming timing;
    timing.ReplyWaitMs = qEnvironmentVariableIntValue("MV_PEER_REPLY_WAIT_MS");
    if (timing.ReplyWaitMs <= 0)
        timing.ReplyWaitMs = 10000;
    TSingleInstance instance(folder, timing);
    const TInstanceCheck result =
        instance.CheckSingleInstance(BuildHandedCommandLine(commandLine, QDir::currentPath()));
    if (EndsThisStart(result))
        return 0;
    if (result == TInstanceCheck::FurtherInstance)
        return 4;
    instance.SetHandOverHandler([&recordFile](const QString& handed) {
        QFile f(recordFile);
        if (f.open(QIODevice::Append))
            f.write(handed.toUtf8() + '\n');
    });
    QTimer::singleShot(stayMs, &app, &QCoreApplication::quit);
    app.exec();
    return 3;
}
