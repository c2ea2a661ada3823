/*
 * Decides whether a host name may be traced, finds the tracing program on PATH, and passes the
 * host to it as one argument.
 */
#include "shell/RouteTrace.h"

#include <QStandardPaths>

bool IsTraceableHost(const QString& host)
{
    if (host.isEmpty() || host.startsWith(QLatin1Char('-')))
        return false;
    for (QChar c : host) {
        // Characters in Unicode's control category are refused along with the ASCII control range.
        if (c.isSpace() || c.category() == QChar::Other_Control || c.unicode() < 0x20 ||
            c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString RouteTraceProgram()
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("traceroute"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("tracepath"));
    // Only tracepath is also looked for in the usual system folders when PATH does not contain it.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(
            QStringLiteral("tracepath"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                          QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    return program;
}

QStringList RouteTraceArguments(const QString& host)
{
    return {host};
}
