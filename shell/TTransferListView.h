#pragma once
// The transfer tab's list view `txtXMLAusgabe`. Rows are positions while items move, so the
// selection belongs to the items' names in the list: every change of the view's selection
// rewrites the list's name selection, and the view takes its selection back from the names after
// every sort, move, load or delete.
#include <QTreeView>

class TTransferListe;

class TTransferListView : public QTreeView
{
    Q_OBJECT
public:
    explicit TTransferListView(TTransferListe& list, QWidget* parent = nullptr);

    // The rows whose items' names are selected become the view's selection.
    void ApplySelectionFromNames();
    // The view's row selection, as row numbers in ascending order.
    QList<int> SelectedRows() const;
    // The edge scrolling of a drag at height y of a viewport: -1 in the top 15 pixels, 1 less
    // than 15 pixels above the bottom edge, else 0.
    static int EdgeDirection(int y, int viewportHeight);
    // The EdgeDirection of the last drag position over the view (0 before any); the transfer
    // tab's scroll timer reads it.
    int DragScrollDirection() const { return DragScroll; }
    // Tests stand in for a drag that the platform would have to start.
    void SetDragScrollDirection(int direction) { DragScroll = direction; }

signals:
    void DeleteRequested();
    void DragStarted();
    void DragEnded();
    // A drop from this view onto a row (-1 beside the rows).
    void DroppedOnRow(int row);

protected:
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void txtXMLAusgabeChange();
    bool FromThisView(const QDropEvent* event) const;

    TTransferListe& TransferListe;
    bool SyncingSelection = false;
    int DragScroll = 0;
};
