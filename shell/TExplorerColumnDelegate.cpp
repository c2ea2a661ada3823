/*
 * Rewrites the text of the file pane's size and date cells in QLocale(), the default locale.
 * initStyleOption lets the base class fill the option first and then swaps in ShownText. Every
 * other cell, and the size cell of a folder, keep the model's own text.
 */
#include "shell/TExplorerColumnDelegate.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {

// QFileSystemModel's size column and its date-modified column.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

} // namespace

TExplorerColumnDelegate::TExplorerColumnDelegate(const QFileSystemModel& model, QObject* parent)
    : QStyledItemDelegate(parent), Model(model)
{
}

QString TExplorerColumnDelegate::ShownText(const QFileSystemModel& model, const QModelIndex& index)
{
    if (index.column() == DateColumn)
        return QLocale().toString(model.lastModified(index), QLocale::ShortFormat);
    if (index.column() == SizeColumn && !model.isDir(index))
        return QLocale().formattedDataSize(model.size(index));
    return {};
}

void TExplorerColumnDelegate::initStyleOption(QStyleOptionViewItem* option,
                                              const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString text = ShownText(Model, index);
    if (!text.isEmpty())
        option->text = text;
}
