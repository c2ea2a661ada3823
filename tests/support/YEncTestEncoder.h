#pragma once
// A yEnc encoder for building test articles, as posting programs write them: the decoder tests
// take its pieces, the test server one file cut into multi-part article bodies. Test-only; the
// program's decoders live in codecs/.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace yenctest {

inline std::uint32_t Crc(const std::string& data)
{
    return std::uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
}

inline std::string Hex(std::uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

struct TOptions {
    int LineLength = 128;
    // Escape a "." at the start of a line (some encoders do, others leave it to the transport).
    bool EscapeDots = false;
};

// The encoded data lines of the bytes, each ended by CR LF.
inline std::string EncodeLines(const std::string& data, const TOptions& options = {})
{
    std::string out;
    out.reserve(data.size() * 105 / 100 + 64);
    int col = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint8_t c = std::uint8_t(std::uint8_t(data[i]) + 42);
        const bool lineStart = col == 0;
        const bool lineEnd = col + 1 >= options.LineLength || i + 1 == data.size();
        bool escape = c == 0 || c == '\r' || c == '\n' || c == '=';
        if ((c == '\t' || c == ' ') && (lineStart || lineEnd))
            escape = true;
        if (c == '.' && lineStart && options.EscapeDots)
            escape = true;
        if (escape) {
            out += '=';
            out += char(std::uint8_t(c + 64));
            col += 2;
        } else {
            out += char(c);
            ++col;
        }
        if (col >= options.LineLength) {
            out += "\r\n";
            col = 0;
        }
    }
    if (col > 0)
        out += "\r\n";
    return out;
}

inline std::string SinglePart(const std::string& data, const std::string& name,
                              const TOptions& options = {})
{
    return "=ybegin line=" + std::to_string(options.LineLength) +
           " size=" + std::to_string(data.size()) + " name=" + name + "\r\n" +
           EncodeLines(data, options) + "=yend size=" + std::to_string(data.size()) +
           " crc32=" + Hex(Crc(data)) + "\r\n";
}

// One part of a file: the piece's bytes at the 0-based offset begin of a file of fileSize bytes;
// fileCrc (the whole file's CRC) is written when given.
inline std::string PartAt(const std::string& piece, const std::string& name, int part, int total,
                          std::uint64_t begin, std::uint64_t fileSize,
                          const std::string& fileCrc = std::string(), const TOptions& options = {})
{
    std::string out = "=ybegin part=" + std::to_string(part) + " total=" + std::to_string(total) +
                      " line=" + std::to_string(options.LineLength) +
                      " size=" + std::to_string(fileSize) + " name=" + name + "\r\n";
    out += "=ypart begin=" + std::to_string(begin + 1) +
           " end=" + std::to_string(begin + piece.size()) + "\r\n";
    out += EncodeLines(piece, options);
    out += "=yend size=" + std::to_string(piece.size()) + " part=" + std::to_string(part) +
           " pcrc32=" + Hex(Crc(piece));
    if (!fileCrc.empty())
        out += " crc32=" + fileCrc;
    out += "\r\n";
    return out;
}

// Part number (from 1) of a file cut into parts of partSize bytes.
inline std::string Part(const std::string& data, const std::string& name, int part,
                        std::size_t partSize, const TOptions& options = {})
{
    const std::size_t total = (data.size() + partSize - 1) / partSize;
    const std::size_t begin = std::size_t(part - 1) * partSize;
    const bool last = std::size_t(part) == total;
    return PartAt(data.substr(begin, partSize), name, part, int(total), begin, data.size(),
                  last ? Hex(Crc(data)) : std::string(), options);
}

inline int PartCount(std::size_t size, std::size_t partSize)
{
    return int((size + partSize - 1) / partSize);
}

inline std::string RandomBytes(std::size_t n, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = char(rng() & 0xFF);
    return s;
}

} // namespace yenctest

struct TYEncTestPart {
    std::string Body; // lines ended by CR LF, not dot-stuffed (a leading dot is escaped)
    size_t Begin = 0; // 1-based, as "=ypart begin="
    size_t End = 0;
};

std::vector<TYEncTestPart> YEncEncodeParts(const std::string& name, const std::string& data,
                                           size_t partSize, int lineLength = 128);
