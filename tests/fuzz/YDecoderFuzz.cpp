// libFuzzer target: the yEnc decoder on one input file, and every inner loop against the scalar
// one on the same bytes. A difference between the loops aborts.
#include "codecs/TyDecoder.h"
#include "codecs/YencKernels.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Input and output files live in the working folder (the test's build folder), under one fixed
// name, so that runs reuse it: libFuzzer ends the process without running exit handlers.
const std::filesystem::path& WorkDir()
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::current_path() / "YDecoderFuzz.work";
        std::filesystem::create_directories(d / "out");
        return d;
    }();
    return dir;
}

void CompareKernels(const std::uint8_t* data, std::size_t size)
{
    const bool escapes[2] = {false, true};
    for (const bool start : escapes) {
        std::string ref(size + YencKernelSlack, '\0');
        bool refEscape = start;
        const TYencRun r =
            YencDecodeScalar(data, size, reinterpret_cast<std::uint8_t*>(ref.data()), refEscape);
        for (const TYencKernel k :
             {TYencKernel::Sse2, TYencKernel::Ssse3, TYencKernel::Avx2, TYencKernel::Avx512}) {
            if (!YencKernelAvailable(k))
                continue;
            std::string out(size + YencKernelSlack, '\0');
            bool escape = start;
            const TYencRun got = YencDecodeFunctionFor(k)(
                data, size, reinterpret_cast<std::uint8_t*>(out.data()), escape);
            if (got.Consumed != r.Consumed || got.Produced != r.Produced ||
                got.Keyword != r.Keyword || escape != refEscape ||
                out.compare(0, got.Produced, ref, 0, r.Produced) != 0)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CompareKernels(data, size);
    const auto input = WorkDir() / "in";
    {
        std::ofstream f(input, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    TyDecoder d;
    d.SetOutputPath((WorkDir() / "out").string());
    d.InputFileList() = {input.string()};
    // The input may stand for an article among several that did not arrive, which widens the
    // room its parts may claim.
    d.SetArticleCount(1 + size % 8);
    d.OnDoneDecode = [](TyDecoder&, const std::string&, std::int64_t, bool, bool) {};
    d.OnStartPart = [](TyDecoder&, const std::string&, std::int64_t) {};
    try {
        d.SetActive(true);
    } catch (const EyDecoder&) {
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(WorkDir() / "out", ec))
        std::filesystem::remove_all(entry.path(), ec);
    return 0;
}
