#include "features/ui/TPcxReader.h"

#include <vector>

namespace {

int Word(const QByteArray& d, int at)
{
    return static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1]) << 8;
}

QRgb HeaderColour(const QByteArray& d, int index)
{
    const int at = 16 + index * 3;
    return qRgb(static_cast<unsigned char>(d[at]), static_cast<unsigned char>(d[at + 1]),
                static_cast<unsigned char>(d[at + 2]));
}

} // namespace

QImage ReadPcx(const QByteArray& data)
{
    if (data.size() < 128 || data[0] != 0x0A || data[2] != 1)
        return {};
    const int bits = static_cast<unsigned char>(data[3]);
    const int width = Word(data, 8) - Word(data, 4) + 1;
    const int height = Word(data, 10) - Word(data, 6) + 1;
    const int planes = static_cast<unsigned char>(data[65]);
    const int bytesPerLine = Word(data, 66);
    if (width <= 0 || height <= 0 || static_cast<qint64>(width) * height > MaxPcxPixels)
        return {};
    const bool indexed8 = bits == 8 && planes == 1;
    const bool rgb24 = bits == 8 && planes == 3;
    const bool mono = bits == 1 && planes == 1;
    const bool planar16 = bits == 1 && planes == 4;
    if (!indexed8 && !rgb24 && !mono && !planar16)
        return {};
    if (static_cast<qint64>(bytesPerLine) * 8 < static_cast<qint64>(width) * bits)
        return {};
    qsizetype end = data.size();
    std::vector<QRgb> palette(256, qRgb(0, 0, 0));
    if (indexed8) {
        if (data.size() < 128 + 769 || data[data.size() - 769] != 0x0C)
            return {};
        end = data.size() - 769;
        for (int i = 0; i < 256; ++i) {
            const qsizetype at = end + 1 + i * 3;
            palette[static_cast<size_t>(i)] =
                qRgb(static_cast<unsigned char>(data[at]), static_cast<unsigned char>(data[at + 1]),
                     static_cast<unsigned char>(data[at + 2]));
        }
    } else {
        for (int i = 0; i < 16; ++i)
            palette[static_cast<size_t>(i)] = HeaderColour(data, i);
        if (mono && palette[0] == palette[1]) {
            palette[0] = qRgb(0, 0, 0);
            palette[1] = qRgb(255, 255, 255);
        }
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const qsizetype lineBytes = static_cast<qsizetype>(bytesPerLine) * planes;
    std::vector<unsigned char> line(static_cast<size_t>(lineBytes));
    qsizetype pos = 128;
    int runLeft = 0;
    unsigned char runValue = 0;
    for (int y = 0; y < height; ++y) {
        // Runs may go on across the end of a scan line.
        for (qsizetype i = 0; i < lineBytes; ++i) {
            while (runLeft == 0) {
                if (pos >= end)
                    return {}; // truncated
                const unsigned char b = static_cast<unsigned char>(data[pos++]);
                if ((b & 0xC0) == 0xC0) {
                    if (pos >= end)
                        return {};
                    runLeft = b & 0x3F;
                    runValue = static_cast<unsigned char>(data[pos++]);
                } else {
                    runLeft = 1;
                    runValue = b;
                }
            }
            line[static_cast<size_t>(i)] = runValue;
            --runLeft;
        }
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (indexed8) {
                out[x] = palette[line[static_cast<size_t>(x)]];
            } else if (rgb24) {
                out[x] =
                    qRgb(line[static_cast<size_t>(x)], line[static_cast<size_t>(bytesPerLine + x)],
                         line[static_cast<size_t>(2 * bytesPerLine + x)]);
            } else {
                int index = 0;
                for (int p = 0; p < planes; ++p) {
                    const unsigned char byte = line[static_cast<size_t>(p * bytesPerLine + x / 8)];
                    if (byte & (0x80 >> (x % 8)))
                        index |= 1 << p;
                }
                out[x] = palette[static_cast<size_t>(index)];
            }
        }
    }
    return image;
}
