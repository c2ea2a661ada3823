/*
 * Presents the SearchResults array as a flat seven-column table without copying it. The model
 * keeps a reference to the rows and a separate count that SetRowCount sets, and data() reads a
 * row's fields each time the view asks. Captions are built by RetranslateCaptions, where a title
 * set for column 6 through SetCaption survives a retranslation.
 */
#include "features/ui/TSearchResultModel.h"

#include "features/SearchResults.h"

TSearchResultModel::TSearchResultModel(const TMyArrayOne& rows, QObject* parent)
    : QAbstractTableModel(parent), Rows(rows)
{
    RetranslateCaptions();
}

int TSearchResultModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Count can run ahead of the array: with Count 50 and 30 rows the view sees 30, so data()
    // never indexes past the end.
    return std::min(Count, int(Rows.size()));
}

int TSearchResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSearchResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TSuchenZeile& row = Rows[size_t(index.row())];
    // Age and size (columns 1 and 4) align right, and every other column aligns left.
    if (role == Qt::TextAlignmentRole)
        return index.column() == 4 || index.column() == 1
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // A tooltip repeats the cell's display text, so a cut-off subject can still be read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case 0:
        return row.Date;
    case 1:
        return row.Age;
    case 2:
        return row.Groups;
    case 3:
        return row.Parts;
    case 4:
        return SearchResultSizeText(row.Size);
    case 5:
        return row.FileGroups;
    case 6:
        return row.Subject;
    default:
        return {};
    }
}

QVariant TSearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Captions.value(section);
}

void TSearchResultModel::SetRowCount(int count)
{
    beginResetModel();
    // A negative count is clamped, which gives an empty list.
    Count = std::max(0, count);
    endResetModel();
}

void TSearchResultModel::SetCaption(int column, const QString& caption)
{
    if (column < 0 || column >= ColumnCount)
        return;
    Captions[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void TSearchResultModel::RetranslateCaptions()
{
    // Read before the list is rebuilt. On the first call the list is empty and the title falls
    // back to "Titel"; afterwards a caption set for column 6 by SetCaption is kept.
    const QString title = Captions.value(6);
    Captions = {tr("Datum"),
                tr("Alter"),
                tr("Newsgroup"),
                tr("Anzahl"),
                tr("Größe"),
                tr("Dateigruppen"),
                title.isEmpty() ? tr("Titel") : title};
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}
