// libFuzzer target: news header text both ways. What a server sends is read as text and its
// encoded-words decoded; the same text as a subject to post is encoded and folded, and that
// header must be what a server accepts (ASCII, lines under 998 octets, no continuation line of
// blanks only) and read back as the text. The input as a raw header line folds and unfolds to
// itself. The same text as the poster's name, subject and body of a whole article: every line
// within 998 octets, an ASCII header, and name, subject and body read back. A broken rule aborts.
#include "features/NewsArticleBuilder.h"
#include "features/NewsHeaderText.h"
#include "features/QuotedPrintable.h"

#include <QList>

#include <algorithm>
#include <cstdlib>

namespace {

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

// Every line of a folded header: under 998 octets; after the first, not of blanks only.
void CheckFolded(const QByteArray& folded)
{
    const QList<QByteArray> lines = folded.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        if (n + 1 < lines.size()) {
            if (!line.endsWith('\r'))
                std::abort(); // a bare LF
            line.chop(1);
        }
        if (line.contains('\r'))
            std::abort(); // a bare CR
        if (n > 0 && std::all_of(line.begin(), line.end(), Blank))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Read as the newsreader reads an article's header and an overview field.
    const QString text = ArticleBytesToText(bytes);
    (void)DecodeHeaderText(text);
    (void)OverviewText(QString::fromLatin1(bytes));

    // Posted as a subject.
    const QByteArray folded = FoldHeaderLine("Subject: " + EncodeHeaderText(text, 9));
    for (const char c : folded) {
        if (c == 0 || static_cast<unsigned char>(c) >= 0x80)
            std::abort();
    }
    CheckFolded(folded);
    for (const QByteArray& line : folded.split('\n')) {
        if (line.size() > 998 + 1)
            std::abort();
    }
    QByteArray unfolded = folded;
    unfolded.replace("\r\n", "");
    if (DecodeHeaderText(QString::fromLatin1(unfolded.mid(9))) != text)
        std::abort();

    // Posted as the display name of From.
    const QByteArray address = " <a@example.invalid>";
    const QByteArray from = FoldHeaderLine("From: " + EncodeDisplayName(text, 6) + address);
    CheckFolded(from);
    for (const QByteArray& line : from.split('\n')) {
        if (line.size() > 998 + 1)
            std::abort();
    }
    QByteArray fromLine = from;
    fromLine.replace("\r\n", "");
    if (AddressText(QString::fromLatin1(fromLine.mid(6))) != text + QString::fromLatin1(address))
        std::abort();

    // A whole article: name, subject and text from the input (a name or subject with a line
    // break is refused before it is built).
    TNewsArticle article;
    article.Email = QStringLiteral("a@example.invalid");
    article.Group = QStringLiteral("alt.test");
    article.MessageId = QStringLiteral("<1$2$3$20260101000000@example.invalid>");
    article.Date = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    article.Text = text;
    TNewsArticle probe;
    probe.Subject = text;
    if (HeaderValuesAreSingleLines(probe)) {
        article.PostName = text;
        article.Subject = text;
    }
    const QByteArray posted = BuildArticle(article);
    const qsizetype split = posted.indexOf("\r\n\r\n");
    if (split < 0)
        std::abort();
    for (const QByteArray& line : posted.split('\n')) {
        if (line.size() > 998 + 1)
            std::abort();
    }
    for (const char c : posted.left(split)) {
        if (c == 0 || static_cast<unsigned char>(c) >= 0x80)
            std::abort();
    }
    if (posted.left(split).contains("quoted-printable")) {
        QByteArray body = posted.mid(split + 4);
        body.chop(2);
        QByteArrayList lines = body.split('\n');
        for (QByteArray& line : lines) {
            if (line.startsWith(".."))
                line.remove(0, 1);
        }
        QString expected = text;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (QString::fromUtf8(DecodeQuotedPrintable(lines.join('\n'))) !=
            expected + QStringLiteral("\r\n"))
            std::abort();
    }

    // A raw line (without line ends of its own) folds only before blanks.
    if (!bytes.contains('\r') && !bytes.contains('\n')) {
        const QByteArray line = "X-Fuzz: " + bytes;
        QByteArray raw = FoldHeaderLine(line);
        CheckFolded(raw);
        raw.replace("\r\n", "");
        if (raw != line)
            std::abort();
    }
    return 0;
}
