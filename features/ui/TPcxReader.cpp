/*
 * Decodes a PCX picture from bytes into a 32-bit QImage, or returns a null image. ReadHeader
 * accepts only 8-bit single-plane, 8-bit three-plane, 1-bit single-plane and 1-bit four-plane
 * pictures within the pixel limit. ReadPalette then fills the colours and marks where the pixel
 * data ends. TRunReader expands the run-length data from offset 128, one line at a time, into a
 * buffer holding all planes, and PixelAt turns each position into a colour. Any failed check,
 * including data that ends early, yields a null image.
 */
#include "features/ui/TPcxReader.h"

#include <vector>

namespace {

int Word(const QByteArray& d, int at)
{
    // Reads a little-endian 16-bit value from bytes at and at + 1.
    return static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1]) << 8;
}

QRgb HeaderColour(const QByteArray& d, int index)
{
    // Header colours take 3 bytes each from offset 16; index 2 reads bytes 22 to 24.
    const int at = 16 + index * 3;
    return qRgb(static_cast<unsigned char>(d[at]), static_cast<unsigned char>(d[at + 1]),
                static_cast<unsigned char>(d[at + 2]));
}

struct TPcxHeader {
    int Bits = 0;
    int Width = 0;
    int Height = 0;
    int Planes = 0;
    int BytesPerLine = 0;
    bool Indexed8 = false;
    bool Rgb24 = false;
    bool Mono = false;
};

// The header of a picture of a kind we read, within the pixel limit; false for anything else.
bool ReadHeader(const QByteArray& data, TPcxHeader& h)
{
    if (data.size() < 128 || data[0] != 0x0A || data[2] != 1)
        return false;
    h.Bits = static_cast<unsigned char>(data[3]);
    // Bounds are inclusive: xmin 0 and xmax 639 give 640 pixels. A max below the min gives a width
    // of 0 or less, which is refused below.
    h.Width = Word(data, 8) - Word(data, 4) + 1;
    h.Height = Word(data, 10) - Word(data, 6) + 1;
    h.Planes = static_cast<unsigned char>(data[65]);
    h.BytesPerLine = Word(data, 66);
    // The product is computed in 64 bits, so large bounds cannot overflow before the limit test.
    if (h.Width <= 0 || h.Height <= 0 || static_cast<qint64>(h.Width) * h.Height > MaxPcxPixels)
        return false;
    h.Indexed8 = h.Bits == 8 && h.Planes == 1;
    h.Rgb24 = h.Bits == 8 && h.Planes == 3;
    h.Mono = h.Bits == 1 && h.Planes == 1;
    const bool planar16 = h.Bits == 1 && h.Planes == 4;
    if (!h.Indexed8 && !h.Rgb24 && !h.Mono && !planar16)
        return false;
    // Each plane line must hold Width * Bits bits: a 640-pixel 1-bit line needs at least 80 bytes.
    return static_cast<qint64>(h.BytesPerLine) * 8 >= static_cast<qint64>(h.Width) * h.Bits;
}

// The palette: 256 colours after the pixel data for 8-bit pictures (end is moved before them),
// else the 16 of the header. False when the 256-colour block is missing.
bool ReadPalette(const QByteArray& data, const TPcxHeader& h, std::vector<QRgb>& palette,
                 qsizetype& end)
{
    // The palette always has 256 entries, so every 8-bit or 4-bit planar index is in range.
    palette.assign(256, qRgb(0, 0, 0));
    end = data.size();
    if (h.Indexed8) {
        // The 769 bytes are one marker byte plus 256 * 3 colour bytes at the end of the data.
        if (data.size() < 128 + 769 || data[data.size() - 769] != 0x0C)
            return false;
        // Pixel data now stops at the marker byte.
        end = data.size() - 769;
        for (int i = 0; i < 256; ++i) {
            const qsizetype at = end + 1 + i * 3;
            palette[static_cast<size_t>(i)] =
                qRgb(static_cast<unsigned char>(data[at]), static_cast<unsigned char>(data[at + 1]),
                     static_cast<unsigned char>(data[at + 2]));
        }
        return true;
    }
    for (int i = 0; i < 16; ++i)
        palette[static_cast<size_t>(i)] = HeaderColour(data, i);
    // A 1-bit picture whose two header colours are equal would be blank, so it falls back to black
    // and white.
    if (h.Mono && palette[0] == palette[1]) {
        palette[0] = qRgb(0, 0, 0);
        palette[1] = qRgb(255, 255, 255);
    }
    return true;
}

// The run-length coded pixel data from behind the header up to end.
class TRunReader
{
public:
    TRunReader(const QByteArray& data, qsizetype end) : Data(data), End(end) {}

    // Fills the line; false when the data ends first. Runs may go on across the end of a line.
    bool ReadLine(std::vector<unsigned char>& line)
    {
        for (unsigned char& value : line) {
            while (RunLeft == 0) {
                if (Pos >= End)
                    return false;
                const unsigned char b = static_cast<unsigned char>(Data[Pos++]);
                // With the top two bits set, the low six bits are a repeat count and the next byte
                // is the value, so 0xC3 0x07 gives three 7s. Any other byte is one literal value.
                if ((b & 0xC0) == 0xC0) {
                    if (Pos >= End)
                        return false;
                    // A count of 0 leaves RunLeft at 0, so the while loop goes on to read the next
                    // code.
                    RunLeft = b & 0x3F;
                    RunValue = static_cast<unsigned char>(Data[Pos++]);
                } else {
                    RunLeft = 1;
                    RunValue = b;
                }
            }
            // RunLeft and RunValue are members, so a run left unfinished at the end of one line
            // continues into the next.
            value = RunValue;
            --RunLeft;
        }
        return true;
    }

private:
    const QByteArray& Data;
    qsizetype End;
    // Pixel data starts right after the 128-byte header.
    qsizetype Pos = 128;
    int RunLeft = 0;
    unsigned char RunValue = 0;
};

QRgb PixelAt(const TPcxHeader& h, const std::vector<unsigned char>& line,
             const std::vector<QRgb>& palette, int x)
{
    if (h.Indexed8)
        return palette[line[static_cast<size_t>(x)]];
    if (h.Rgb24)
        return qRgb(line[static_cast<size_t>(x)], line[static_cast<size_t>(h.BytesPerLine + x)],
                    line[static_cast<size_t>(2 * h.BytesPerLine + x)]);
    int index = 0;
    for (int p = 0; p < h.Planes; ++p) {
        // Bit x % 8 of byte x / 8 in plane p, counted from the high bit, becomes bit p of the
        // index. For x = 10 this tests mask 0x20 in byte 1.
        const unsigned char byte = line[static_cast<size_t>(p * h.BytesPerLine + x / 8)];
        if (byte & (0x80 >> (x % 8)))
            index |= 1 << p;
    }
    return palette[static_cast<size_t>(index)];
}

} // namespace

QImage ReadPcx(const QByteArray& data)
{
    TPcxHeader h;
    std::vector<QRgb> palette;
    qsizetype end = 0;
    if (!ReadHeader(data, h) || !ReadPalette(data, h, palette, end))
        return {};
    QImage image(h.Width, h.Height, QImage::Format_RGB32);
    // A size that Qt cannot allocate gives a null image.
    if (image.isNull())
        return {};
    // One buffer holds all planes of a line, BytesPerLine bytes each.
    std::vector<unsigned char> line(static_cast<size_t>(h.BytesPerLine) *
                                    static_cast<size_t>(h.Planes));
    TRunReader runs(data, end);
    for (int y = 0; y < h.Height; ++y) {
        // A line the data cannot fill aborts the whole picture; no partial image is returned.
        if (!runs.ReadLine(line))
            return {}; // truncated
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < h.Width; ++x)
            out[x] = PixelAt(h, line, palette, x);
    }
    return image;
}
