/*
 * Table tests for LocalFileName, which turns the bytes of a name into UTF-8, and for FittingName.
 * FittingName shortens a name to whole characters within a byte limit and a character limit, keeps
 * its extension, and strips leading dots and text-direction marks. Every result is also checked
 * against the general rules: valid UTF-8, at most MaxNameBytes bytes, no more characters than the
 * limit, and no leading dot. The exhaustive test crosses names of mixed character widths with
 * every limit from 1 to 160 and each cut mode.
 */
#include "codecs/LocalFileName.h"

#include <gtest/gtest.h>

TEST(LocalFileName, Utf8StaysAndEverythingElseIsReadAsWindows1252)
{
    // The expected outputs show the rule. A name stays as it is only when all of it is valid
    // UTF-8. Otherwise every byte is read as Windows-1252, so overlong, surrogate, out-of-range or
    // cut sequences come out as several characters and are never dropped.
    const struct {
        const char* what;
        std::string bytes;
        std::string local;
    } cases[] = {
        {"ascii", "plain.bin", "plain.bin"},
        {"empty", "", ""},
        {"utf-8",
         "Gr\xC3\xB6\xC3\x9F"
         "e.bin",
         "Gr\xC3\xB6\xC3\x9F"
         "e.bin"},
        {"utf-8 outside the basic plane", "\xF0\x9F\x98\x80.txt", "\xF0\x9F\x98\x80.txt"},
        {"windows-1252", "M\xFCller.bin", "M\xC3\xBCller.bin"},
        {"windows-1252 row 0x80", "\x80\x84\x93\x81",
         "\xE2\x82\xAC\xE2\x80\x9E\xE2\x80\x9C\xC2\x81"},
        // One valid sequence does not make the rest UTF-8: the whole name is 8-bit.
        {"mixed",
         "Gr\xC3\xB6\xDF"
         "e",
         "Gr\xC3\x83\xC2\xB6\xC3\x9F"
         "e"},
        {"overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"cut sequence", "a\xC3", "a\xC3\x83"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LocalFileName(c.bytes), c.local);
        // Checking the result with IsValidUtf8 also proves that the 8-bit cases come out as valid
        // UTF-8.
        EXPECT_TRUE(IsValidUtf8(LocalFileName(c.bytes)));
    }
}

namespace {

// Joins count copies of piece; a count of 0 gives an empty string.
std::string Repeat(const std::string& piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

const std::string Cjk = "\xE6\xBC\xA2";             // U+6F22, three bytes
const std::string Emoji = "\xF0\x9F\x98\x80";       // U+1F600, four bytes
const std::string RightToLeft = "\xE2\x80\xAE";     // U+202E
const std::string LeftToRightMark = "\xE2\x80\x8E"; // U+200E
const std::string ArabicMark = "\xD8\x9C";          // U+061C
const std::string Isolate = "\xE2\x81\xA6";         // U+2066

// Counts characters by counting every byte that is not a continuation byte (10xxxxxx). Cjk and
// Emoji each count as 1 although they are 3 and 4 bytes long.
std::size_t Characters(const std::string& utf8)
{
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

TEST(FittingName, CutsWholeCharactersWithinTheLimitsAndKeepsTheExtension)
{
    // npos as the character limit means only the byte limit applies.
    const std::size_t all = std::string::npos;
    // The expected outputs are cut at 255 bytes. So 70 emoji plus ".bin" (284 bytes) keep 62 emoji
    // (248 bytes) beside the extension. The End cut, which drops the extension, keeps 63 (252
    // bytes), and 86 CJK characters keep 85 (255 bytes). With a limit of 100 characters, 300
    // letters plus ".txt" keep 96 letters, because the extension counts too.
    const struct {
        const char* what;
        std::string name;
        TNameCut cut;
        std::size_t maxChars;
        std::string fitting;
    } cases[] = {
        {"short stays", "film.mkv", TNameCut::Middle, all, "film.mkv"},
        {"empty stays empty", "", TNameCut::Start, all, ""},
        {"255 bytes stay", std::string(251, 'a') + ".txt", TNameCut::Middle, all,
         std::string(251, 'a') + ".txt"},
        // 86 CJK characters and ".mkv" are 262 bytes: 83 of them fit beside the extension.
        {"cjk from the start", Repeat(Cjk, 86) + ".mkv", TNameCut::Start, 100,
         Repeat(Cjk, 83) + ".mkv"},
        {"cjk in the middle", Repeat(Cjk, 86) + ".mkv", TNameCut::Middle, all,
         Repeat(Cjk, 83) + ".mkv"},
        {"cjk at the end", Repeat(Cjk, 86) + ".mkv", TNameCut::End, all, Repeat(Cjk, 85)},
        {"ascii from the start, by characters", std::string(300, 'L') + ".txt", TNameCut::Start,
         100, std::string(96, 'L') + ".txt"},
        {"ascii in the middle, by bytes", std::string(300, 'L') + ".txt", TNameCut::Middle, all,
         std::string(251, 'L') + ".txt"},
        {"emoji from the start", Repeat(Emoji, 70) + ".bin", TNameCut::Start, 100,
         Repeat(Emoji, 62) + ".bin"},
        {"emoji in the middle", Repeat(Emoji, 70) + ".bin", TNameCut::Middle, all,
         Repeat(Emoji, 62) + ".bin"},
        {"emoji at the end", Repeat(Emoji, 70), TNameCut::End, all, Repeat(Emoji, 63)},
        {"a character limit counts characters", Repeat(Cjk, 10) + ".rar", TNameCut::Start, 6,
         Repeat(Cjk, 2) + ".rar"},
        // A long tail after the last dot is no extension: the name is cut like one without.
        {"long tail is no extension", "a." + std::string(300, 'x'), TNameCut::Middle, all,
         "a." + std::string(253, 'x')},
        {"leading dots", "...hidden.txt", TNameCut::Middle, all, "hidden.txt"},
        {"traversal leftovers", "....x", TNameCut::Start, all, "x"},
        {"dots only", "...", TNameCut::Middle, all, "_"},
        {"one dot", ".", TNameCut::End, all, "_"},
        {"dots inside stay", "a..b.txt", TNameCut::Middle, all, "a..b.txt"},
        // The cut from the start must not leave a hidden name either.
        {"cut lays a dot bare", std::string(250, 'a') + "." + std::string(10, 'b') + ".c",
         TNameCut::Start, 13, "bbbbbbbbbb.c"},
        {"right-to-left override", "evil" + RightToLeft + "gnp.exe", TNameCut::Middle, all,
         "evilgnp.exe"},
        {"every reordering mark", LeftToRightMark + "a" + ArabicMark + "b" + Isolate + "c.txt",
         TNameCut::Start, all, "abc.txt"},
        {"marks only", RightToLeft + RightToLeft, TNameCut::Middle, all, "_"},
        {"marks do not count against the limit", Repeat(RightToLeft, 100) + "x.txt",
         TNameCut::Start, 100, "x.txt"},
        {"8-bit name",
         "M\xFC"
         "ller.bin",
         TNameCut::Middle, all, "M\xC3\xBCller.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fitting = FittingName(c.name, c.cut, c.maxChars);
        EXPECT_EQ(fitting, c.fitting);
        // Besides the exact match, every result is checked against the limits themselves, so a
        // wrong expected string cannot hide a broken rule.
        EXPECT_LE(fitting.size(), MaxNameBytes);
        EXPECT_LE(Characters(fitting), c.maxChars);
        EXPECT_TRUE(IsValidUtf8(fitting));
        EXPECT_TRUE(fitting.empty() || fitting.front() != '.');
    }
}

// Every cut of names of mixed widths, at every limit: whole characters, the limits held, and
// the extension there whenever it fits at all.
TEST(FittingName, NoLengthSplitsACharacter)
{
    // The pieces are 1, 2, 3 and 4 bytes long. The step (width + 1) picks which of them mix. Step
    // 1 cycles through all four, step 2 alternates "a" and Cjk, step 3 walks all four in another
    // order, and step 4 uses only "a".
    const std::string pieces[] = {"a", "\xC3\xBC", Cjk, Emoji};
    for (int width = 0; width < 4; ++width) {
        std::string name;
        for (int i = 0; i < 140; ++i)
            name += pieces[(i * (width + 1)) % 4];
        // With the ".part01.rar" tail, ".rar" is the extension the check below expects to survive.
        name += ".part01.rar";
        for (const TNameCut cut : {TNameCut::Start, TNameCut::Middle, TNameCut::End}) {
            for (std::size_t limit = 1; limit <= 160; ++limit) {
                SCOPED_TRACE(std::to_string(width) + " " + std::to_string(int(cut)) + " " +
                             std::to_string(limit));
                const std::string fitting = FittingName(name, cut, limit);
                ASSERT_TRUE(IsValidUtf8(fitting));
                ASSERT_LE(fitting.size(), MaxNameBytes);
                ASSERT_LE(Characters(fitting), limit);
                ASSERT_FALSE(fitting.empty());
                // At a limit of 4 or less, ".rar" could stand only alone, which would start the
                // name with a dot. So the extension is required only above that. The End cut drops
                // it in any case.
                if (cut != TNameCut::End && limit > 4) {
                    ASSERT_EQ(fitting.substr(fitting.size() - 4), ".rar");
                }
            }
        }
    }
}
