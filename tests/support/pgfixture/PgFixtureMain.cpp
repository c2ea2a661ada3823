// The ctest fixture of the PostgreSQL tests: "start FILE" starts and seeds one throwaway cluster
// and describes it in FILE (the test programs find it through MV_PG_TEST_CLUSTER); "stop FILE"
// ends that cluster and removes its folder. A cluster left behind by an interrupted run is
// ended before a new one starts.
#include "tests/support/PgTestCluster.h"

#include <QCoreApplication>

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
    if (!TPgTestCluster::StopDescribed(stateFile))
        std::fprintf(stderr, "the cluster in %s could not be read; left as it was\n",
                     qPrintable(stateFile));
    if (args[1] == QLatin1String("stop"))
        return 0;
    TPgTestCluster cluster;
    if (!cluster.Start() || !cluster.Seed() || !cluster.Describe(stateFile)) {
        std::fprintf(stderr, "no test cluster: %s\n", qPrintable(cluster.Error()));
        return 1;
    }
    std::printf("test cluster on 127.0.0.1:%u, described in %s\n", unsigned(cluster.Port()),
                qPrintable(stateFile));
    cluster.Detach();
    return 0;
}
