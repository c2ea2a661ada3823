/*
 * Builds and checks the small texts of a shared pool: index rows in Windows-1252 with ';' after
 * every cell, rating blocks appended to rating files, and day-folder, temporary and local file
 * names. Appending works on whole byte buffers. The old bytes stay as they are, and WithLineEnd
 * adds CR LF only when the last line lacks an end, so new text never runs on from an earlier line.
 * PoolRowAccount stands between a parsed index row and the values used in commands: it needs a
 * valid host and port, and it rejects CR, LF and NUL in the cells it takes.
 */
#include "features/PoolIndex.h"

#include "codecs/LocalFileName.h"

#include "core/Helpers.h"
#include "core/Windows1252.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QByteArray Stars(38, '*');
const QByteArray Dashes(38, '-');

// Empty contents get no line end, so a new file starts with the new text. A last line ending in
// LF, with or without CR, is left as it is.
QByteArray WithLineEnd(const QByteArray& old)
{
    if (old.isEmpty() || old.endsWith('\n'))
        return old;
    return old + "\r\n";
}

bool HasControl(const QString& text)
{
    for (QChar c : text)
        if (c == u'\r' || c == u'\n' || c.unicode() == 0)
            return true;
    return false;
}

} // namespace

std::vector<QStringList> ParsePoolIndex(const QByteArray& bytes)
{
    std::vector<QStringList> rows;
    for (const QByteArray& line : SplitByteLines(bytes)) {
        // "a;b;" splits into a, b and an empty piece, which is dropped; a line without a final ';'
        // keeps its last piece; an empty line gives a row without cells.
        QStringList cells = FromWindows1252(line).split(u';');
        // Every cell is followed by ";": the piece after the last one is no cell.
        if (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.push_back(cells);
    }
    return rows;
}

QByteArray AppendPoolIndexRow(const QByteArray& old, const QStringList& cells)
{
    QByteArray row;
    // Cells are not checked here; PoolInputProblem finds a ';' or line break that would shift
    // cells or split the row.
    for (const QString& cell : cells)
        row += ToWindows1252(cell) + ';';
    return WithLineEnd(old) + row + "\r\n";
}

int PoolInputProblem(const QStringList& fields)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].contains(u';') || fields[i].contains(u'\r') || fields[i].contains(u'\n'))
            return i;
    return -1;
}

bool IsPoolHostName(const QString& host)
{
    // 253 characters is the longest DNS name. Anything QHostAddress parses, IPv6 included, is
    // accepted without the label check.
    if (host.isEmpty() || host.size() > 253)
        return false;
    QHostAddress address;
    if (address.setAddress(host))
        return true;
    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    const QStringList labels = host.split(u'.');
    for (const QString& part : labels)
        if (!label.match(part).hasMatch())
            return false;
    return true;
}

bool PoolRowAccount(const QStringList& row, TPoolAccount& account)
{
    // Cells past the row's end read as empty, so a short row fails on its empty host or port.
    auto cell = [&](int i) { return i < row.size() ? row[i] : QString(); };
    const QString host = cell(1);
    const QString port = cell(2);
    // The address parser takes "7" followed by a NUL as a number.
    if (HasControl(host) || !IsPoolHostName(host) || port.isEmpty() || port.size() > 5)
        return false;
    // Digits only, so a sign or spaces that toInt would accept are refused; with five digits at
    // most, "99999" parses and then fails the 65535 limit.
    for (QChar c : port)
        if (c < u'0' || c > u'9')
            return false;
    const int number = port.toInt();
    if (number < 1 || number > 65535)
        return false;
    if (HasControl(cell(3)) || HasControl(cell(4)) || HasControl(cell(5)))
        return false;
    account.Host = host;
    account.Port = number;
    account.Folder = cell(3);
    account.User = cell(4);
    account.Password = cell(5);
    return true;
}

QString PoolDayFolder(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QByteArray PoolRatingBlock(const QString& ratingFileName, const QDateTime& when,
                           const QString& text)
{
    QString path = ratingFileName;
    path.chop(4);
    QByteArray block = Stars + "\r\n";
    block += ToWindows1252(path) + "\r\n";
    block += "Datum : " + ToWindows1252(when.date().toString(QStringLiteral("dd.MM.yyyy"))) +
             " Zeit: " + ToWindows1252(when.time().toString(QStringLiteral("HH:mm:ss"))) + "\r\n";
    block += Dashes + "\r\n";
    QString body = text;
    // Line ends are unified to LF, so CR LF, a lone CR and a lone LF each end one line; one
    // trailing end is dropped so no empty line comes before the closing stars.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(u'\r', u'\n');
    if (body.endsWith(u'\n'))
        body.chop(1);
    for (const QString& line : body.split(u'\n'))
        block += ToWindows1252(line) + "\r\n";
    block += Stars + "\r\n";
    return block;
}

QByteArray AppendPoolRating(const QByteArray& old, const QByteArray& block)
{
    return WithLineEnd(old) + block;
}

QString RatingFileNameOf(const QString& caption)
{
    // Replaces the last four characters: "d/x.nzb" gives "d/x.txt".
    return caption.left(caption.size() - 4) + QStringLiteral(".txt");
}

QString PoolTemporaryName()
{
    // 64 bits from the system generator, written as 16 hexadecimal digits padded with zeros.
    const quint64 value = QRandomGenerator::system()->generate64();
    return QStringLiteral("mrv-%1.tmp").arg(value, 16, 16, QLatin1Char('0'));
}

QString PoolLocalCopyName(const QString& caption, const QString& reserved)
{
    // Whichever separator comes last wins; with neither, cut is -1 and the whole caption is kept.
    const int cut =
        static_cast<int>(std::max(caption.lastIndexOf(u'/'), caption.lastIndexOf(u'\\')));
    QString name = caption.mid(cut + 1);
    // NULs are removed before the checks, so a caption of NULs alone after its last separator
    // gives the reserved name.
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return reserved;
    return QString::fromStdString(FittingName(name.toStdString(), TNameCut::Middle));
}

QByteArray PoolOwnNameBytes(const QString& name)
{
    // One character without a Windows-1252 byte switches the whole name to UTF-8; the two are
    // never mixed.
    for (QChar c : name)
        if (Windows1252Byte(c) < 0)
            return name.toUtf8();
    return ToWindows1252(name);
}
