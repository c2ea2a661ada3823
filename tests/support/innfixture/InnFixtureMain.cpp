// The ctest fixture of the INN tests: "start FILE" starts one throwaway INN and describes it in
// FILE (the test programs find it through MV_INN_TEST_SERVER); "stop FILE" ends it and removes
// its folder. A server left behind by an interrupted run is ended before a new one starts.
// Without inn2 nothing starts and the tests skip as they would alone.
#include "tests/support/InnServer.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 ||
        (args[1] != QLatin1String("start") && args[1] != QLatin1String("stop"))) {
        std::fprintf(stderr, "usage: %s start|stop STATE-FILE\n", argv[0]);
        return 2;
    }
    const QString stateFile = args[2];
    if (!TInnServer::StopDescribed(stateFile))
        std::fprintf(stderr, "%s named no test INN; only the file was removed\n",
                     qPrintable(stateFile));
    if (args[1] == QLatin1String("stop"))
        return 0;
    if (!TInnServer::Available()) {
        std::printf("INN (inn2) is not installed: no server, the INN tests skip\n");
        return 0;
    }
    TInnServer inn;
    inn.OutliveThisProcess();
    if (!inn.Start("testuser", "testpass", {}) || !inn.Describe(stateFile)) {
        std::fprintf(stderr, "no test INN: %s\n", inn.Error().c_str());
        QFile::remove(stateFile);
        return 1;
    }
    std::printf("test INN reading on 127.0.0.1:%u, described in %s\n", unsigned(inn.Port()),
                qPrintable(stateFile));
    inn.Detach();
    return 0;
}
