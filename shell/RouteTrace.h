#pragma once
// The route trace of the log tab: which program traces the route on this machine and which host
// names may be handed to it.
#include <QString>
#include <QStringList>

// A host may be traced when it is not empty, does not begin with "-" (it would be read as an
// option) and holds no blank or control character.
bool IsTraceableHost(const QString& host);
// The tracing program: traceroute when installed, else tracepath; empty when neither is found.
QString RouteTraceProgram();
// The program's arguments: the host alone, as one argument.
QStringList RouteTraceArguments(const QString& host);
