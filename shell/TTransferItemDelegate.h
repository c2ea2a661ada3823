#pragma once
// Draws the transfer tab's progress column: a framed state colour per status, and for the item
// being worked a bar of its progress.
#include <QStyledItemDelegate>

class IRunState;
class TTransferListe;

class TTransferItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TTransferItemDelegate(TTransferListe& list, IRunState& runState, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The fill of a framed cell by status; an invalid colour when nothing is drawn.
    static QColor StateFill(const QString& status);

private:
    void DrawFrame(QPainter* painter, const QRect& cell) const;
    TTransferListe& TransferListe;
    IRunState& RunState;
};
