// Decoder throughput: the yEnc inner loops on a 768,000-byte article (scalar, SSE2, SSSE3, AVX2,
// AVX-512), the whole yEnc decoder on article files, CRC-32, UU and Base64, and the whole decode
// step of a 1 GiB item from 1,400 cache files. Byte rates count the encoded input.
#include "codecs/TUUConverter.h"
#include "codecs/TyDecoder.h"
#include "codecs/YencKernels.h"
#include "core/Settings.h"
#include "core/TTransferListeItem.h"
#include "engine/DecodeStep.h"
#include "engine/EngineRun.h"
#include "engine/IDecodeEvents.h"
#include "tests/support/QuietDecodeEvents.h"
#include "tests/support/YEncTestEncoder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fstream>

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

} // namespace

BENCHMARK_MAIN();
