// Decoder throughput: the yEnc inner loops on a 768,000-byte article (scalar, SSE2, SSSE3, AVX2,
// AVX-512), the whole yEnc decoder on article files, CRC-32, UU and Base64, and the whole decode
// step of a 1 GiB item from 1,400 cache files. Byte rates count the encoded input. And for a
// 50 MB item of 64 articles on the disk: the output's commit (its flush to the disk and its
// rename), the time from the decode's start to its output's first byte, and the longest time
// the main thread's event loop could not run meanwhile, with the decode on the main thread and
// as a job of its own thread.
#include "codecs/TOutputFileWriter.h"
#include "codecs/TUUConverter.h"
#include "codecs/TyDecoder.h"
#include "codecs/YencKernels.h"
#include "core/MainThread.h"
#include "core/Settings.h"
#include "core/TTransferListeItem.h"
#include "engine/DecodeJob.h"
#include "engine/DecodeStep.h"
#include "engine/EngineRun.h"
#include "engine/IDecodeEvents.h"
#include "tests/support/QuietDecodeEvents.h"
#include "tests/support/YEncTestEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {

constexpr std::size_t ArticleBytes = 768000;

const std::string& ArticleData()
{
    static const std::string data = yenctest::RandomBytes(ArticleBytes, 42);
    return data;
}

const std::string& EncodedArticle()
{
    static const std::string lines = yenctest::EncodeLines(ArticleData());
    return lines;
}

void YencKernel(benchmark::State& state, TYencKernel kernel)
{
    if (!YencKernelAvailable(kernel)) {
        state.SkipWithError("not supported on this processor");
        return;
    }
    const std::string& in = EncodedArticle();
    std::string out(in.size() + YencKernelSlack, '\0');
    const TYencDecodeFunction decode = YencDecodeFunctionFor(kernel);
    for (auto _ : state) {
        bool escape = false;
        const TYencRun r = decode(reinterpret_cast<const std::uint8_t*>(in.data()), in.size(),
                                  reinterpret_cast<std::uint8_t*>(out.data()), escape);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(in.size()));
}
BENCHMARK_CAPTURE(YencKernel, scalar, TYencKernel::Scalar);
BENCHMARK_CAPTURE(YencKernel, sse2, TYencKernel::Sse2);
BENCHMARK_CAPTURE(YencKernel, ssse3, TYencKernel::Ssse3);
BENCHMARK_CAPTURE(YencKernel, avx2, TYencKernel::Avx2);
BENCHMARK_CAPTURE(YencKernel, avx512, TYencKernel::Avx512);

void Crc32(benchmark::State& state)
{
    const std::string& data = ArticleData();
    for (auto _ : state) {
        uLong c = crc32(0L, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()));
        benchmark::DoNotOptimize(c);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(data.size()));
}
BENCHMARK(Crc32);

// The decoder with files, CRCs and events, over 20 part files of one 15 MB file.
void YencDecoderFiles(benchmark::State& state, TYencKernel kernel)
{
    QTemporaryDir temp;
    const std::string data = yenctest::RandomBytes(20 * ArticleBytes, 5);
    std::vector<std::string> inputs;
    std::int64_t encoded = 0;
    for (int p = 1; p <= 20; ++p) {
        const std::string part = yenctest::Part(data, "out.bin", p, ArticleBytes);
        const std::string path = temp.filePath(QString("p%1").arg(p)).toStdString();
        std::ofstream(path, std::ios::binary) << part;
        inputs.push_back(path);
        encoded += std::int64_t(part.size());
    }
    for (auto _ : state) {
        TyDecoder d;
        d.SetKernel(kernel);
        d.SetOutputPath(temp.path().toStdString());
        d.InputFileList() = inputs;
        d.SetActive(true);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * encoded);
}
BENCHMARK_CAPTURE(YencDecoderFiles, scalar, TYencKernel::Scalar)->UseRealTime();
BENCHMARK_CAPTURE(YencDecoderFiles, best, TYencKernel::Auto)->UseRealTime();

void Converter(benchmark::State& state, TAlgorithm encode, TAlgorithm decode)
{
    TUUConverter enc;
    enc.Algorithm = encode;
    const std::string text = enc.Encode(yenctest::RandomBytes(4 * ArticleBytes, 3), "x.bin");
    TUUConverter dec;
    dec.Algorithm = decode;
    for (auto _ : state) {
        std::string name;
        benchmark::DoNotOptimize(dec.Decode(text, name));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK_CAPTURE(Converter, uudecode, TAlgorithm::uuencode, TAlgorithm::uudecode);
BENCHMARK_CAPTURE(Converter, base64decode, TAlgorithm::base64encode, TAlgorithm::base64decode);

void ConverterEncode(benchmark::State& state, TAlgorithm encode)
{
    TUUConverter enc;
    enc.Algorithm = encode;
    const std::string data = yenctest::RandomBytes(4 * ArticleBytes, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(enc.Encode(data, "x.bin"));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(data.size()));
}
BENCHMARK_CAPTURE(ConverterEncode, uuencode, TAlgorithm::uuencode);
BENCHMARK_CAPTURE(ConverterEncode, base64encode, TAlgorithm::base64encode);

// The whole decode step of a 1 GiB item (1,400 articles of 768,000 bytes), wall time.
void DecodeStep1GiB(benchmark::State& state)
{
    constexpr int Parts = 1400;
    QTemporaryDir temp;
    Settings.Cache = temp.filePath("cache");
    Settings.Download = temp.filePath("download");
    QDir().mkpath(Settings.Cache);
    const std::string data = yenctest::RandomBytes(ArticleBytes, 9);
    // Parts share one random block, so building the cache stays quick; each part still carries
    // its own offset and CRC.
    std::string whole;
    whole.reserve(std::size_t(Parts) * ArticleBytes);
    for (int p = 0; p < Parts; ++p)
        whole += data;
    for (auto _ : state) {
        state.PauseTiming();
        TTransferListeItem item;
        item.Name = "big.bin";
        item.Directory = "big";
        for (int p = 1; p <= Parts; ++p) {
            const QString id = QString("<part%1@bench>").arg(p);
            item.Segments.append(id);
            const std::string body = yenctest::Part(whole, "big.bin", p, ArticleBytes);
            std::ofstream(QFile::encodeName(CacheFileOf(Settings.Cache, id)).toStdString(),
                          std::ios::binary)
                << body;
        }
        QFile::remove(temp.filePath("download/big/big.bin"));
        TQuietDecodeEvents events;
        TEngineRun run(nullptr, RunSettingsFromProgram(), 443, RenewedSettingsFromProgram());
        state.ResumeTiming();
        DecodeDownloadedItem(run, item, events);
        state.PauseTiming();
        if (item.Status != QStringLiteral("Download erfolgreich"))
            state.SkipWithError("decode failed");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(whole.size()));
}
BENCHMARK(DecodeStep1GiB)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// A folder on the disk rather than in memory: the commit's flush is what is measured.
QString DiskFolder()
{
    const QString work = QStringLiteral("/var/tmp");
    return QFileInfo(work).isDir() ? work : QDir::tempPath();
}

constexpr int ItemParts = 64;

// The commit of a 50 MB output written through the writer: what the decode's thread now spends
// at each output's end instead of the main thread.
void OutputCommit50MB(benchmark::State& state)
{
    QTemporaryDir temp(DiskFolder() + QStringLiteral("/mv-bench-XXXXXX"));
    const std::string path = temp.filePath(QStringLiteral("out.bin")).toStdString();
    const std::string block = yenctest::RandomBytes(TyDecoder::BlockSize, 3);
    for (auto _ : state) {
        state.PauseTiming();
        TOutputFileWriter writer(TyDecoder::BlockSize, 4);
        writer.OpenTemporary(path);
        std::int64_t at = 0;
        for (std::int64_t left = std::int64_t(ItemParts) * std::int64_t(ArticleBytes); left > 0;) {
            TOutputFileWriter::TBuffer buffer = writer.FreeBlock();
            const std::size_t n =
                std::size_t(std::min<std::int64_t>(left, std::int64_t(block.size())));
            std::copy_n(block.data(), n, buffer.get());
            writer.Write(std::move(buffer), n, at);
            at += std::int64_t(n);
            left -= std::int64_t(n);
        }
        writer.Drain();
        state.ResumeTiming();
        if (!writer.Commit())
            state.SkipWithError("commit failed");
        state.PauseTiming();
        QFile::remove(QString::fromStdString(path));
        state.ResumeTiming();
    }
}
BENCHMARK(OutputCommit50MB)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// The 50 MB item's cache files, made once.
struct TBenchItem {
    QTemporaryDir Temp{DiskFolder() + QStringLiteral("/mv-bench-XXXXXX")};
    QStringList Segments;
    TBenchItem()
    {
        Settings.Cache = Temp.filePath(QStringLiteral("cache"));
        Settings.Download = Temp.filePath(QStringLiteral("download"));
        QDir().mkpath(Settings.Cache);
        QDir().mkpath(Settings.Download);
        std::string whole;
        const std::string data = yenctest::RandomBytes(ArticleBytes, 19);
        for (int p = 0; p < ItemParts; ++p)
            whole += data;
        for (int p = 1; p <= ItemParts; ++p) {
            const QString id = QString("<item%1@bench>").arg(p);
            Segments.append(id);
            std::ofstream(QFile::encodeName(CacheFileOf(Settings.Cache, id)).toStdString(),
                          std::ios::binary)
                << yenctest::Part(whole, "item.bin", p, ArticleBytes);
        }
    }
    QString Output() const { return Temp.filePath(QStringLiteral("download/item/item.bin")); }
};

// When the output (under its temporary name) first holds a byte, from a thread of its own.
class TFirstByte
{
public:
    TFirstByte(const QString& output, const QElapsedTimer& clock)
        : Path(TOutputFileWriter::TemporaryNameOf(QFile::encodeName(output).toStdString())),
          Clock(clock), Thread([this] { Watch(); })
    {
    }
    ~TFirstByte()
    {
        Stop = true;
        Thread.join();
    }
    // Nanoseconds on the clock, -1 when no byte was seen.
    qint64 Ns() const { return SeenNs.load(); }

private:
    void Watch()
    {
        while (!Stop.load() && SeenNs.load() < 0) {
            struct stat st {
            };
            if (::stat(Path.c_str(), &st) == 0 && st.st_size > 0)
                SeenNs = Clock.nsecsElapsed();
            else
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    const std::string Path;
    const QElapsedTimer& Clock;
    std::atomic<bool> Stop{false};
    std::atomic<qint64> SeenNs{-1};
    std::thread Thread;
};

// The longest pause between two turns of a 1 ms timer of the main thread.
class TLoopStall
{
public:
    TLoopStall()
    {
        Clock.start();
        Timer.setInterval(1);
        QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
        Timer.start();
        Last = Clock.nsecsElapsed();
    }
    void Tick()
    {
        const qint64 now = Clock.nsecsElapsed();
        Longest = std::max(Longest, now - Last);
        Last = now;
    }
    double LongestMs() const { return double(Longest) / 1e6; }

private:
    QElapsedTimer Clock;
    QTimer Timer;
    qint64 Last = 0;
    qint64 Longest = 0;
};

// The 50 MB item decoded on the main thread (DecodeDownloadedItem) or as a job; counters: the
// decode's start to the output's first byte, and the main thread's longest stall.
void DecodeItem50MB(benchmark::State& state, bool asJob)
{
    static TBenchItem bench;
    double firstByteMs = 0, stallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TTransferListeItem item;
        item.Name = "item.bin";
        item.Directory = "item";
        item.Segments = bench.Segments;
        QFile::remove(bench.Output());
        TQuietDecodeEvents events;
        auto run = std::make_shared<TEngineRun>(nullptr, RunSettingsFromProgram(), 443,
                                                RenewedSettingsFromProgram());
        QElapsedTimer clock;
        TLoopStall stall;
        // The timer's first turn, so that the stall counts from the decode's start.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        clock.start();
        TFirstByte first(bench.Output(), clock);
        stall.Tick();
        if (asJob) {
            bool ended = false;
            QEventLoop loop;
            std::unique_ptr<TDecodeJob> job =
                TDecodeJob::Start(run, item, events, [&](const TDecodeJobEnd&) {
                    ended = true;
                    loop.quit();
                });
            if (!ended)
                loop.exec();
        } else {
            DecodeDownloadedItem(*run, item, events, TSpentCacheFiles::Hand);
        }
        // The stall that ends with the decode counts too.
        QCoreApplication::processEvents();
        stall.Tick();
        state.PauseTiming();
        firstByteMs += double(first.Ns()) / 1e6;
        stallMs += stall.LongestMs();
        if (item.Status != QStringLiteral("Download erfolgreich"))
            state.SkipWithError("decode failed");
        state.ResumeTiming();
    }
    state.counters["first_byte_ms"] = firstByteMs / double(state.iterations());
    state.counters["longest_stall_ms"] = stallMs / double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(ItemParts) *
                            std::int64_t(ArticleBytes));
}
BENCHMARK_CAPTURE(DecodeItem50MB, main_thread, false)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeItem50MB, job, true)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// The decode job reports through the main thread's event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
