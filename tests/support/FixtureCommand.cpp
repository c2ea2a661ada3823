/*
 * Parses "start|stop STATE-FILE" and, for both verbs, first ends whatever the state file still
 * describes. Stop then returns 0, and start hands the file to the server's Start and returns its
 * exit code.
 */
#include "tests/support/FixtureCommand.h"

#include <QCoreApplication>

#include <cstdio>

int RunFixtureCommand(int argc, char** argv, const TFixtureServer& server)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A wrong argument count or an unknown verb prints the usage line and returns 2 before
    // anything is stopped.
    if (args.size() != 3 ||
        (args[1] != QLatin1String("start") && args[1] != QLatin1String("stop"))) {
        std::fprintf(stderr, "usage: %s start|stop STATE-FILE\n", argv[0]);
        return 2;
    }
    const QString stateFile = args[2];
    // A failed stop only prints a note; it does not keep start from going on.
    if (!server.StopDescribed(stateFile))
        std::fprintf(stderr, "%s: %s\n", qPrintable(stateFile), qPrintable(server.NothingToStop));
    if (args[1] == QLatin1String("stop"))
        return 0;
    return server.Start(stateFile);
}
