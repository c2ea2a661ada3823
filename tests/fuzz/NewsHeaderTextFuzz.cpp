// libFuzzer target: news header text both ways. What a server sends is read as text and its
// encoded-words decoded; the same text as a subject to post is encoded and folded, and that
// header must be what a server accepts (ASCII, lines under 998 octets, no continuation line of
// blanks only) and read back as the text. The input as a raw header line folds and unfolds to
// itself. A broken rule aborts.
#include "features/NewsHeaderText.h"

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
