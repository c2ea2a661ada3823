// One line's BODY throughput over loopback against the NNTP test server, plain and TLS.
// Goal on the development machine: at least 1 GB/s plain and 500 MB/s TLS.
#include "engine/NntpClient.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/YEncTestEncoder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Four MiB of random bytes; the part size passed to YEncEncodeParts equals the data size, so the
// encoder returns a single part whose body becomes the article.
constexpr size_t ArticleBytes = 4 * 1024 * 1024;

TNntpTestServer& Server()
{
    // Built on the first call only, so the plain and the TLS benchmark share one running server
    // and one stored article.
    static TNntpTestServer* server = [] {
        auto* s = new TNntpTestServer;
        // The fixed seed gives the same article bytes on every run.
        std::mt19937 rng(42);
        std::string data(ArticleBytes, '\0');
        for (char& c : data)
            c = static_cast<char>(rng());
        s->AddArticle("<bench@test>", YEncEncodeParts("bench.bin", data, data.size()).front().Body);
        s->Start(true);
        return s;
    }();
    return *server;
}

void BodyThroughput(benchmark::State& state, bool tls)
{
    TNntpTestServer& server = Server();
    TNntpClient client;
    client.Host = QStringLiteral("127.0.0.1");
    client.Port = tls ? server.TlsPort() : server.PlainPort();
    if (tls) {
        client.SetUseTLS(TUseTLS::utUseImplicitTLS);
        client.CAFile = QString::fromStdString(TestPki().CaFilePath);
    }
    client.Username = QStringLiteral("testuser");
    client.Password = QStringLiteral("testpass");
    client.ForceAuth = true;
    client.Connect();
    TNntpMessage message;
    int64_t bytes = 0;
    // Each iteration fetches the whole body again; a missing article marks the benchmark as
    // failed, but the loop still runs to its end.
    for (auto _ : state) {
        if (!client.FetchBodyById(QStringLiteral("<bench@test>"), message))
            state.SkipWithError("article missing");
        // The running sum feeds both SetBytesProcessed and the MB/s counter; with kIsRate the
        // counter is divided by the elapsed time, so 100 bodies of 5,000,000 bytes in 0.5 s show
        // 1000 MB/s.
        bytes += message.Body.size();
        benchmark::DoNotOptimize(message.Body.data());
    }
    state.SetBytesProcessed(bytes);
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
    client.Disconnect();
}

void BM_BodyPlain(benchmark::State& state)
{
    BodyThroughput(state, false);
}

void BM_BodyTls(benchmark::State& state)
{
    BodyThroughput(state, true);
}

} // namespace

// UseRealTime makes the library report wall-clock time instead of this thread's CPU time, which
// would leave out the time spent waiting on the socket.
BENCHMARK(BM_BodyPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BodyTls)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
