/*
 * Stores a news server's group rows in a small binary file and reads them back. SaveGroupCache
 * encodes the rows into one buffer and writes it through QSaveFile, so the file is replaced only
 * on commit. LoadGroupCache checks the magic, version and count, then reads every record. It
 * accepts the file only when the last record ends exactly at the end of the data, and only then
 * hands over the rows. GroupListCacheFileOf turns the server text into a file name through
 * OnePathComponent.
 */
#include "features/NewsGroupCache.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr char Magic[4] = {'M', 'V', 'G', 'L'};
constexpr quint32 Version = 1;

// The low byte goes first, so 1 is written as 01 00 00 00.
void PutUInt(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool TakeUInt(const QByteArray& in, qsizetype& pos, quint32& v)
{
    // When fewer than four bytes remain, the function fails and pos is left unchanged.
    if (in.size() - pos < 4)
        return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<quint32>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    return true;
}

bool TakeText(const QByteArray& in, qsizetype& pos, QString& text)
{
    quint32 length = 0;
    // The comparison is made in 64 bits, so a length near 2^32 cannot wrap the check.
    if (!TakeUInt(in, pos, length) || static_cast<quint64>(in.size() - pos) < length)
        return false;
    text = QString::fromUtf8(in.constData() + pos, static_cast<qsizetype>(length));
    pos += static_cast<qsizetype>(length);
    return true;
}

} // namespace

QString OnePathComponent(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0) ||
            c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        out.append(c);
    }
    out = out.trimmed();
    // Dropping the separators first means "news/../x" becomes "news..x", which is kept; only a
    // result of exactly "." or ".." is refused.
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        return {};
    return out;
}

QString GroupListCacheFileOf(const QString& folder, const QString& server)
{
    const QString name = OnePathComponent(server);
    if (name.isEmpty() || folder.isEmpty())
        return {};
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool SaveGroupCache(const QString& fileName, const std::vector<TServerData>& rows)
{
    QByteArray out;
    out.append(Magic, 4);
    PutUInt(out, Version);
    PutUInt(out, static_cast<quint32>(rows.size()));
    for (const TServerData& r : rows) {
        for (const QString* s : {&r.Group, &r.Count, &r.Status}) {
            const QByteArray bytes = s->toUtf8();
            PutUInt(out, static_cast<quint32>(bytes.size()));
            out.append(bytes);
        }
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write is cancelled, so the file already under that name stays as it was.
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool LoadGroupCache(const QString& fileName, std::vector<TServerData>& rows)
{
    rows.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray in = file.readAll();
    // pos starts after the four magic bytes; 12 bytes are the magic, version and count.
    qsizetype pos = 4;
    quint32 version = 0;
    quint32 count = 0;
    if (in.size() < 12 || in.left(4) != QByteArray(Magic, 4) || !TakeUInt(in, pos, version) ||
        version != Version || !TakeUInt(in, pos, count))
        return false;
    // Every record takes at least 12 bytes, which bounds a count that lies.
    if (static_cast<quint64>(count) * 12 > static_cast<quint64>(in.size() - pos))
        return false;
    std::vector<TServerData> read;
    // The count has been bounded above, so a 1000-byte file can reserve at most (1000 - 12) / 12 =
    // 82 records.
    read.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        TServerData r;
        if (!TakeText(in, pos, r.Group) || !TakeText(in, pos, r.Count) ||
            !TakeText(in, pos, r.Status))
            return false;
        read.push_back(std::move(r));
    }
    // Trailing bytes after the last record reject the whole file.
    if (pos != in.size())
        return false;
    // rows was cleared at the start and is filled only here, so every failure leaves it empty.
    rows.swap(read);
    return true;
}
