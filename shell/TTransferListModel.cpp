/*
 * Presents the transfer list as a flat table whose cells are read from TTransferListe on demand.
 * The layout of each column (field pointer, alignment, header text) comes from TransferColumnAt.
 * The row count is cached in Rows and changes only through SetRowCount, which resets the model.
 * Reorders are announced with layout signals, text changes with dataChanged. A drag carries only a
 * marker MIME type, and the drop reads the moved items from the list's name selection.
 */
#include "shell/TTransferListModel.h"

#include "core/DateTimeFormat.h"
#include "core/TTransferListe.h"

#include <QColor>
#include <QMimeData>

namespace {

const QColor DateGreen(0x00, 0x80, 0x00);
const QColor DateOlive(0x80, 0x80, 0x00);
const QColor DateRed(0xFF, 0x00, 0x00);

} // namespace

int NZBDateClass(const QString& nzbDate, const QDate& today)
{
    // Text that does not parse becomes today and so falls in class 1.
    QDate date = ParseShortDate(nzbDate);
    if (!date.isValid())
        date = today;
    if (date > today)
        return 0;
    // Counted in days of age: 0 to 549 days gives 1, 550 to 599 gives 2, and 600 or more gives 3.
    // For example, exactly 550 days old fails this test and passes the next one.
    if (date > today.addDays(-550))
        return 1;
    if (date > today.addDays(-600))
        return 2;
    return 3;
}

TTransferListModel::TTransferListModel(TTransferListe& list, QObject* parent)
    : QAbstractTableModel(parent), TransferListe(list)
{
    // Rows is taken from the list once here; after that only SetRowCount updates it.
    Rows = list.Count();
}

QString TTransferListModel::DragMimeType()
{
    return QStringLiteral("application/x-morvantigrade-transferrows");
}

int TTransferListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent gets no rows, so the table stays flat.
    return parent.isValid() ? 0 : Rows;
}

int TTransferListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TransferColumnCount;
}

QVariant TTransferListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= TransferListe.Count())
        return {};
    const TTransferListeItem& item = *TransferListe.Item(index.row());
    const TTransferColumnInfo* column = TransferColumnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column == nullptr)
            return {};
        // Field points to a QString member of the item, so each column reads its own member. A
        // column without a field shows empty text.
        return column->Field != nullptr ? item.*column->Field : QString();
    case Qt::TextAlignmentRole:
        // Alignment flags are returned as int for the view. An unknown column falls back to left
        // and vertically centred.
        return (column != nullptr ? column->Alignment : Qt::AlignLeft | Qt::AlignVCenter).toInt();
    case Qt::ForegroundRole:
        // Only the NZB date column is coloured, using today's date at the time of the call. Class
        // 0 (a date in the future) keeps the view's default colour.
        if (index.column() == ColNZBDate) {
            switch (NZBDateClass(item.NZBDate, QDate::currentDate())) {
            case 1:
                return DateGreen;
            case 2:
                return DateOlive;
            case 3:
                return DateRed;
            default:
                return {};
            }
        }
        return {};
    default:
        return {};
    }
}

QVariant TTransferListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const TTransferColumnInfo* column = TransferColumnAt(section);
    if (role == Qt::TextAlignmentRole)
        return (column != nullptr ? column->Alignment : Qt::AlignLeft | Qt::AlignVCenter).toInt();
    if (role != Qt::DisplayRole || column == nullptr)
        return {};
    // The header text is translated on every call, so the headerDataChanged sent by
    // RetranslateHeaders makes the view fetch the new language.
    return tr(column->Header);
}

Qt::ItemFlags TTransferListModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the area beside the rows. Marking it drop-enabled lets a drop
    // there reach the view, which reports it as row -1.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
}

QStringList TTransferListModel::mimeTypes() const
{
    return {DragMimeType()};
}

QMimeData* TTransferListModel::mimeData(const QModelIndexList& indexes) const
{
    // The drop reads the selection from the list, not from the drag's data: the data only tells
    // that the drag came from this view.
    Q_UNUSED(indexes);
    auto* mime = new QMimeData;
    // The payload is only a marker; the MIME type is what FromThisView checks.
    mime->setData(DragMimeType(), QByteArray("rows"));
    return mime;
}

void TTransferListModel::SetRowCount()
{
    // A reset because the count can change arbitrarily. The view loses its selection here, so
    // callers take the selection back from the names afterwards, as ListCountChanged does.
    beginResetModel();
    Rows = TransferListe.Count();
    endResetModel();
}

void TTransferListModel::BeginReorder()
{
    // The row count stays the same and only the contents of the rows move, so the view keeps its
    // rows and repaints. The caller reapplies the selection from the names after EndReorder.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}

void TTransferListModel::EndReorder()
{
    emit layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}

void TTransferListModel::RefreshRow(int row)
{
    // A negative row, or one at or past the cached count, is ignored.
    if (row < 0 || row >= Rows)
        return;
    emit dataChanged(index(row, 0), index(row, TransferColumnCount - 1));
}

void TTransferListModel::RefreshAll()
{
    // An empty table emits nothing, because index(-1, ...) would be invalid.
    if (Rows > 0)
        emit dataChanged(index(0, 0), index(Rows - 1, TransferColumnCount - 1));
}

void TTransferListModel::RetranslateHeaders()
{
    emit headerDataChanged(Qt::Horizontal, 0, TransferColumnCount - 1);
}
