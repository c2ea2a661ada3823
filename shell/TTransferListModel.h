#pragma once
// The transfer list as the transfer tab's view sees it: the view holds no items of its own, every
// row is read from the list when it is drawn. The row count follows the list only when the owner
// says the list changed (SetRowCount), as the list's users do after every change of its length.
#include "core/TTransferColumns.h"

#include <QAbstractTableModel>
#include <QDate>

class TTransferListe;

// The age class of an NZB date: 1 up to 550 days old, 2 up to 600 days, 3 older, 0 in the
// future. A text that is not a date counts as today.
int NZBDateClass(const QString& nzbDate, const QDate& today);

class TTransferListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TTransferListModel(TTransferListe& list, QObject* parent = nullptr);

    TTransferListe& List() const { return TransferListe; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

    // The view's row count := the list's count (all rows are read again).
    void SetRowCount();
    // The items changed places (sort, move) but not their number.
    void BeginReorder();
    void EndReorder();
    // One row's texts changed.
    void RefreshRow(int row);
    void RefreshAll();
    void RetranslateHeaders();

    static QString DragMimeType();

private:
    TTransferListe& TransferListe;
    int Rows = 0;
};
