/*
 * Implements the shared helpers. None keeps state between calls; FileSizeOf touches the file
 * system, and DecompressString calls back into its caller through pump.
 */
#include "core/Helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <stdexcept>
#include <zlib.h>

QString StripInvalidFileChars(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'/':
        case u'\\':
        case u'<':
        case u'>':
        case u'*':
        case u'?':
        case u'"':
        case u'|':
        case u':':
        case u'~':
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

bool FolderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString ExtractFolderPart(const QString& path)
{
    const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    // Keeps the separator: "/a/b/c.nzb" gives "/a/b/". Only "/" counts as a separator here, not a
    // backslash.
    return at < 0 ? QString() : path.left(at + 1);
}

qint64 FileSizeOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Datei kann nicht geöffnet werden: " + path.toStdString());
    return f.size();
}

QList<QByteArray> SplitByteLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // next is fixed before end drops the CR, so "a\r\nb" gives "a" and then resumes at "b".
        // end > start keeps an empty line from looking at the previous line's byte.
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        else if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.append(bytes.mid(start, end - start));
        start = next;
    }
    return lines;
}

void SplitBySeparator(const QString& text, const QString& separator, QStringList& list)
{
    list.clear();
    if (text.isEmpty())
        return;
    if (separator.isEmpty()) {
        list.append(text);
        return;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0)
            break;
        list.append(text.mid(start, at - start));
        // Resumes after the whole separator: "a,,b" with "," gives "a" and "", and then "b" after
        // the loop.
        start = at + separator.size();
    }
    if (start < text.size())
        list.append(text.mid(start));
}

QByteArray DecompressString(const QByteArray& packed, qsizetype maxSize,
                            const std::function<void()>& pump)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw std::runtime_error("zlib: inflateInit fehlgeschlagen");
    const auto done = qScopeGuard([&zs] { inflateEnd(&zs); });
    constexpr qsizetype pumpStep = 1024 * 1024;
    QByteArray out;
    qsizetype nextPump = pumpStep;
    char buffer[64 * 1024];
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    int rc = Z_OK;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            throw std::runtime_error("zlib: Fehler beim Entpacken");
        const qsizetype produced = qsizetype(sizeof buffer - zs.avail_out);
        // The bound is checked before appending, so out never grows past maxSize.
        if (maxSize >= 0 && out.size() + produced > maxSize)
            throw std::length_error("zlib: entpackte Daten zu groß");
        out.append(buffer, produced);
        // Z_OK with all input used and room left in the buffer means inflate needed more input
        // than the data holds.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            throw std::runtime_error("zlib: Datenstrom unvollständig"); // input ended early
        // Each pass adds at most 64 KiB, so pump runs about once per MiB: nextPump moves to 2,
        // then 3 MiB as out passes each step.
        if (pump && out.size() >= nextPump) {
            nextPump += pumpStep;
            pump();
        }
    } while (rc != Z_STREAM_END);
    return out;
}

QString XmlEscape(const QString& text)
{
    QString out = text;
    // The ampersand goes first; replaced later, it would also rewrite the ampersands of the
    // entities just inserted.
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return out;
}

bool StreamContainsText(const QByteArray& data, const QByteArray& text)
{
    return !text.isEmpty() && data.contains(text);
}

int DaysFromSelection(const QString& text)
{
    int digits = 0;
    // The length of the whole entry picks how many leading digits to read. "300 Tage" has 8
    // characters and gives 3 digits; "14 Tage" has 7 and gives 2; "7 Tage" and "1 Tag" have 6 and
    // 5 and give 1.
    switch (text.size()) {
    case 8:
        digits = 3;
        break;
    case 7:
        digits = 2;
        break;
    case 6:
    case 5:
        digits = 1;
        break;
    default:
        // Any other length gives 140, as does a prefix that toInt cannot read.
        return 140;
    }
    bool ok = false;
    const int value = text.left(digits).toInt(&ok, 10);
    return ok ? value : 140;
}
