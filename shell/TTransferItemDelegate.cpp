/*
 * Paints the progress column over the default cell painting. For the item that the run state
 * reports as being worked, it draws a frame with a bar sized by Progress/ProgressMax in the skin's
 * highlight colour. For every other item it draws a frame filled with a fixed colour chosen by
 * status. Frame and bar colours are read from CurrentSkinColors on each paint, so a skin change
 * shows on the next repaint.
 */
#include "shell/TTransferItemDelegate.h"

#include "core/TTransferListe.h"
#include "core/TransferStatus.h"
#include "shell/IRunState.h"
#include "shell/TSkin.h"
#include "shell/TTransferListModel.h"

#include <QPainter>

TTransferItemDelegate::TTransferItemDelegate(TTransferListe& list, IRunState& runState,
                                             QObject* parent)
    : QStyledItemDelegate(parent), TransferListe(list), RunState(runState)
{
}

QColor TTransferItemDelegate::StateFill(const QString& status)
{
    if (status == StatusWaiting)
        return QColor(0xC0, 0xC0, 0xC0);
    if (status == StatusDisabled)
        return QColor(0x80, 0x80, 0x80);
    if (status == StatusSucceeded || status == StatusCheckSucceeded)
        return QColor(0x00, 0x80, 0x00);
    // A file decoded with holes is as much in need of the user's eye as one that is missing.
    if (status == StatusDecodeFailed || status == StatusCheckFailed || status == StatusIncomplete)
        return QColor(0xFF, 0x00, 0x00);
    // Statuses not listed here get an invalid colour, and paint then draws nothing beyond the
    // default cell.
    return {};
}

void TTransferItemDelegate::DrawFrame(QPainter* painter, const QRect& cell) const
{
    // The frame is inset one pixel at the top and right and two at the bottom. The inside
    // rectangle used for fills lies exactly one pixel within this frame on every side.
    const QRect frame = cell.adjusted(0, 1, -1, -2);
    painter->setPen(CurrentSkinColors().Font);
    painter->setBrush(CurrentSkinColors().Background);
    painter->drawRoundedRect(frame, 2, 2);
}

void TTransferItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // Rows at or past the list's count are skipped: the view's row count follows the list only
    // when SetRowCount is called, so for a moment it can be larger.
    if (index.column() != ColProgress || index.row() >= TransferListe.Count())
        return;
    const TTransferListeItem* item = TransferListe.Item(index.row());
    const QRect cell = option.rect;
    const QRect inside = cell.adjusted(1, 2, -2, -3);
    // Saving and restoring keeps the antialiasing, pen and brush changes below from leaking into
    // the painting of the following cells.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const TTransferListeItem* current = RunState.CurrentTransferItem();
    // An item is matched with the run state's current item by name, and only while its status is
    // starting or decoding.
    const bool worked = (item->Status == StatusStarting || item->Status == StatusDecoding) &&
                        RunState.ItemInProgress() && current != nullptr &&
                        current->Name == item->Name;
    if (worked) {
        // A run that is ending shows no bar; the run state drops the item's progress when the
        // stop is asked for.
        if (!IsStopState(RunState.DownloadState())) {
            DrawFrame(painter, cell);
            const int max = item->ProgressMax.load();
            // With ProgressMax at 0 only the empty frame is drawn, which also avoids a division by
            // zero.
            if (max != 0) {
                // The product is computed in 64 bits so a large progress value cannot overflow
                // int. For example, an inside width of 98 with progress 250 of 1000 gives a
                // 24-pixel bar; negative results are clamped to 0.
                const qint64 width = qint64(inside.width()) * item->Progress.load() / max;
                painter->fillRect(QRect(inside.left(), inside.top(), int(qMax<qint64>(0, width)),
                                        inside.height()),
                                  CurrentSkinColors().Highlight);
            }
        }
    } else {
        const QColor fill = StateFill(item->Status);
        if (fill.isValid()) {
            DrawFrame(painter, cell);
            painter->fillRect(inside, fill);
        }
    }
    painter->restore();
}
