/*
 * Turns names taken from encoded headers into local file names. LocalFileName passes valid UTF-8
 * through unchanged; otherwise it reads each byte as Windows-1252, mapping 0x80-0x9F through
 * Windows1252HighRow and every other byte to the code point of the same value. FittingName then
 * works in a fixed order: it drops the reordering characters, strips leading dots, and cuts the
 * name at whole characters at the start, middle or end to fit maxChars and MaxNameBytes.
 * CharacterStarts supplies the byte offsets that IsBidiControl, FrontBytes and BackBytes work on,
 * and it needs valid UTF-8.
 */
#include "codecs/LocalFileName.h"

#include "codecs/Windows1252Table.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Encodes one code point in one to three bytes; the callers pass byte values and
// Windows1252HighRow entries. For 0xE9: 0xC0|(0xE9>>6) gives 0xC3, then 0x80|(0xE9&0x3F) gives
// 0xA9.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

namespace {

// The characters of a valid UTF-8 text: where each begins, and the end as a last entry.
std::vector<std::size_t> CharacterStarts(const std::string& utf8)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Every byte that is not a continuation byte (10xxxxxx) begins a character. For "aé" (61
        // C3 A9) the starts are 0 and 1, followed by the end 3, so starts.size() - 1 is the
        // character count.
        if ((std::uint8_t(utf8[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    starts.push_back(utf8.size());
    return starts;
}

// Compares a character's UTF-8 bytes, given its offset and byte length. U+200E and U+200F are E2
// 80 8E and 8F, U+202A-U+202E are E2 80 AA-AE, and U+2066-U+2069 are E2 81 A6-A9.
bool IsBidiControl(const std::string& utf8, std::size_t at, std::size_t length)
{
    const auto b = [&](std::size_t k) { return std::uint8_t(utf8[at + k]); };
    if (length == 2)
        return b(0) == 0xD8 && b(1) == 0x9C; // U+061C
    if (length != 3 || b(0) != 0xE2)
        return false;
    if (b(1) == 0x80)
        return b(2) == 0x8E || b(2) == 0x8F || (b(2) >= 0xAA && b(2) <= 0xAE);
    return b(1) == 0x81 && b(2) >= 0xA6 && b(2) <= 0xA9;
}

std::string WithoutLeadingDots(const std::string& name)
{
    const std::size_t first = name.find_first_not_of('.');
    // A name made only of dots becomes empty here.
    return first == std::string::npos ? std::string() : name.substr(first);
}

// The longest run of whole characters from the front (or from the back) within both limits.
std::size_t FrontBytes(const std::vector<std::size_t>& starts, std::size_t maxChars,
                       std::size_t maxBytes)
{
    // k counts the characters taken, and the next one is added only while its end still fits
    // maxBytes. With starts {0, 1, 3} ("aé") and maxBytes 2, the result is k = 1 and 1 byte,
    // because é would end at 3.
    std::size_t k = 0;
    while (k + 1 < starts.size() && k < maxChars && starts[k + 1] <= maxBytes)
        ++k;
    return starts[k];
}

std::size_t BackBytes(const std::vector<std::size_t>& starts, std::size_t maxChars,
                      std::size_t maxBytes)
{
    const std::size_t end = starts.back();
    std::size_t k = starts.size() - 1;
    std::size_t kept = 0;
    // Steps back one character at a time from the end. In the same "aé" example with maxBytes 2, 3
    // - 1 = 2 fits but 3 - 0 = 3 does not, so the last 2 bytes (é) stay.
    while (k > 0 && kept < maxChars && end - starts[k - 1] <= maxBytes) {
        --k;
        ++kept;
    }
    return end - starts[k];
}

} // namespace

bool IsValidUtf8(const std::string& bytes)
{
    const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t b = s[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t follow;
        // low and high bound only the first continuation byte. The lead bytes E0, ED, F0 and F4
        // narrow it, and all other leads keep 80-BF. The leads C0, C1 and F5-FF, and stray
        // continuation bytes, reach the final else.
        std::uint8_t low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            follow = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            follow = 2;
            if (b == 0xE0)
                low = 0xA0; // overlong
            else if (b == 0xED)
                high = 0x9F; // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            follow = 3;
            if (b == 0xF0)
                low = 0x90; // overlong
            else if (b == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        // The continuation bytes sit at i+1 through i+follow, so all of them must lie below n. A
        // sequence cut off by the end of the text is invalid.
        if (i + follow >= n)
            return false;
        if (s[i + 1] < low || s[i + 1] > high)
            return false;
        for (std::size_t k = 2; k <= follow; ++k) {
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return false;
        }
        i += follow + 1;
    }
    return true;
}

std::string LocalFileName(const std::string& bytes)
{
    if (IsValidUtf8(bytes))
        return bytes;
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const std::uint8_t b = std::uint8_t(ch);
        // Bytes 0xA0-0xFF keep their value as the code point, so 0xE9 becomes é, written as C3 A9.
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? char32_t(Windows1252HighRow[b - 0x80]) : b);
    }
    return out;
}

std::string FittingName(const std::string& name, TNameCut cut, std::size_t maxChars)
{
    // Converting first yields the valid UTF-8 that CharacterStarts needs to find whole characters.
    const std::string utf8 = LocalFileName(name);
    std::string shown;
    shown.reserve(utf8.size());
    const std::vector<std::size_t> all = CharacterStarts(utf8);
    for (std::size_t k = 0; k + 1 < all.size(); ++k) {
        const std::size_t length = all[k + 1] - all[k];
        if (!IsBidiControl(utf8, all[k], length))
            shown.append(utf8, all[k], length);
    }
    std::string out = WithoutLeadingDots(shown);
    const std::vector<std::size_t> starts = CharacterStarts(out);
    // With the default maxChars of npos, only the byte limit can force a cut.
    if (starts.size() - 1 > maxChars || out.size() > MaxNameBytes) {
        if (cut == TNameCut::Start) {
            out.erase(0, out.size() - BackBytes(starts, maxChars, MaxNameBytes));
        } else {
            // An extension is a short tail after the last dot; a longer one is part of the name.
            constexpr std::size_t LongestExtension = 32;
            const std::size_t dot = out.rfind('.');
            std::size_t extension = 0;
            // For "report.final.pdf" the last dot is at 12, so the extension is ".pdf" (4 bytes).
            // End never keeps an extension.
            if (cut == TNameCut::Middle && dot != std::string::npos && dot > 0 &&
                out.size() - dot <= LongestExtension)
                extension = out.size() - dot;
            std::size_t extensionChars =
                std::size_t(std::count_if(out.end() - std::ptrdiff_t(extension), out.end(),
                                          [](char c) { return (std::uint8_t(c) & 0xC0) != 0x80; }));
            // Room for the extension alone would leave a hidden name: then the start stays.
            if (extensionChars >= maxChars) {
                extension = 0;
                extensionChars = 0;
            }
            // With maxChars 8 the example keeps the first 4 characters, "repo", and appends
            // ".pdf". With maxChars 4 the extension is dropped and "repo" stays alone. The byte
            // limit leaves room for the extension's bytes.
            const std::size_t keep =
                FrontBytes(starts, maxChars > extensionChars ? maxChars - extensionChars : 0,
                           MaxNameBytes - extension);
            out = out.substr(0, keep) + out.substr(out.size() - extension);
        }
        // The cut may have laid a dot bare at the front.
        out = WithoutLeadingDots(out);
    }
    // This is reached when the name held only dots or reordering characters, or when maxChars was
    // 0.
    if (out.empty() && !utf8.empty())
        return "_";
    return out;
}
