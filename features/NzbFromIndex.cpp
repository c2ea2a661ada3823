#include "features/NzbFromIndex.h"

#include "codecs/LocalFileName.h"
#include "core/Helpers.h"
#include "core/Windows1252.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The bytes kept exactly: each byte is one Latin-1 character through the escaping.
QByteArray Escaped(const QByteArray& bytes)
{
    return XmlEscape(QString::fromLatin1(bytes)).toLatin1();
}

QByteArray Escaped(const QString& text)
{
    return Escaped(ToWindows1252(text));
}

quint32 BigEndian(const QByteArray& data, qsizetype pos, int bytes)
{
    quint32 value = 0;
    for (int k = 0; k < bytes; ++k)
        value = (value << 8) | static_cast<unsigned char>(data[pos + k]);
    return value;
}

bool SplitsPair(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() &&
           text[at].isLowSurrogate();
}

// The first (last) count UTF-16 units, one fewer where the cut would halve a character.
QString LeftWhole(const QString& text, qsizetype count)
{
    count = std::clamp<qsizetype>(count, 0, text.size());
    return text.left(SplitsPair(text, count) ? count - 1 : count);
}

QString RightWhole(const QString& text, qsizetype count)
{
    qsizetype from = text.size() - std::clamp<qsizetype>(count, 0, text.size());
    return text.mid(SplitsPair(text, from) ? from + 1 : from);
}

// Keeps whole characters up to the byte limit in UTF-8 (local names are UTF-8).
QString CutToUtf8Bytes(const QString& text, qsizetype limit)
{
    QString out;
    qsizetype bytes = 0;
    for (qsizetype k = 0; k < text.size();) {
        const qsizetype width = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(k, width);
        const qsizetype size = ch.toUtf8().size();
        if (bytes + size > limit)
            break;
        out += ch;
        bytes += size;
        k += width;
    }
    return out;
}

QString CleanName(const QString& text)
{
    QString out;
    for (QChar c : StripInvalidFileChars(text))
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            out += c;
    return out;
}

} // namespace

// Layout after inflating: two bytes not read, then records from offset 2: a 16-bit number, a
// 32-bit size (both big-endian), the message-id up to a NUL (or the end), the NUL and one byte
// not read. Records are read while a record's head lies before the end.
std::vector<TIndexSegment> ParseSegmentList(const QByteArray& inflated, std::size_t maxSegments,
                                            const std::function<void()>& pump)
{
    constexpr int pumpStep = 65536;
    std::vector<TIndexSegment> segments;
    qsizetype r = 2;
    for (int records = 1; r + 6 < inflated.size(); ++records) {
        qsizetype nul = inflated.indexOf('\0', r + 6);
        if (nul < 0)
            nul = inflated.size();
        if (nul > r + 6) {
            if (segments.size() >= maxSegments)
                throw std::length_error("too many segments");
            TIndexSegment s;
            s.Number = quint16(BigEndian(inflated, r, 2));
            s.Size = BigEndian(inflated, r + 2, 4);
            s.MessageId = inflated.mid(r + 6, nul - (r + 6));
            segments.push_back(std::move(s));
        }
        r = nul + 2;
        if (pump && records % pumpStep == 0)
            pump();
    }
    return segments;
}

QByteArray BuildIndexNzb(const QString& caption, const QString& poster, const QString& groups,
                         const std::vector<TIndexFile>& files)
{
    const QByteArray crlf = "\r\n";
    QByteArray out;
    out += "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>" + crlf;
    out += "<!DOCTYPE nzb PUBLIC \"-//newzBin//DTD NZB 1.0//EN\" "
           "\"http://www.newzbin.com/DTD/nzb/nzb-1.0.dtd\">" +
           crlf;
    out += "<!-- NZB Generated with " + ToWindows1252(caption) + " -->" + crlf;
    out += "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">" + crlf;
    QByteArray groupLine = "<groups>";
    for (const QString& name : groups.split(QLatin1Char(';')))
        groupLine += "<group>" + Escaped(name) + "</group>";
    groupLine += "</groups>";
    const QByteArray posterText = Escaped(poster);
    for (const TIndexFile& file : files) {
        out += crlf;
        out += "<file poster=\"" + posterText + "\" date=\"" + Escaped(file.PostDate) +
               "\" subject=\"" + Escaped(file.Subject) + "\">" + crlf;
        out += groupLine + crlf;
        out += "<segments>" + crlf;
        for (const TIndexSegment& s : file.Segments)
            out += "<segment bytes=\"" + QByteArray::number(s.Size) + "\" number=\"" +
                   QByteArray::number(s.Number) + "\">" + Escaped(s.MessageId) + "</segment>" +
                   crlf;
        out += "</segments>" + crlf;
        out += "</file>" + crlf;
    }
    out += "</nzb>" + crlf;
    return out;
}

QString BuildNzbFileName(const TNzbNameInputs& in)
{
    QString name;
    if (in.CacheOnly) {
        // The whole path, separator and ".nzb" included, stays within 250 characters.
        const qsizetype keep = 246 - (in.CacheFolder.size() + 1);
        name = LeftWhole(CleanName(in.Subject), keep);
    } else if (in.FileGroupsOnly) {
        name = RightWhole(CleanName(in.Subject), 100);
    } else if (!in.SearchText.isEmpty()) {
        name = CleanName(in.SearchText);
    } else if (!in.NewsgroupText.isEmpty()) {
        name = CleanName(in.NewsgroupText);
    } else {
        name = CleanName(in.Groups.section(QLatin1Char(';'), 0, 0));
    }
    // A file name holds at most 255 bytes; ".nzb" takes four of them.
    name = CutToUtf8Bytes(name, 251);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    // No hidden file, no reordered text that would show another name.
    return QString::fromStdString(FittingName(name.toStdString(), TNameCut::End));
}
