/*
 * Sets up a QTreeView as a flat list that selects whole rows and can be reordered by dragging, and
 * keeps it in step with the name selection of TTransferListe. User selection changes go from the
 * view to the list through selectionChanged and txtXMLAusgabeChange. ApplySelectionFromNames goes
 * the other way, with SyncingSelection set so the view's own signal does not echo back. Drags are
 * accepted only from this view. A drop only reports the target row through DroppedOnRow, and the
 * owner does the move. The drag's edge direction is stored for the tab's scroll timer.
 */
#include "shell/TTransferListView.h"

#include "core/TTransferListe.h"
#include "core/TextUtil.h"
#include "shell/TTransferListModel.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>

TTransferListView::TTransferListView(TTransferListe& list, QWidget* parent)
    : QTreeView(parent), TransferListe(list)
{
    setObjectName(QStringLiteral("txtXMLAusgabe"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Header clicks sort the list itself through the tab, so the view's own sorting stays off
    // while the sections remain clickable.
    setSortingEnabled(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // The edge scrolling of a drag is the tab's own timer, at the program's pace.
    setAutoScroll(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
}

QList<int> TTransferListView::SelectedRows() const
{
    QList<int> rows;
    if (selectionModel() == nullptr)
        return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    // selectedRows comes in selection order, not row order, so it is sorted into ascending row
    // numbers.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TTransferListView::txtXMLAusgabeChange()
{
    // The name selection is rebuilt in full on every change: cleared, then the name of each
    // selected row is added. Rows past the list's count are skipped.
    TransferListe.ClearSelection();
    for (int row : SelectedRows()) {
        if (row < TransferListe.Count())
            TransferListe.AddSelection(TransferListe.Item(row)->Name);
    }
}

void TTransferListView::selectionChanged(const QItemSelection& selected,
                                         const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // During ApplySelectionFromNames this guard stops the echo. Without it, the names would be
    // rewritten from the view, dropping selected names whose items are not among the view's rows.
    if (!SyncingSelection)
        txtXMLAusgabeChange();
}

void TTransferListView::ApplySelectionFromNames()
{
    if (model() == nullptr || selectionModel() == nullptr)
        return;
    QSet<QString> names;
    // Names are compared upper-cased with UpperAscii, so the match ignores ASCII case.
    for (const QString& name : TransferListe.SelectedNames)
        names.insert(UpperAscii(name));
    QItemSelection selection;
    // The view's count and the list's count can differ between SetRowCount calls, so only rows
    // present in both are considered.
    const int rows = qMin(model()->rowCount(), TransferListe.Count());
    const int lastColumn = model()->columnCount() - 1;
    int first = -1;
    // The loop runs to rows inclusive so that a run of selected rows reaching the end is closed.
    // With rows 2, 3, 4 and 7 selected out of 9, the ranges 2–4 and 7–7 close at rows 5 and 9.
    for (int row = 0; row <= rows; ++row) {
        const bool on = row < rows && !names.isEmpty() &&
                        names.contains(UpperAscii(TransferListe.Item(row)->Name));
        if (on && first < 0)
            first = row;
        if (!on && first >= 0) {
            selection.select(model()->index(first, 0), model()->index(row - 1, lastColumn));
            first = -1;
        }
    }
    SyncingSelection = true;
    // ClearAndSelect with an empty selection clears the view's selection.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    SyncingSelection = false;
}

void TTransferListView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A) {
        // Updates are off so that selecting many rows paints only once.
        setUpdatesEnabled(false);
        selectAll();
        setUpdatesEnabled(true);
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_D) {
        setUpdatesEnabled(false);
        // Ctrl+D empties the names first, so applying them clears the view's selection. The
        // selectionChanged this causes is suppressed by SyncingSelection.
        TransferListe.ClearSelection();
        ApplySelectionFromNames();
        setUpdatesEnabled(true);
        event->accept();
        return;
    }
    // The keypad's Delete key (number lock off) deletes like the main one.
    if (event->key() == Qt::Key_Delete &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // The view only signals; the tab asks for confirmation and deletes.
        emit DeleteRequested();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TTransferListView::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions);
    // With no row selected, no drag starts.
    if (SelectedRows().isEmpty())
        return;
    emit DragStarted();
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(selectionModel()->selectedRows()));
    // exec blocks until the drop or cancel, so DragEnded follows the whole drag. The tab starts
    // and stops its scroll timer on these two signals.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    emit DragEnded();
}

bool TTransferListView::FromThisView(const QDropEvent* event) const
{
    // Drags from other widgets or other programs fail one of the two tests and are refused.
    return event->source() == this &&
           event->mimeData()->hasFormat(TTransferListModel::DragMimeType());
}

void TTransferListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (FromThisView(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TTransferListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!FromThisView(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Each move over the view updates the direction that the tab's timer reads.
    DragScroll = EdgeDirection(event->position().toPoint().y(), viewport()->height());
}

int TTransferListView::EdgeDirection(int y, int viewportHeight)
{
    // For a viewport 300 high, y from 0 to 14 gives -1, y from 286 to 300 gives 1 (300 - 286 = 14
    // < 15), and y = 285 gives 0.
    if (y <= 14)
        return -1;
    if (viewportHeight - y < 15)
        return 1;
    return 0;
}

void TTransferListView::dropEvent(QDropEvent* event)
{
    if (!FromThisView(event)) {
        event->ignore();
        return;
    }
    // A drop beside the rows hits no index and is reported as -1.
    const QModelIndex target = indexAt(event->position().toPoint());
    event->acceptProposedAction();
    emit DroppedOnRow(target.isValid() ? target.row() : -1);
}
