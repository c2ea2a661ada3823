// The ctest fixture of the PostgreSQL tests: one seeded cluster for the run (the test programs
// find it through MV_PG_TEST_CLUSTER).
#include "tests/support/FixtureCommand.h"
#include "tests/support/PgTestCluster.h"

#include <cstdio>

int main(int argc, char** argv)
{
    TFixtureServer server;
    server.StopDescribed = [](const QString& file) { return TPgTestCluster::StopDescribed(file); };
    server.NothingToStop = QStringLiteral("the cluster in it could not be read; left as it was");
    server.Start = [](const QString& stateFile) {
        TPgTestCluster cluster;
        if (!cluster.Start() || !cluster.Seed() || !cluster.Describe(stateFile)) {
            std::fprintf(stderr, "no test cluster: %s\n", qPrintable(cluster.Error()));
            return 1;
        }
        std::printf("test cluster on 127.0.0.1:%u, described in %s\n", unsigned(cluster.Port()),
                    qPrintable(stateFile));
        cluster.Detach();
        return 0;
    };
    return RunFixtureCommand(argc, argv, server);
}
