#include "codecs/LocalFileName.h"

#include <gtest/gtest.h>

TEST(LocalFileName, Utf8StaysAndEverythingElseIsReadAsWindows1252)
{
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
        EXPECT_TRUE(IsValidUtf8(LocalFileName(c.bytes)));
    }
}
