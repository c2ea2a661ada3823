#pragma once
// Our reader of PCX pictures (RLE): 8 bits with the 256-colour palette at the end, 24 bits as
// three 8-bit planes, and 1 bit in one plane (two colours) or four planes (16 colours of the
// header's palette).
#include <QByteArray>
#include <QImage>

// Pictures larger than this many pixels are refused rather than allocated.
constexpr qint64 MaxPcxPixels = 32 * 1024 * 1024;

// A null image when the data is not a whole PCX picture of a supported kind.
QImage ReadPcx(const QByteArray& data);
