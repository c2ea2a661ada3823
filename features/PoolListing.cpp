/*
 * Turns an FTP directory listing into pool entries and list rows, and sorts those rows.
 * ParsePoolListing splits the listing into lines and tries the Unix ls form, then the DOS form.
 * For each entry it keeps the date, the time, a shown size, the decoded name and the raw name
 * bytes. BuildPoolRows keeps the .nzb entries that match the filter words and marks a row as rated
 * when a matching .txt name is in the same listing. PoolListCompare reads a row's cell at column +
 * 1 as a number, a stamp or text, and SortPoolRows sorts stably with it.
 */
#include "features/PoolListing.h"

#include "core/Windows1252.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace {

const char* const MonthNames[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                  "jul", "aug", "sep", "oct", "nov", "dec"};

// Case-insensitive match against English three-letter names; 0 tells ParseUnix to try another
// token count.
int MonthOf(const QByteArray& token)
{
    const QByteArray lower = token.toLower();
    for (int i = 0; i < 12; ++i)
        if (lower == MonthNames[i])
            return i + 1;
    return 0;
}

bool AllDigits(const QByteArray& token)
{
    if (token.isEmpty())
        return false;
    for (char c : token)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Digits beyond 64 bits read as 0: such a size is a server's fault, not a file.
qint64 SizeOf(const QByteArray& digits)
{
    qint64 value = 0;
    // Stops before value * 10 + digit would pass the qint64 maximum: 9223372036854775807 is read
    // whole, and 9223372036854775808 gives 0.
    for (char c : digits) {
        const int digit = c - '0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

// Splits off the first count whitespace-separated tokens; rest is what follows the last one
// after its separating blanks.
bool Tokens(const QByteArray& line, int count, QList<QByteArray>& tokens, QByteArray& rest)
{
    int pos = 0;
    const int n = static_cast<int>(line.size());
    tokens.clear();
    while (static_cast<int>(tokens.size()) < count) {
        while (pos < n && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        // Fewer tokens than asked gives false; "a b" with count 3 fails.
        if (pos >= n)
            return false;
        const int start = pos;
        while (pos < n && line[pos] != ' ' && line[pos] != '\t')
            ++pos;
        tokens << line.mid(start, pos - start);
    }
    while (pos < n && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    // Inner blanks stay in rest, so a name with spaces stays whole: "x y  my file" with count 2
    // gives rest "my file".
    rest = line.mid(pos);
    return true;
}

bool UsableName(const QByteArray& name)
{
    // Entries that are empty, "." or "..", or that hold a line break, NUL or '/', are dropped from
    // the listing.
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '\r' || c == '\n' || c == '\0' || c == '/')
            return false;
    return true;
}

QString SizeText(qint64 size)
{
    // Shown only: a row's size is read back by its digits.
    return QLocale().toString(size) + QCoreApplication::translate("PoolListing", " Bytes");
}

bool ParseUnix(const QByteArray& line, const QDate& today, QDateTime& stamp, qint64& size,
               QByteArray& name)
{
    // The first character is the ls file type; a line shorter than ten characters cannot hold a
    // mode string.
    const char kind = line.isEmpty() ? '\0' : line[0];
    if (QByteArray("-dlcbps").indexOf(kind) < 0 || line.size() < 10)
        return false;
    // Owner and group may be missing: the size is the token before the month name.
    QList<QByteArray> tokens;
    QByteArray rest;
    // For "-rw-r--r-- 1 u g 120 Mar 5 12:30 a.nzb", counts 6 and 7 put "g" and "120" in the month
    // slot; 8 finds "Mar" with size "120", day "5", time "12:30" and rest "a.nzb". Without owner
    // and group, count 6 already fits.
    for (int count = 6; count <= 9; ++count) {
        if (!Tokens(line, count, tokens, rest))
            return false;
        const int m = count - 3;
        const int month = MonthOf(tokens[m]);
        if (month == 0 || !AllDigits(tokens[m - 1]) || !AllDigits(tokens[m + 1]))
            continue;
        const int day = tokens[m + 1].toInt();
        const QByteArray& last = tokens[m + 2];
        QTime time(0, 0);
        int year = 0;
        // A clock time means the year is left out: this year is assumed, and a date more than a
        // day after today moves back a year, so "Dec 20" read on 10 Jan falls in the previous
        // December.
        if (last.contains(':')) {
            time = QTime::fromString(QString::fromLatin1(last), QStringLiteral("H:mm"));
            if (!time.isValid())
                return false;
            year = today.year();
            const QDate guess(year, month, day);
            if (guess.isValid() && guess > today.addDays(1))
                --year;
        } else if (AllDigits(last)) {
            year = last.toInt();
        } else {
            return false;
        }
        const QDate date(year, month, day);
        if (!date.isValid())
            return false;
        stamp = QDateTime(date, time);
        size = SizeOf(tokens[m - 1]);
        name = rest;
        // A symlink is listed as "name -> target"; only the name is kept.
        if (kind == 'l') {
            const int arrow = static_cast<int>(name.indexOf(" -> "));
            if (arrow >= 0)
                name.truncate(arrow);
        }
        return true;
    }
    return false;
}

bool ParseDos(const QByteArray& line, QDateTime& stamp, qint64& size, QByteArray& name)
{
    QList<QByteArray> tokens;
    QByteArray rest;
    if (!Tokens(line, 3, tokens, rest))
        return false;
    const QList<QByteArray> parts = tokens[0].split('-');
    if (parts.size() != 3 || !AllDigits(parts[0]) || !AllDigits(parts[1]) || !AllDigits(parts[2]))
        return false;
    // Two-digit years below 70 read as 20xx and the rest as 19xx: 05 gives 2005, 98 gives 1998.
    int year = parts[2].toInt();
    if (parts[2].size() == 2)
        year += year < 70 ? 2000 : 1900;
    const QDate date(year, parts[0].toInt(), parts[1].toInt());
    QByteArray clock = tokens[1].toUpper();
    const bool pm = clock.endsWith("PM");
    const bool am = clock.endsWith("AM");
    if (pm || am)
        clock.chop(2);
    QTime time = QTime::fromString(QString::fromLatin1(clock), QStringLiteral("H:mm"));
    if (!date.isValid() || !time.isValid())
        return false;
    // Converts a 12-hour clock: 12 AM becomes 0, 12 PM stays 12, 3 PM becomes 15.
    if (pm || am) {
        int hour = time.hour() % 12;
        if (pm)
            hour += 12;
        time = QTime(hour, time.minute());
    }
    // Folders get size 0 and are kept like files; BuildPoolRows later keeps only .nzb names.
    if (tokens[2] == "<DIR>")
        size = 0;
    else if (AllDigits(tokens[2]))
        size = SizeOf(tokens[2]);
    else
        return false;
    stamp = QDateTime(date, time);
    name = rest;
    return true;
}

QString Reversed(const QString& text)
{
    QString reversed = text;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

QString AsciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return upper;
}

} // namespace

QString PoolNameFromBytes(const QByteArray& bytes)
{
    // Stateless, so the error flag covers this buffer alone; any invalid UTF-8 makes the whole
    // name Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return FromWindows1252(bytes);
}

TNZBPoolGesamt ParsePoolListing(const QByteArray& listing, const QDate& today)
{
    TNZBPoolGesamt entries;
    // libcurl hands a listing over with every CR LF, lone CR and lone LF turned into one LF, so
    // a name holding CR or LF arrives as its entry's line cut short, followed by the rest of the
    // name as lines of no entry form. The cut name would show, and fetch, another file: an entry
    // followed by a line of no entry form is dropped. A "total" line comes before every entry.
    bool lastKept = false;
    qsizetype start = 0;
    while (start < listing.size()) {
        // A last line without LF is read too.
        qsizetype end = listing.indexOf('\n', start);
        if (end < 0)
            end = listing.size();
        QByteArray line = listing.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        QDateTime stamp;
        qint64 size = 0;
        QByteArray name;
        if (!ParseUnix(line, today, stamp, size, name) && !ParseDos(line, stamp, size, name)) {
            // A name "a\nb.nzb" arrives as an entry "a" and then a line "b.nzb"; that line fails
            // both parsers and removes "a".
            if (lastKept)
                entries.pop_back();
            lastKept = false;
            continue;
        }
        // A line refused only for its name clears lastKept, so a following stray line does not
        // remove an earlier entry.
        lastKept = false;
        if (!UsableName(name))
            continue;
        TNZBPool entry;
        entry.Date = stamp.date().toString(QStringLiteral("dd.MM.yyyy"));
        entry.Time = stamp.time().toString(QStringLiteral("HH:mm"));
        entry.SizeText = SizeText(size);
        entry.FileName = PoolNameFromBytes(name);
        // The raw bytes are kept beside the decoded name, since decoding may not give back the
        // same bytes.
        entry.RawName = name;
        entries.push_back(std::move(entry));
        lastKept = true;
    }
    return entries;
}

QStringList PoolFilterWords(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Splits on single spaces, so double spaces leave empty words, which PoolWordsMatch skips.
    return trimmed.split(u' ');
}

bool PoolWordsMatch(const QStringList& words, const QString& text)
{
    // One matching word is enough. Case is folded for ASCII letters only, so other letters must
    // match exactly.
    if (words.isEmpty())
        return true;
    const QString upper = AsciiUpper(text);
    for (const QString& word : words)
        if (!word.isEmpty() && upper.contains(AsciiUpper(word)))
            return true;
    return false;
}

int FindPoolEntry(const TNZBPoolGesamt& listing, const QString& text)
{
    // Case-sensitive substring search; the first matching entry wins.
    for (size_t i = 0; i < listing.size(); ++i)
        if (listing[i].FileName.contains(text))
            return static_cast<int>(i);
    return -1;
}

QString PoolFilterText(const QString& d, const TNZBPool& entry)
{
    return d + u'/' + entry.FileName + u' ' + entry.Date + u' ' + entry.Time;
}

std::vector<TPoolListRow> BuildPoolRows(const QString& d, const TNZBPoolGesamt& listing,
                                        const QStringList& words, const QString& server,
                                        const std::function<bool()>& stop)
{
    // Only names holding ".txt" can be a rating file. "<x>.txt" lies in such a name exactly when
    // x ends the part before one of its ".txt": those parts, reversed and sorted, answer each
    // lookup by a binary search instead of a scan of all names.
    std::vector<QString> ratingKeys;
    for (const TNZBPool& entry : listing) {
        // Each ".txt" adds its own key: "a.txt.b.txt" adds "a" and "a.txt.b", both reversed.
        qsizetype at = entry.FileName.indexOf(QLatin1String(".txt"));
        while (at >= 0) {
            ratingKeys.push_back(Reversed(entry.FileName.left(at)));
            at = entry.FileName.indexOf(QLatin1String(".txt"), at + 1);
        }
    }
    std::sort(ratingKeys.begin(), ratingKeys.end());
    auto rated = [&](const QString& stem) {
        const QString key = Reversed(stem);
        // lower_bound finds the first key not below the reversed stem, the only place where a key
        // beginning with it can sort. Stem "show" and a name "my show.txt" give key "wohs ym",
        // which begins with "wohs".
        const auto it = std::lower_bound(ratingKeys.begin(), ratingKeys.end(), key);
        return it != ratingKeys.end() && it->startsWith(key);
    };
    std::vector<TPoolListRow> rows;
    for (const TNZBPool& entry : listing) {
        // Only the last extension counts, compared without regard to ASCII case.
        const int dot = static_cast<int>(entry.FileName.lastIndexOf(u'.'));
        const bool nzb = dot >= 0 && AsciiUpper(entry.FileName.mid(dot)) == QLatin1String(".NZB");
        if (nzb && PoolWordsMatch(words, PoolFilterText(d, entry))) {
            TPoolListRow row;
            row.Caption = d + u'/' + entry.FileName;
            row.Stamp = entry.Date + u' ' + entry.Time;
            row.SizeText = entry.SizeText;
            row.Rating = rated(entry.FileName.left(entry.FileName.size() - 4))
                             ? QStringLiteral("Ja")
                             : QStringLiteral("Nein");
            row.Server = server;
            row.RawName = entry.RawName;
            rows.push_back(std::move(row));
        }
        // stop is checked after every entry, so a long listing can be abandoned; the rows built so
        // far are returned.
        if (stop && stop())
            break;
    }
    return rows;
}

int PoolSortKindOf(int column)
{
    switch (column) {
    // Column 1 sorts as a stamp and column 2 as a number; every other column sorts as text.
    case 1:
        return PoolSortDateTime;
    case 2:
        return PoolSortNumber;
    default:
        return PoolSortText;
    }
}

qint64 PoolSizeFromText(const QString& sizeText)
{
    QByteArray digits;
    for (QChar c : sizeText)
        if (c >= u'0' && c <= u'9')
            digits += static_cast<char>(c.unicode());
    // Only the digits count: "1.234.567 Bytes" gives 1234567 whatever the locale's separators.
    return digits.isEmpty() ? 0 : SizeOf(digits);
}

namespace {

bool ReadNumber(const QString& text, qint64& value)
{
    bool any = false;
    for (QChar c : text)
        any = any || (c >= u'0' && c <= u'9');
    // Answers whether the cell holds any digit; a cell without one reads as 0.
    value = PoolSizeFromText(text);
    return any;
}

// "dd.MM.yyyy HH:mm" as minutes; read by hand, as a sort reads it for every comparison.
bool ReadStamp(const QString& text, qint64& value)
{
    const QString t = text.trimmed();
    // Exactly 16 characters, with '.' at 2 and 5, a space at 10 and ':' at 13; anything else does
    // not parse.
    if (t.size() != 16 || t[2] != u'.' || t[5] != u'.' || t[10] != u' ' || t[13] != u':')
        return false;
    auto number = [&](int from, int count, int& out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            if (t[i] < u'0' || t[i] > u'9')
                return false;
            out = out * 10 + (t[i].unicode() - u'0');
        }
        return true;
    };
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    if (!number(0, 2, day) || !number(3, 2, month) || !number(6, 4, year) || !number(11, 2, hour) ||
        !number(14, 2, minute) || hour > 23 || minute > 59)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    // The Julian day times 1440 plus the minutes of the day gives one number that orders stamps
    // across days and years.
    value = date.toJulianDay() * 1440 + hour * 60 + minute;
    return true;
}

const QCollator& TextCollator()
{
    // Built once, at first use, with the default locale and case-sensitive comparison.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}

} // namespace

int PoolListCompare(const QStringList& row1, const QStringList& row2, int column, int kind,
                    bool descending)
{
    // A row without cells compares equal to every row.
    if (row1.isEmpty() || row2.isEmpty())
        return 0;
    // Cells are read one place to the right: column 0 reads row[1], and a cell past a row's end
    // reads as empty.
    const int index = column + 1;
    const QString a = index < row1.size() ? row1[index] : QString();
    const QString b = index < row2.size() ? row2[index] : QString();
    int result = 0;
    if (kind == PoolSortNumber) {
        qint64 x = 0, y = 0;
        const bool okA = ReadNumber(a, x), okB = ReadNumber(b, y);
        if (okA || okB)
            result = x < y ? 1 : (x > y ? -1 : 0);
    } else if (kind == PoolSortDateTime) {
        qint64 x = 0, y = 0;
        const bool okA = ReadStamp(a, x), okB = ReadStamp(b, y);
        if (okA || okB) {
            // A stamp that does not parse takes the smallest value and so sorts below every valid
            // one; two such cells compare equal.
            const qint64 ta = okA ? x : std::numeric_limits<qint64>::min();
            const qint64 tb = okB ? y : std::numeric_limits<qint64>::min();
            result = ta > tb ? 1 : (ta < tb ? -1 : 0);
        }
    } else {
        const int c = TextCollator().compare(a, b);
        result = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return descending ? -result : result;
}

void SortPoolRows(std::vector<QStringList>& rows, int column, int kind, bool descending)
{
    // The three-way result becomes a strict less-than; stable_sort keeps rows that compare equal
    // in their current order.
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        return PoolListCompare(a, b, column, kind, descending) < 0;
    });
}
