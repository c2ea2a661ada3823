#include "tests/support/YEncTestEncoder.h"

#include <zlib.h>

#include <cstdio>

namespace {

std::string Hex8(unsigned long v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08lx", v & 0xffffffffUL);
    return buf;
}

} // namespace

std::vector<TYEncTestPart> YEncEncodeParts(const std::string& name, const std::string& data,
                                           size_t partSize, int lineLength)
{
    std::vector<TYEncTestPart> parts;
    const size_t total = data.empty() ? 1 : (data.size() + partSize - 1) / partSize;
    const unsigned long fileCrc =
        crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    for (size_t k = 0; k < total; ++k) {
        TYEncTestPart part;
        part.Begin = k * partSize + 1;
        part.End = std::min(data.size(), (k + 1) * partSize);
        const size_t len = part.End - part.Begin + 1;
        std::string& b = part.Body;
        b.reserve(len + len / 32 + 256);
        b += "=ybegin part=" + std::to_string(k + 1) + " total=" + std::to_string(total) +
             " line=" + std::to_string(lineLength) + " size=" + std::to_string(data.size()) +
             " name=" + name + "\r\n";
        b += "=ypart begin=" + std::to_string(part.Begin) + " end=" + std::to_string(part.End) +
             "\r\n";
        int col = 0;
        for (size_t i = part.Begin - 1; i < part.End; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i] + 42);
            if (c == 0 || c == '\n' || c == '\r' || c == '=' ||
                (col == 0 && (c == '.' || c == ' ' || c == '\t'))) {
                b += '=';
                b += static_cast<char>(c + 64);
                col += 2;
            } else {
                b += static_cast<char>(c);
                ++col;
            }
            if (col >= lineLength) {
                b += "\r\n";
                col = 0;
            }
        }
        if (col > 0)
            b += "\r\n";
        const unsigned long pcrc =
            crc32(0L, reinterpret_cast<const Bytef*>(data.data() + part.Begin - 1),
                  static_cast<uInt>(len));
        b += "=yend size=" + std::to_string(len) + " part=" + std::to_string(k + 1) +
             " pcrc32=" + Hex8(pcrc) + (k + 1 == total ? " crc32=" + Hex8(fileCrc) : "") + "\r\n";
        parts.push_back(std::move(part));
    }
    return parts;
}
