/*
 * Cuts the data into parts of partSize bytes and encodes each as a multi-part yEnc article body,
 * recording its 1-based byte range.
 */
#include "tests/support/YEncTestEncoder.h"

#include <algorithm>

std::vector<TYEncTestPart> YEncEncodeParts(const std::string& name, const std::string& data,
                                           size_t partSize, int lineLength)
{
    // The test server sends bodies as they are: a leading dot is escaped instead of stuffed.
    yenctest::TOptions options;
    options.LineLength = lineLength;
    options.EscapeDots = true;
    std::vector<TYEncTestPart> parts;
    // Empty data still yields one part, with Begin 1 and End 0; 2500 bytes at 1000 per part give 3
    // parts.
    const size_t total = data.empty() ? 1 : (data.size() + partSize - 1) / partSize;
    const std::string fileCrc = yenctest::Hex(yenctest::Crc(data));
    for (size_t k = 0; k < total; ++k) {
        TYEncTestPart part;
        part.Begin = k * partSize + 1;
        // The last part is shorter: part 3 above covers 2001 to 2500.
        part.End = std::min(data.size(), (k + 1) * partSize);
        const std::string piece = data.substr(part.Begin - 1, part.End - (part.Begin - 1));
        // Only the last part carries the whole file's CRC.
        part.Body =
            yenctest::PartAt(piece, name, int(k + 1), int(total), part.Begin - 1, data.size(),
                             k + 1 == total ? fileCrc : std::string(), options);
        parts.push_back(std::move(part));
    }
    return parts;
}
