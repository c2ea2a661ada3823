// The ctest fixture of the INN tests (the test programs find the server through
// MV_INN_TEST_SERVER). Without inn2 nothing starts and the tests skip as they would alone.
#include "tests/support/FixtureCommand.h"
#include "tests/support/InnServer.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    TFixtureServer server;
    server.StopDescribed = [](const QString& file) { return TInnServer::StopDescribed(file); };
    server.NothingToStop = QStringLiteral("named no test INN; only the file was removed");
    server.Start = [](const QString& stateFile) {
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
    };
    return RunFixtureCommand(argc, argv, server);
}
