#pragma once
// The article of a posting, built whole in memory in transmission form (CR LF line ends,
// dot-stuffed text), ready to go unchanged between "POST" and the terminating ".". Headers are
// ASCII on the wire: other text as encoded-words, lines under 998 octets.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <random>

struct TNewsArticle {
    QString PostName;
    QString Email;
    QString Group; // as the server sent it, one character to one byte
    QString Subject;
    QString MessageId;
    QDateTime Date;     // local time
    QString References; // replies only; as the server sent it
    bool Reply = false;
    QString Text; // the memo's text; any line break form
};

// "Tue, 5 Dec 2026 09:03:07 +0100": English names whatever the user's language.
QString InternetDate(const QDateTime& local);

// "<nnnn$nnnn$nnnn$yyyymmddhhnnss@host>", three fresh numbers of 0..9998 from the generator.
QString GenerateMessageId(const QDateTime& local, const QString& host, std::mt19937& random);

// True when no header value of the article holds CR, LF or NUL (a value with one would start
// a header of its own, or end the header early).
bool HeaderValuesAreSingleLines(const TNewsArticle& article);

// The bytes to post. Subject and the display name of From as encoded-words where they are not
// ASCII, a display name with RFC 5322 specials quoted (the address as it is), Newsgroups and
// References as the server's bytes, References trimmed to one line; a text that is not ASCII goes
// out as 8-bit UTF-8 and says so in its MIME headers, a text with a line longer than 998 octets as
// quoted-printable UTF-8.
QByteArray BuildArticle(const TNewsArticle& article);
