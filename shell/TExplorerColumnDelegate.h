#pragma once
// The size and date columns of the transfer tab's file pane in the program's locale: the file
// system model writes them in the locale the process was started in.
#include <QStyledItemDelegate>

class QFileSystemModel;

class TExplorerColumnDelegate : public QStyledItemDelegate
{
public:
    TExplorerColumnDelegate(const QFileSystemModel& model, QObject* parent);

    // The text of a size or date cell; empty for other cells and for the size of a folder.
    static QString ShownText(const QFileSystemModel& model, const QModelIndex& index);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const QFileSystemModel& Model;
};
