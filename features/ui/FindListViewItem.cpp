/*
 * Finds the next row of a view's model whose display text in one column contains a text. Calls can
 * be repeated as "find next" by passing each returned value back as start.
 */
#include "features/ui/FindListViewItem.h"

#include "features/ui/MessageBoxes.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>

namespace {

QString NoMoreResultsText()
{
    return QCoreApplication::translate("FindListViewItem",
                                       "Es wurden keine weiteren Ergebnisse gefunden.");
}

} // namespace

int FindListViewItem(QAbstractItemView* view, const QString& text, int column, int start)
{
    if (view == nullptr || view->model() == nullptr || text.isEmpty() || column < 0)
        return 0;
    const QAbstractItemModel* model = view->model();
    const int rows = model->rowCount(view->rootIndex());
    // A start equal to the row count passes this check and runs no loop, so it reaches the "no
    // more" box and returns -1; only a larger start returns 0 without a box.
    if (start > rows)
        return 0;
    if (start < 0)
        start = 0;
    // A column past the model's columns finds nothing and shows the box.
    if (column < model->columnCount(view->rootIndex())) {
        for (int row = start; row < rows; ++row) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            if (!index.data(Qt::DisplayRole).toString().contains(text, Qt::CaseInsensitive))
                continue;
            // Updates are paused while the selection changes and the view scrolls, so the view
            // repaints once.
            view->setUpdatesEnabled(false);
            // The whole row is selected through its column 0 index.
            const QModelIndex first = model->index(row, 0, view->rootIndex());
            view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
            view->scrollTo(first);
            view->setUpdatesEnabled(true);
            view->setFocus();
            return row + 1;
        }
    }
    ShowInformationBox(view, NoMoreResultsText());
    return -1;
}
