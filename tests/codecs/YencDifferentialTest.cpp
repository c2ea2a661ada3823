// Every inner loop of the yEnc decoder must give exactly what the scalar reference gives: the
// same bytes, the same stop at keyword lines, the same escape state, and through the decoder
// the same events, results, traces and output files.
#include "tests/codecs/DecoderRun.h"
#include "tests/support/YEncTestEncoder.h"

#include <gtest/gtest.h>

#include <random>

using namespace decoderrun;
using namespace yenctest;

namespace {

// The decoder's read block size; placeAt below uses it to put chosen bytes on a block edge.
constexpr std::size_t Block = TyDecoder::BlockSize;

// One decode call's outcome: the run counts, the escape state after the call, and the bytes
// produced.
struct TKernelResult {
    TYencRun Run;
    bool Escape;
    std::string Bytes;
};

TKernelResult RunKernel(TYencKernel kernel, const std::string& in, bool escape)
{
    // The output buffer is the input length plus YencKernelSlack, and is trimmed to the bytes the
    // kernel reports as produced.
    std::string out(in.size() + YencKernelSlack, '\0');
    // escape goes into the call and comes back holding the state at the end, which the result
    // reports.
    const TYencRun r =
        YencDecodeFunctionFor(kernel)(reinterpret_cast<const std::uint8_t*>(in.data()), in.size(),
                                      reinterpret_cast<std::uint8_t*>(out.data()), escape);
    out.resize(r.Produced);
    return {r, escape, out};
}

// The decoding rule one byte at a time, as plain as it can be written; the kernels (the
// word-at-a-time scalar one included) must agree with it.
TKernelResult Naive(const std::string& in, bool escape)
{
    // Starts out as if the whole input were consumed, with nothing produced and no keyword found.
    TKernelResult r{{in.size(), 0, false}, escape, {}};
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::uint8_t c = std::uint8_t(in[i]);
        // Line ends are skipped everywhere, even between "=" and the byte it escapes.
        if (c == '\r' || c == '\n')
            continue;
        if (r.Escape) {
            r.Escape = false;
            // "=y" ends the run: Consumed is the index of the y, the escape flag is already
            // cleared, and Produced counts the bytes before it.
            if (c == 'y') {
                r.Run = {i, r.Bytes.size(), true};
                return r;
            }
            // An escaped byte is taken down by 42 + 64 = 106, modulo 256; for example, "="
            // followed by "}" (125) gives 19.
            r.Bytes += char(std::uint8_t(c - 106));
        } else if (c == '=') {
            r.Escape = true;
        } else {
            // A plain byte is taken down by 42, modulo 256; for example, "a" (97) gives 55 and
            // "\x10" wraps round to 230.
            r.Bytes += char(std::uint8_t(c - 42));
        }
    }
    r.Run.Produced = r.Bytes.size();
    return r;
}

// Random text drawn mostly from the bytes that matter to the decoder.
std::string SpecialHeavy(std::mt19937& rng, std::size_t n)
{
    // '=', CR, LF, 'y' and '.' each appear twice in the 13 characters, so they come up twice as
    // often as tab, space or 'a'.
    static const char alphabet[] = "==\r\n\r\nyy..\t a";
    std::string s(n, '\0');
    for (char& c : s) {
        // One byte in four is drawn from the alphabet and the rest can be any byte.
        const unsigned pick = rng() % 4;
        c = pick == 0 ? alphabet[rng() % (sizeof alphabet - 1)] : char(rng() & 0xFF);
    }
    return s;
}

// Checks every available kernel against Naive on all five outcome values; ASSERT stops at the
// first difference and names the kernel and the case.
void ExpectSameAsReference(const std::string& in, bool escape, const std::string& what)
{
    const TKernelResult ref = Naive(in, escape);
    for (const TYencKernel k : Kernels()) {
        const TKernelResult got = RunKernel(k, in, escape);
        ASSERT_EQ(got.Run.Consumed, ref.Run.Consumed) << YencKernelName(k) << " " << what;
        ASSERT_EQ(got.Run.Produced, ref.Run.Produced) << YencKernelName(k) << " " << what;
        ASSERT_EQ(got.Run.Keyword, ref.Run.Keyword) << YencKernelName(k) << " " << what;
        ASSERT_EQ(got.Escape, ref.Escape) << YencKernelName(k) << " " << what;
        ASSERT_EQ(got.Bytes, ref.Bytes) << YencKernelName(k) << " " << what;
    }
}

class YencDifferential : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    QString In(const QString& name) const { return Temp.filePath(name); }

    std::string Input(const QString& name, const std::string& bytes) const
    {
        WriteFile(In(name), bytes);
        return In(name).toStdString();
    }

    // Runs every kernel on the inputs (into a fresh folder each), and the scalar one once more
    // with the inputs read block by block as they are decoded, and compares with the first
    // scalar run; returns its record and output.
    std::pair<TRecord, std::string> RunAll(const std::vector<std::string>& inputs,
                                           const QString& outName, bool stopOnDone = false)
    {
        const QString outDir = Temp.filePath("out");
        TRecord ref;
        std::string refBytes;
        bool first = true;
        std::vector<std::pair<TYencKernel, bool>> runs;
        for (const TYencKernel k : Kernels())
            runs.emplace_back(k, true);
        // A second scalar run without read-ahead is appended after all the kernels.
        runs.emplace_back(TYencKernel::Scalar, false);
        for (const auto& [k, readAhead] : runs) {
            const std::string what =
                std::string(YencKernelName(k)) + (readAhead ? "" : ", without read-ahead");
            // Each run gets an emptied output folder, so one run cannot pass on another's file.
            QDir(outDir).removeRecursively();
            QDir().mkpath(outDir);
            const TRecord r = RunDecoder(inputs, outDir, k, stopOnDone, true, readAhead);
            const std::string bytes = ReadFile(outDir + "/" + outName);
            // The first run becomes the reference that every later run must match field by field.
            if (first) {
                ref = r;
                refBytes = bytes;
                first = false;
                continue;
            }
            EXPECT_EQ(r.Events, ref.Events) << what;
            EXPECT_EQ(r.Traces, ref.Traces) << what;
            EXPECT_EQ(r.Error, ref.Error) << what;
            EXPECT_EQ(r.Results(), ref.Results()) << what;
            EXPECT_EQ(r.OutputFileName, ref.OutputFileName) << what;
            EXPECT_TRUE(bytes == refBytes) << what << ": output differs";
        }
        return {ref, refBytes};
    }
};

} // namespace

TEST(YencKernels, ReportsWhichPathsRun)
{
    // Not a check of the processor: it shows in the test log which paths were compared.
    std::string names;
    for (const TYencKernel k : Kernels())
        names += std::string(YencKernelName(k)) + " ";
    RecordProperty("kernels", names);
    EXPECT_TRUE(YencKernelAvailable(TYencKernel::Scalar));
    EXPECT_EQ(YencDecodeFunctionFor(TYencKernel::Scalar), &YencDecodeScalar);
}

TEST(YencKernels, RandomInputsMatchTheReference)
{
    // A fixed seed makes the 3000 rounds the same on every run.
    std::mt19937 rng(20261215);
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 299; odd rounds use text weighted toward the special bytes.
        const std::size_t n = rng() % 300;
        const std::string in = round % 2 ? SpecialHeavy(rng, n) : RandomBytes(n, rng());
        ExpectSameAsReference(in, false, "round " + std::to_string(round));
        // Each input is checked starting both outside and inside an escape.
        ExpectSameAsReference(in, true, "round " + std::to_string(round) + " escaped");
    }
}

TEST(YencKernels, CraftedRunsMatchTheReference)
{
    const std::string plain(100, 'a');
    const struct {
        const char* what;
        std::string in;
    } cases[] = {
        {"escape over line end", plain + "=\r\n}" + plain},
        {"escape at every vector edge", std::string(15, 'a') + "=}" + std::string(14, 'b') + "=}" +
                                            std::string(31, 'c') + "=}" + plain},
        {"escape across the 64-byte edge",
         std::string(63, 'd') + "=}" + std::string(62, 'e') + "=}" + plain + plain},
        {"escaped equals", plain + "==" + plain},
        {"escaped y ends the run", plain + "=ybegin"},
        {"y after line end inside escape", plain + "=\r\ny" + plain},
        {"plain y", plain + "y=y"},
        {"dot lines", ".." + plain + "\r\n." + plain + "\r\n.=n"},
        {"trailing equals", plain + "="},
        {"only line ends", std::string(64, '\n') + std::string(64, '\r')},
    };
    for (const auto& c : cases) {
        // Prefixing 0 to 39 'x' bytes shifts every crafted spot through 40 positions relative to
        // the kernels' word and vector edges.
        for (std::size_t shift = 0; shift < 40; ++shift)
            ExpectSameAsReference(std::string(shift, 'x') + c.in, false, c.what);
    }
}

TEST_F(YencDifferential, ArticlesDecodeAlikeOnEveryPath)
{
    const std::string data = RandomBytes(300000, 7);
    std::vector<std::string> inputs;
    const int parts = PartCount(data.size(), 100000);
    // Parts are written in reverse order, 3 down to 1, at 100000 bytes each.
    for (int p = parts; p >= 1; --p)
        inputs.push_back(Input(QString("p%1").arg(p), Part(data, "file.bin", p, 100000)));
    const auto [rec, bytes] = RunAll(inputs, "file.bin");
    EXPECT_TRUE(bytes == data);
    EXPECT_TRUE(rec.Error.empty()) << rec.Error;
    EXPECT_EQ(rec.Events.back(), "done file.bin 300000 0 1");
}

TEST_F(YencDifferential, CraftedInputsDecodeAlikeOnEveryPath)
{
    // 1.5 MiB of data; once escapes and line ends are added, the article runs past the first 2 MiB
    // block, so placeAt can move chosen bytes onto that block's edge.
    const std::string data = RandomBytes(1536 * 1024, 11);
    const std::string article = SinglePart(data, "big.bin");
    // Text before the first keyword line is ignored; filler moves a chosen byte of the article
    // onto the last byte of the first 2 MiB block.
    const auto placeAt = [&](const std::string& art, std::size_t at, std::size_t target) {
        EXPECT_LE(at, target);
        const std::size_t fill = at <= target ? target - at : 0;
        std::string filler;
        // Filler comes in 80-byte lines (78 'x' plus CRLF) followed by a partial line, totalling
        // exactly target - at bytes, so the article's byte at lands on index target.
        while (filler.size() + 80 < fill)
            filler += std::string(78, 'x') + "\r\n";
        filler += std::string(fill - filler.size(), 'x');
        return filler + art;
    };
    // Index of the first byte after the =ybegin line.
    const std::size_t header = article.find("\r\n") + 2;
    // An "=" lying at least 500000 bytes into the article, later used as the escape pushed to the
    // block edge.
    const std::size_t escapeAt = article.find('=', header + 500000);
    std::string lineBreakEscapes = article;
    // An escape whose partner follows a line break decodes as if the break were not there.
    for (std::size_t at = lineBreakEscapes.find('=', header); at < 1500000;
         at = lineBreakEscapes.find('=', at + 5000))
        lineBreakEscapes.insert(at + 1, "\r\n");
    std::string noEnd = article.substr(0, article.rfind("=yend"));
    std::string badCrc = article;
    // Replaces the 8 hex digits after the last "crc32=" in the article.
    badCrc.replace(badCrc.rfind("crc32=") + 6, 8, "deadbeef");
    std::string dots = SinglePart(data.substr(0, 500000), "big.bin", TOptions{128, false});

    const std::string done = "done big.bin " + std::to_string(data.size()) + " 0 1";
    const std::string doneBad = "done big.bin " + std::to_string(data.size()) + " 1 1";
    // The first five cases place an escape, its partner, "=y", a keyword line or the =ybegin line
    // right at or just before the end of the first block, so each is split between two blocks.
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;
        std::string reason;
        std::string lastEvent;
    } cases[] = {
        {"escape on the block edge", placeAt(article, escapeAt, Block - 1), data, "", done},
        {"escape partner first in block", placeAt(article, escapeAt, Block - 2), data, "", done},
        {"=y split over blocks", placeAt(article, article.rfind("=yend"), Block - 1), data, "",
         done},
        {"keyword line over blocks", placeAt(article, article.rfind("=yend"), Block - 9), data, "",
         done},
        {"ybegin split over blocks", placeAt(article, 0, Block - 1), data, "", done},
        {"escapes across lines", lineBreakEscapes, data, "", done},
        {"missing =yend", noEnd, data, "Missing end-of-encoded-data marker", ""},
        {"bad crc", badCrc, data, "Bad CRC", doneBad},
        {"lines beginning with a dot", dots, data.substr(0, 500000), "", "done big.bin 500000 0 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [rec, bytes] = RunAll({Input("in", c.bytes)}, "big.bin");
        EXPECT_TRUE(rec.Error.empty()) << rec.Error;
        EXPECT_EQ(rec.CorruptReason, c.reason);
        std::string lastDone;
        // Keeps the last done event; it stays empty when none comes, as in the article without
        // =yend.
        for (const std::string& e : rec.Events) {
            if (e.rfind("done ", 0) == 0)
                lastDone = e;
        }
        EXPECT_EQ(lastDone, c.lastEvent);
        EXPECT_TRUE(bytes == c.expected) << "decoded bytes differ from the original";
    }
}

TEST_F(YencDifferential, RandomArticlesWithNoiseDecodeAlike)
{
    std::mt19937 rng(99);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const std::string data = RandomBytes(rng() % 20000, rng());
        // Leading noise with a stray "=y" comes before the article.
        std::string art = "noise =yx\r\n" + SinglePart(data, "r.bin");
        // Random damage: flipped bytes, dropped bytes, stray keyword starts.
        for (int k = 0; k < 5; ++k) {
            const std::size_t at = rng() % art.size();
            switch (rng() % 3) {
            case 0:
                art[at] = char(rng());
                break;
            case 1:
                art.erase(at, 1);
                break;
            default:
                art.insert(at, "=y");
                break;
            }
        }
        // Only agreement between all the paths is checked, whatever the damage makes of the
        // output.
        RunAll({Input("in", art)}, "r.bin");
    }
}
