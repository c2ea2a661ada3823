/*
 * Sorts the group list by comparing the text each row shows in the sort column, and paints that
 * column's cells light grey. lstNewsServerGroupCompareNodes does the comparing, and lessThan hands
 * it the two rows through the model's Row lookup. Dynamic sorting is off, so rows move only when
 * sort is called. SetColouredColumn has to be called alongside sort to move the grey column.
 */
#include "features/ui/TNewsServerGroupProxy.h"

#include <QColor>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

inline char16_t Fold(char16_t c)
{
    // Only ASCII a-z are raised to upper case. Because 'A'..'Z' then sit below characters such as
    // '_' or '[', a name with '_' at some position sorts after one with any letter there.
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

} // namespace

int lstNewsServerGroupCompareNodes(const TServerData& a, const TServerData& b, int column)
{
    const QString& x = TGroupListModel::CellText(a, column);
    const QString& y = TGroupListModel::CellText(b, column);
    // Only the common length is scanned; when one text is a prefix of the other, the length
    // decides at the end.
    const qsizetype n = std::min(x.size(), y.size());
    const char16_t* p = reinterpret_cast<const char16_t*>(x.constData());
    const char16_t* q = reinterpret_cast<const char16_t*>(y.constData());
    qsizetype i = 0;
    while (i < n) {
        // Group names share long prefixes: equal stretches are skipped four characters at a
        // time, folding is needed only where they differ.
        while (i + 4 <= n) {
            std::uint64_t left;
            std::uint64_t right;
            // memcpy reads four UTF-16 units as one 64-bit word without any alignment demand;
            // equal words mean four equal characters.
            std::memcpy(&left, p + i, sizeof left);
            std::memcpy(&right, q + i, sizeof right);
            if (left != right)
                break;
            i += 4;
        }
        // At most four characters are compared one by one before the outer loop tries whole words
        // again. Example: comp.lang against Comp.LANG.c differs in the first and second words,
        // folds to equal in both, and ends on length: 9 < 11 gives -1.
        for (const qsizetype stop = std::min(n, i + 4); i < stop; ++i) {
            if (p[i] == q[i])
                continue;
            const char16_t c = Fold(p[i]);
            const char16_t d = Fold(q[i]);
            if (c != d)
                return c < d ? -1 : 1;
        }
    }
    // The texts are equal up to the shorter length, so the shorter text sorts first.
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

TNewsServerGroupProxy::TNewsServerGroupProxy(TGroupListModel& groups, QObject* parent)
    : QSortFilterProxyModel(parent), Groups(groups)
{
    setSourceModel(&groups);
    setDynamicSortFilter(false);
}

int TNewsServerGroupProxy::SourceRow(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    return mapToSource(index).row();
}

QVariant TNewsServerGroupProxy::data(const QModelIndex& index, int role) const
{
    // The sort column is drawn light grey (the colour 16250871 of the original tree).
    if (role == Qt::BackgroundRole && index.column() == ColouredColumn)
        return QColor(0xF7, 0xF7, 0xF7);
    // Every other role and column returns the source model's value.
    return QSortFilterProxyModel::data(index, role);
}

void TNewsServerGroupProxy::SetColouredColumn(int column)
{
    if (column == ColouredColumn)
        return;
    // The old column is kept so it can be repainted after the switch.
    const int former = ColouredColumn;
    ColouredColumn = column;
    // The former sort column returns to the tree's colour.
    if (rowCount() > 0) {
        // One dataChanged per column makes views ask for BackgroundRole again, dropping the grey
        // from the old column and adding it to the new one.
        for (const int c : {former, column})
            emit dataChanged(index(0, c), index(rowCount() - 1, c), {Qt::BackgroundRole});
    }
}

bool TNewsServerGroupProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // lessThan receives source indexes, so their rows index Groups directly; the column of left is
    // the sort column.
    return lstNewsServerGroupCompareNodes(Groups.Row(left.row()), Groups.Row(right.row()),
                                          left.column()) < 0;
}
