#pragma once
// Names from the headers of encoded data (the yEnc "name", the "begin" line of UU, XX and
// Base64) as local file names: the file system and everything that shows a name expect UTF-8.
#include <cstddef>
#include <string>

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF).
bool IsValidUtf8(const std::string& bytes);

// Bytes that are valid UTF-8 stay as they are; any other name is read as Windows-1252, the code
// page most 8-bit posts were written in, and given back in UTF-8.
std::string LocalFileName(const std::string& bytes);

// Where a name that is too long loses characters.
enum class TNameCut {
    Start,  // the last characters stay (the extension with them)
    Middle, // the first characters and the extension stay
    End,    // the first characters stay
};

// The most bytes one name may have on the local file systems.
constexpr std::size_t MaxNameBytes = 255;

// One local name from a name (UTF-8, or 8-bit as LocalFileName reads it): at most maxChars
// characters and MaxNameBytes bytes, cut at whole characters only. Leading dots go, so that no
// download becomes a hidden file, and so do the characters that reorder what is shown
// (U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069), with which a name could show another
// extension than the one it has. A name left with nothing of what it had becomes "_"; an empty
// name stays empty.
std::string FittingName(const std::string& name, TNameCut cut,
                        std::size_t maxChars = std::string::npos);
