#pragma once
// Quoted-printable (RFC 2045) for article bodies: a text whose lines no server takes as they are
// (longer than 998 octets) goes out in lines of at most 76 characters, and the reader gets the
// bytes back.
#include <QByteArray>
#include <QByteArrayList>

// The value of one hexadecimal digit (either case); -1 for any other character.
int HexDigitValue(char c);

// The lines (without line ends) encoded; soft line breaks ("=" at the end) cut long ones. A blank
// that ends a line is encoded, since servers and readers may drop it.
QByteArrayList EncodeQuotedPrintable(const QByteArrayList& lines);

// A body of CR LF lines decoded: soft breaks joined, "=XX" turned into its byte, blanks at line
// ends dropped (they were added on the way). An "=" that starts no valid sequence stays.
QByteArray DecodeQuotedPrintable(const QByteArray& body);
