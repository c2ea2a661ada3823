/*
 * Turns search-hit data into result rows: it decodes group-count blobs, derives each row's date
 * and age, folds runs of hits with one subject into a single row, formats sizes in MB and sorts
 * rows by a column. Sorting builds one key per row once, stable-sorts an index list and then moves
 * the rows into that order.
 */
#include "features/SearchResults.h"

#include "core/DateTimeFormat.h"
#include "core/Windows1252.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <optional>

// Each entry is one count byte followed by a NUL-ended Windows-1252 name. For example, bytes 3,
// 'a', 'b', 0 give "3 ab". An empty name reads as "andere", a missing final NUL takes the rest as
// the name, and entries are joined with ';'.
QString DecodeFileGroups(const QByteArray& data)
{
    QStringList entries;
    qsizetype pos = 0;
    while (pos < data.size()) {
        const int count = static_cast<unsigned char>(data[pos]);
        ++pos;
        qsizetype end = data.indexOf('\0', pos);
        if (end < 0)
            end = data.size();
        const QString name = FromWindows1252(data.mid(pos, end - pos));
        entries.append(QString::number(count) + QLatin1Char(' ') +
                       (name.isEmpty() ? QStringLiteral("andere") : name));
        pos = end + 1;
    }
    return entries.join(QLatin1Char(';'));
}

void SetHitDate(TSuchenZeile& row, const QByteArray& startdate, const QDate& today)
{
    bool ok = false;
    const qint64 seconds = startdate.trimmed().toLongLong(&ok);
    // Cleared first, so unreadable or invalid input leaves both fields empty.
    row.Date.clear();
    row.Age.clear();
    if (!ok)
        return;
    const QDate date = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
    if (!date.isValid())
        return;
    row.Date = FormatShortDate(date);
    // The age is counted from the date read back from its shown text, so the age agrees with what
    // the date column displays. The raw date is used when that text does not parse.
    const QDate back = ParseShortDate(row.Date);
    row.Age = QString::number((back.isValid() ? back : date).daysTo(today));
}

// Only adjacent hits with equal subjects merge. The followers' groups come first and the first
// hit's group last: A(g1), A(g2), B(g3) give A "g2;g1" and B "g3". The callback runs once per hit.
void AppendHitRows(TMyArrayOne& results, const std::vector<THitRow>& hits,
                   const std::function<void()>& appended)
{
    size_t k = 0;
    while (k < hits.size()) {
        const THitRow& first = hits[k];
        TSuchenZeile row = first.Row;
        row.Parts = first.PartsText.isEmpty()
                        ? QString()
                        : first.PartsText + QStringLiteral(" / ") + first.TotalParts;
        QStringList groups;
        size_t next = k + 1;
        while (next < hits.size() && hits[next].Row.Subject == first.Row.Subject) {
            groups.append(hits[next].GroupName);
            ++next;
            if (appended)
                appended();
        }
        groups.append(first.GroupName);
        row.Groups = groups.join(QLatin1Char(';'));
        results.push_back(std::move(row));
        if (appended)
            appended();
        k = next;
    }
}

// Bytes become megabytes with two decimals in the current locale, right-justified to 8 characters.
// For example, 1572864 gives "    1.50 MB" where the decimal sign is a dot. Empty or non-numeric
// input gives empty text.
QString SearchResultSizeText(const QString& size)
{
    if (size.isEmpty())
        return {};
    bool ok = false;
    const qint64 bytes = size.toLongLong(&ok);
    if (!ok)
        return {};
    const double mb = double(bytes) / 1024.0 / 1024.0;
    return QLocale().toString(mb, 'f', 2).rightJustified(8, QLatin1Char(' ')) +
           QStringLiteral(" MB");
}

namespace {

// One sort key per row; a row whose text does not read as the column's kind has no key and
// sorts lowest.
struct TSortKey {
    bool Readable = false;
    qint64 Number = 0;
    std::optional<QCollatorSortKey> Text;
};

TSortKey NumberKey(bool ok, qint64 value)
{
    TSortKey key;
    key.Readable = ok;
    key.Number = ok ? value : 0;
    return key;
}

// Two unreadable keys are equal. Text keys compare by collation only when both sides have one;
// otherwise the numbers decide.
bool KeyLess(const TSortKey& a, const TSortKey& b)
{
    if (a.Readable != b.Readable)
        return !a.Readable; // an unreadable key sorts lowest
    if (!a.Readable)
        return false;
    if (a.Text && b.Text)
        return a.Text->compare(*b.Text) < 0;
    return a.Number < b.Number;
}

} // namespace

void SortSearchResults(TMyArrayOne& rows, bool ascending, int column)
{
    // Any other column leaves the rows untouched.
    if (column != 0 && column != 1 && column != 2 && column != 4 && column != 6)
        return;
    std::vector<TSortKey> keys;
    keys.reserve(rows.size());
    QCollator collator;
    for (const TSuchenZeile& row : rows) {
        bool ok = false;
        switch (column) {
        case 0: {
            const QDate date = ParseShortDate(row.Date);
            keys.push_back(NumberKey(date.isValid(), date.isValid() ? date.toJulianDay() : 0));
            break;
        }
        case 1: {
            const qint64 age = row.Age.toLongLong(&ok);
            keys.push_back(NumberKey(ok, age));
            break;
        }
        case 4: {
            const qint64 size = row.Size.toLongLong(&ok);
            keys.push_back(NumberKey(ok, size));
            break;
        }
        default: {
            TSortKey key;
            key.Readable = true;
            // Only columns 2 (groups) and 6 (subject) reach this branch.
            key.Text = collator.sortKey(column == 2 ? row.Groups : row.Subject);
            keys.push_back(std::move(key));
            break;
        }
        }
    }
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return KeyLess(keys[a], keys[b]); });
    // Descending reverses the stable ascending order, so rows with equal keys end up in reverse of
    // their original order.
    if (!ascending)
        std::reverse(order.begin(), order.end());
    TMyArrayOne sorted;
    sorted.reserve(rows.size());
    for (size_t index : order)
        sorted.push_back(std::move(rows[index]));
    rows = std::move(sorted);
}
