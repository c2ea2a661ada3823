#pragma once
// Names from the headers of encoded data (the yEnc "name", the "begin" line of UU, XX and
// Base64) as local file names: the file system and everything that shows a name expect UTF-8.
#include <string>

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF).
bool IsValidUtf8(const std::string& bytes);

// Bytes that are valid UTF-8 stay as they are; any other name is read as Windows-1252, the code
// page most 8-bit posts were written in, and given back in UTF-8.
std::string LocalFileName(const std::string& bytes);
