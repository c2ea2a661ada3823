/*
 * Builds a news article as one CR LF byte block. The header lines are assembled first, each folded
 * by FoldHeaderLine. The body's line breaks are then normalised and the lines split and checked
 * for length, which decides between plain, 8-bit and quoted-printable with matching MIME headers.
 * Dot-stuffing comes last, so it also covers lines that encoding produced. InternetDate,
 * GenerateMessageId and HeaderValuesAreSingleLines supply or check the values the caller puts into
 * TNewsArticle.
 */
#include "features/NewsArticleBuilder.h"

#include "features/NewsHeaderText.h"
#include "features/QuotedPrintable.h"

#include <QByteArrayList>
#include <QLocale>

#include <algorithm>

QString InternetDate(const QDateTime& local)
{
    const QLocale c = QLocale::c();
    const QDate d = local.date();
    // The UTC offset is taken in whole minutes and its sign is split off, e.g. -330 gives a = 330
    // and the suffix "-0530".
    const int offset = local.offsetFromUtc() / 60;
    const int a = offset < 0 ? -offset : offset;
    return QStringLiteral("%1, %2 %3 %4 %5 %6%7%8")
        .arg(c.dayName(d.dayOfWeek(), QLocale::ShortFormat))
        .arg(d.day())
        .arg(c.monthName(d.month(), QLocale::ShortFormat))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(local.time().toString(QStringLiteral("HH:mm:ss")))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(a / 60, 2, 10, QLatin1Char('0'))
        .arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString GenerateMessageId(const QDateTime& local, const QString& host, std::mt19937& random)
{
    // Each draw is padded to four digits, so 7 becomes "0007$".
    std::uniform_int_distribution<int> draw(0, 9998);
    QString id = QStringLiteral("<");
    for (int i = 0; i < 3; ++i)
        id += QStringLiteral("%1$").arg(draw(random), 4, 10, QLatin1Char('0'));
    id += local.toString(QStringLiteral("yyyyMMddHHmmss"));
    id += QLatin1Char('@') + host + QLatin1Char('>');
    return id;
}

namespace {

bool SingleLine(const QString& value)
{
    for (const QChar c : value) {
        // NUL counts as a break as well as CR and LF.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    }
    return true;
}

} // namespace

bool HeaderValuesAreSingleLines(const TNewsArticle& a)
{
    for (const QString* v : {&a.PostName, &a.Email, &a.Group, &a.Subject, &a.MessageId})
        if (!SingleLine(*v))
            return false;
    return !a.Reply || SingleLine(a.References);
}

namespace {

constexpr qsizetype MaxBodyLineOctets = 998;

bool IsAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

// What stands before a value on its line: the field name, colon and blank.
qsizetype Lead(const char* name)
{
    // For example, "From" gives 6, the length of "From: ".
    return static_cast<qsizetype>(qstrlen(name)) + 2;
}

void AppendHeader(QByteArray& out, const char* name, const QByteArray& value)
{
    out += FoldHeaderLine(QByteArray(name) + ": " + value);
    out += "\r\n";
}

} // namespace

QByteArray BuildArticle(const TNewsArticle& a)
{
    QByteArray out;
    // Only the display name is text; the address is left as the user wrote it.
    AppendHeader(out, "From",
                 EncodeDisplayName(a.PostName, Lead("From")) + " <" + ServerBytes(a.Email) + '>');
    AppendHeader(out, "Path", "Morvantigrade");
    AppendHeader(out, "Newsgroups", ServerBytes(a.Group));
    AppendHeader(out, "Subject", EncodeHeaderText(a.Subject, Lead("Subject")));
    AppendHeader(out, "Message-ID", ServerBytes(a.MessageId));
    AppendHeader(out, "Date", InternetDate(a.Date).toLatin1());
    if (a.Reply)
        AppendHeader(out, "References", TrimReferences(ServerBytes(a.References)));
    AppendHeader(out, "X-Newsreader", " Morvantigrade");
    if (!a.Reply)
        AppendHeader(out, "X-NoArchive", "yes");
    AppendHeader(out, "Organization", "Kilwo Ltd.");
    QString text = a.Text;
    // CR LF is turned into LF before lone CRs are, so that one CR LF yields one line and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const bool ascii = IsAscii(text);
    // An ASCII text's Latin-1 bytes are its ASCII bytes; any other text is sent as UTF-8.
    QByteArrayList lines = (ascii ? text.toLatin1() : text.toUtf8()).split('\n');
    // RFC 5322 allows no line over 998 octets (a dot added in front counts on the wire): a text
    // with one goes out quoted-printable.
    const bool longLine = std::any_of(lines.begin(), lines.end(), [](const QByteArray& l) {
        // The dot that stuffing adds later is counted, so a 998-byte line that starts with '.'
        // already counts as too long.
        return l.size() + (l.startsWith('.') ? 1 : 0) > MaxBodyLineOctets;
    });
    if (longLine) {
        // Encoding runs on the byte lines before stuffing, so a produced line that starts with '.'
        // still gets its dot doubled below.
        lines = EncodeQuotedPrintable(lines);
        AppendHeader(out, "MIME-Version", "1.0");
        AppendHeader(out, "Content-Type", "text/plain; charset=UTF-8");
        AppendHeader(out, "Content-Transfer-Encoding", "quoted-printable");
    } else if (!ascii) {
        AppendHeader(out, "MIME-Version", "1.0");
        AppendHeader(out, "Content-Type", "text/plain; charset=UTF-8");
        AppendHeader(out, "Content-Transfer-Encoding", "8bit");
    }
    for (QByteArray& l : lines) {
        if (l.startsWith('.'))
            l.prepend('.');
    }
    // This empty line separates the headers from the body.
    out += "\r\n";
    out += lines.join("\r\n");
    // This ends the body's last line, then adds an empty line.
    out += "\r\n\r\n";
    return out;
}
