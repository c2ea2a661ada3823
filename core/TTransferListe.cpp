/*
 * Holds transfer items as owned pointers in download order and derives counts, byte and part
 * totals and the next item to fetch from their status texts. Each addition, removal or status
 * change made through the list republishes the pending byte total into an atomic read by other
 * threads. Sorting looks up the column in the transfer-column table. Date and word columns get one
 * precomputed key per item, while number columns are parsed in every comparison. The selection is
 * a separate list of names compared ignoring ASCII case; RemoveDownloaded and DeleteSelected trim
 * it as they remove items.
 */
#include "core/TTransferListe.h"

#include "core/DateTimeFormat.h"
#include "core/TTransferColumns.h"
#include "core/TextUtil.h"
#include "core/TransferStatus.h"
#include "core/WordSort.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace {

// One more decimal digit; a number too long for any real size stays at a ceiling instead of
// overflowing, so it still sorts as the largest.
qint64 AddDigit(qint64 value, QChar digit)
{
    // The check comes before the multiply: from 10^17 on, any further digit gives 10^18. Below it
    // the largest result is (10^17 - 1) * 10 + 9 = 10^18 - 1, so qint64 never overflows.
    constexpr qint64 ceiling = 1'000'000'000'000'000'000LL;
    if (value >= ceiling / 10)
        return ceiling;
    return value * 10 + (digit.unicode() - u'0');
}

// The text field a column sorts by as words; null for the other columns.
QString TTransferListeItem::*TextColumnField(int column)
{
    const TTransferColumnInfo* info = TransferColumnAt(column);
    return info != nullptr && info->SortKey == TTransferSortKey::Words ? info->Field : nullptr;
}

bool IsPending(const QString& status)
{
    return status == StatusWaiting || status == StatusStarting;
}

// A part count or size text with its dots removed, read as a signed decimal integer (leading
// blanks and a sign allowed). complete tells whether the whole text was a number; otherwise the
// value is that of the digits before the first bad character.
struct NumberKey {
    qint64 value = 0;
    bool complete = false;
};

// "1.234 " loses its dot and gives 1234, but the trailing blank makes it incomplete. "-12" gives
// -12, complete. An empty text gives 0, incomplete.
NumberKey ReadNumberKey(QString text)
{
    text.remove(QLatin1Char('.'));
    NumberKey key;
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    const qsizetype firstDigit = i;
    qint64 value = 0;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        value = AddDigit(value, text[i]);
        ++i;
    }
    key.value = negative ? -value : value;
    key.complete = i == text.size() && i > firstDigit;
    return key;
}

int Sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

int CompareNumbers(const NumberKey& a, const NumberKey& b)
{
    // Two non-numbers compare equal, but if only one is a number, the other's partial value still
    // counts, so "abc" acts as 0. Values stay within ±10^18, so the difference cannot overflow. It
    // is taken b minus a: a = 5, b = 3 gives -1, so larger numbers come first in ascending order.
    if (!a.complete && !b.complete)
        return 0;
    return Sign(b.value - a.value);
}

QDate DateKey(const QString& text)
{
    const QDate date = ParseShortDate(text);
    // The message carries the bad text. SortByColumn reads all dates before moving anything, so
    // this throw leaves the order unchanged.
    if (!date.isValid())
        throw std::runtime_error("'" + text.toStdString() + "' ist kein gültiges Datum");
    return date;
}

} // namespace

void TTransferListe::Clear()
{
    Items.clear();
    SelectedNames.clear();
    UpdatePendingSizeSnapshot();
}

int TTransferListe::Add(std::unique_ptr<TTransferListeItem> item)
{
    Items.push_back(std::move(item));
    UpdatePendingSizeSnapshot();
    // The new item is always last, so its index is Count() - 1.
    return Count() - 1;
}

int TTransferListe::Add(TTransferListeItem* item)
{
    return Add(std::unique_ptr<TTransferListeItem>(item));
}

int TTransferListe::IndexOf(const TTransferListeItem* item) const
{
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].get() == item)
            return int(i);
    }
    return -1;
}

int TTransferListe::Remove(TTransferListeItem* item)
{
    const int index = IndexOf(item);
    if (index >= 0)
        Delete(index);
    return index;
}

void TTransferListe::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    Items.erase(Items.begin() + index);
    UpdatePendingSizeSnapshot();
}

void TTransferListe::Move(int from, int to)
{
    // Equal or out-of-range indexes do nothing. The item is erased before it is inserted, so to
    // counts in the shortened list: Move(0, 2) on A,B,C gives B,C,A. Reordering leaves the pending
    // sum unchanged, so no snapshot update is needed.
    if (from == to || from < 0 || from >= Count() || to < 0 || to >= Count())
        return;
    auto moved = std::move(Items[size_t(from)]);
    Items.erase(Items.begin() + from);
    Items.insert(Items.begin() + to, std::move(moved));
}

bool TTransferListe::ContainsName(const QString& name) const
{
    return std::any_of(Items.begin(), Items.end(),
                       [&](const auto& item) { return SameTextAscii(item->Name, name); });
}

bool TTransferListe::HasWaiting() const
{
    return std::any_of(Items.begin(), Items.end(),
                       [](const auto& item) { return item->Status == StatusWaiting; });
}

int TTransferListe::PendingCount() const
{
    return int(std::count_if(Items.begin(), Items.end(),
                             [](const auto& item) { return IsPending(item->Status); }));
}

int TTransferListe::EnabledCount() const
{
    return int(std::count_if(Items.begin(), Items.end(),
                             [](const auto& item) { return item->Status != StatusDisabled; }));
}

int TTransferListe::FinishedCount() const
{
    return int(std::count_if(Items.begin(), Items.end(), [](const auto& item) {
        return item->Status == StatusSucceeded || item->Status == StatusCheckSucceeded ||
               item->Status == StatusDecodeFailed || item->Status == StatusIncomplete;
    }));
}

double TTransferListe::PendingSize() const
{
    double sum = 0;
    for (const auto& item : Items) {
        if (IsPending(item->Status))
            sum += double(DigitsToInt(item->Size));
    }
    return sum;
}

QString TTransferListe::PendingPartsText() const
{
    qint64 sum = 0;
    for (const auto& item : Items) {
        if (!IsPending(item->Status))
            continue;
        bool ok = false;
        // Unlike the size, a part count must parse as a whole decimal number. A pending item with
        // an unreadable Parts throws std::invalid_argument, and items in other states are not
        // checked.
        const qint64 parts = item->Parts.toLongLong(&ok, 10);
        if (!ok)
            throw std::invalid_argument("'" + item->Parts.toStdString() +
                                        "' ist kein gültiger Integerwert");
        sum += parts;
    }
    return QString::number(sum);
}

qint64 TTransferListe::DigitsToInt(const QString& text)
{
    qint64 value = 0;
    // Signs and separators are skipped as well, so "-5" gives 5 and an empty text gives 0.
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            value = AddDigit(value, c);
    }
    return value;
}

int TTransferListe::NextToDownload() const
{
    // A starting item anywhere in the list wins over every waiting one. With neither present, and
    // for an empty list too, the result is 0.
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]->Status == StatusStarting)
            return int(i);
    }
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]->Status == StatusWaiting)
            return int(i);
    }
    return 0;
}

void TTransferListe::RemoveDownloaded()
{
    // Walking backwards keeps the indexes still to visit valid after each erase. Each removed item
    // also drops one selection entry of its name.
    for (int i = Count() - 1; i >= 0; --i) {
        if (Items[size_t(i)]->Status == StatusSucceeded) {
            RemoveSelection(Items[size_t(i)]->Name);
            Items.erase(Items.begin() + i);
        }
    }
    UpdatePendingSizeSnapshot();
}

int TTransferListe::DeleteSelected()
{
    // Names compare ignoring the case of a-z, as IsSelected does; counted once instead of a
    // search of the selection per item, so that thousands of selected rows go at once.
    QHash<QString, int> selected;
    // This counts selection entries per upper-cased name. Selecting "a.nzb" twice gives A.NZB → 2,
    // so at most two items of that name go.
    for (const QString& name : SelectedNames)
        ++selected[UpperAscii(name)];
    int left = int(SelectedNames.size());
    std::vector<bool> gone(Items.size(), false);
    QHash<QString, int> taken;
    int removed = 0;
    // Each match uses up one count, and left ends the loop once every entry is used. Items in a
    // run status are skipped and keep their entry for an earlier item of the same name.
    for (int i = Count() - 1; i >= 0 && left > 0; --i) {
        const TTransferListeItem& item = *Items[size_t(i)];
        const QString key = UpperAscii(item.Name);
        auto it = selected.find(key);
        if (it == selected.end() || it.value() == 0 || IsInRunStatus(item.Status))
            continue;
        --it.value();
        --left;
        ++taken[key];
        gone[size_t(i)] = true;
        ++removed;
    }
    if (removed == 0)
        return 0;
    // RemoveSelection takes the first entry of a name: so do these.
    QStringList keptNames;
    // taken holds how many items of each name went, and that many entries are dropped from the
    // front. With selection a, A, b and one item "a" removed, the first "a" goes and "A", "b"
    // stay.
    keptNames.reserve(SelectedNames.size() - removed);
    for (const QString& name : SelectedNames) {
        auto it = taken.find(UpperAscii(name));
        if (it != taken.end() && it.value() > 0)
            --it.value();
        else
            keptNames.append(name);
    }
    SelectedNames = keptNames;
    size_t next = 0;
    // The list is compacted in one pass that keeps the remaining items in order, instead of one
    // erase per removed item.
    for (size_t i = 0; i < Items.size(); ++i) {
        if (!gone[i])
            Items[next++] = std::move(Items[i]);
    }
    Items.resize(next);
    UpdatePendingSizeSnapshot();
    return removed;
}

void TTransferListe::SetAllStatus(const QString& status)
{
    for (const auto& item : Items)
        item->Status = status;
    UpdatePendingSizeSnapshot();
}

void TTransferListe::ResetChecked()
{
    for (const auto& item : Items) {
        if (item->Status == StatusCheckFailed || item->Status == StatusCheckSucceeded)
            item->Status = StatusWaiting;
    }
    UpdatePendingSizeSnapshot();
}

int TTransferListe::CompareItems(const TTransferListeItem& a, const TTransferListeItem& b) const
{
    // A column index outside the table makes every pair compare equal.
    const TTransferColumnInfo* info = TransferColumnAt(SortedColumn);
    if (info == nullptr)
        return 0;
    static const QString none;
    const QString& textA = info->Field != nullptr ? a.*info->Field : none;
    const QString& textB = info->Field != nullptr ? b.*info->Field : none;
    int result = 0;
    switch (info->SortKey) {
    case TTransferSortKey::Words:
        result = CompareWords(textA, textB);
        break;
    case TTransferSortKey::Number:
        result = CompareNumbers(ReadNumberKey(textA), ReadNumberKey(textB));
        break;
    case TTransferSortKey::Date:
        // daysTo gives A minus B in days, so a later date in a sorts after b: ascending puts
        // earlier dates first.
        result = Sign(DateKey(textB).daysTo(DateKey(textA)));
        break;
    case TTransferSortKey::None:
        result = 0;
        break;
    }
    // Every key result is cut to -1, 0 or 1 before the direction is applied.
    result = Sign(result);
    return SortedDescending ? -result : result;
}

void TTransferListe::SortByColumn(int column, bool descending)
{
    // Both fields are stored first because CompareItems, used in the last branch, reads them.
    SortedColumn = column;
    SortedDescending = descending;
    const TTransferColumnInfo* info = TransferColumnAt(column);
    if (info != nullptr && info->SortKey == TTransferSortKey::Date) {
        // Every date is read once, before anything moves: a bad one leaves the list as it was,
        // and reading a date per comparison would make a long list slow to sort.
        std::unordered_map<const TTransferListeItem*, QDate> keys;
        keys.reserve(Items.size());
        for (const auto& item : Items)
            keys.emplace(item.get(), DateKey((*item).*info->Field));
        // Descending swaps the operands instead of negating the result, so items with equal dates
        // keep their order in both directions.
        std::stable_sort(Items.begin(), Items.end(), [&](const auto& a, const auto& b) {
            const QDate& da = keys.at(a.get());
            const QDate& db = keys.at(b.get());
            return descending ? db < da : da < db;
        });
        return;
    }
    // TextColumnField returns a field only for word-keyed columns, so number and keyless columns
    // fall through to CompareItems.
    if (const auto text = TextColumnField(column)) {
        // Each text's key is made once; comparing keys is far cheaper than collating the texts
        // again in every comparison.
        const TWordCollator collator;
        std::unordered_map<const TTransferListeItem*, QCollatorSortKey> keys;
        keys.reserve(Items.size());
        for (const auto& item : Items)
            keys.emplace(item.get(), collator.Key((*item).*text));
        std::stable_sort(Items.begin(), Items.end(), [&](const auto& a, const auto& b) {
            const QCollatorSortKey& ka = keys.at(a.get());
            const QCollatorSortKey& kb = keys.at(b.get());
            return descending ? kb.compare(ka) < 0 : ka.compare(kb) < 0;
        });
        return;
    }
    // A keyless column makes all items equal, and stable_sort then leaves the order as it was.
    std::stable_sort(Items.begin(), Items.end(),
                     [this](const auto& a, const auto& b) { return CompareItems(*a, *b) < 0; });
}

void TTransferListe::ClearSelection()
{
    SelectedNames.clear();
}

void TTransferListe::AddSelection(const QString& name)
{
    SelectedNames.append(name);
}

void TTransferListe::RemoveSelection(const QString& name)
{
    // Only the first matching entry goes, so a name selected twice stays selected once.
    for (qsizetype i = 0; i < SelectedNames.size(); ++i) {
        if (SameTextAscii(SelectedNames[i], name)) {
            SelectedNames.removeAt(i);
            return;
        }
    }
}

int TTransferListe::SelectionCount() const
{
    return int(SelectedNames.size());
}

bool TTransferListe::IsSelected(const QString& name) const
{
    return std::any_of(SelectedNames.begin(), SelectedNames.end(),
                       [&](const QString& n) { return SameTextAscii(n, name); });
}

void TTransferListe::UpdatePendingSizeSnapshot()
{
    // PendingSize walks every item, so each publish costs one pass over the list.
    PendingSizeShared.store(PendingSize());
}
