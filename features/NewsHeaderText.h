#pragma once
// Text of news headers both ways. On the wire a header is ASCII: other text travels as
// RFC 2047 encoded-words (UTF-8), and no line may reach 998 octets. Read back, the server's
// bytes are UTF-8 where they are valid and Windows-1252 otherwise, and encoded-words are
// decoded for the user.
#include <QByteArray>
#include <QString>

// Server bytes as text: UTF-8 when they are valid UTF-8, otherwise Windows-1252.
QString ArticleBytesToText(const QByteArray& bytes);

// A field the client read one byte to one character (LIST, overview), as text by the same
// rule. Anything beyond one byte per character is taken as it is.
QString ServerFieldText(const QString& field);

// The encoded-words of a header value decoded (blanks between two of them dropped); a word
// of an unknown charset or broken encoding stays as it is.
QString DecodeHeaderText(const QString& text);

// An overview field as the user reads it: ServerFieldText, then DecodeHeaderText.
QString OverviewText(const QString& field);

// The value of an unstructured header for the wire: ASCII text unchanged; the words from the
// first to the last one that are not plain ASCII (or that a reader would take for an
// encoded-word, or that no line could hold, alone or with a run of blanks in front and, for the
// last word, the blanks that end the text) as UTF-8 encoded-words, each at most 75 characters.
// lineUsed is what stands before the value on its line ("Subject: "): the first encoded-word is cut
// to fit behind it, since a fold right after the field name would leave a first line without
// content.
QByteArray EncodeHeaderText(const QString& text, qsizetype lineUsed = 0);

// The display name of an address ("From") for the wire. RFC 5322 gives a comma, a parenthesis
// or an at sign in a name a meaning of its own ("Meier, Hans" would be two addresses): an ASCII
// name with such a character goes out as a quoted-string ("\"" and "\\" escaped); a name that
// needs encoded-words and holds one of them is encoded whole, since an encoded-word may not
// stand inside quotes. Other names as EncodeHeaderText gives them.
QByteArray EncodeDisplayName(const QString& name, qsizetype lineUsed = 0);

// An address header ("From") as the reader shows it: the quoted-strings unquoted, the
// encoded-words outside them decoded.
QString AddressText(const QString& text);

// An overview address field as the user reads it: ServerFieldText, then AddressText.
QString OverviewAddressText(const QString& field);

// Text that came from the server, back as its bytes (one character to one byte); text with a
// character beyond that as UTF-8.
QByteArray ServerBytes(const QString& text);

// One header line ("Name: value", no CR LF) folded with CR LF before blanks into lines of at
// most 76 characters where its blanks allow: a line with encoded-words when it is longer than
// that, any other line only when it is longer than 998 octets. No continuation line holds
// blanks only. Unfolding gives the line back.
QByteArray FoldHeaderLine(const QByteArray& line);

// A References value for a line "References: " under 998 octets: message-ids dropped from the
// middle, never the first nor the last two. A value that fits stays byte for byte.
QByteArray TrimReferences(const QByteArray& references);
