#pragma once
// The result list's model over SearchResults (owner data): it holds only the row count that the
// search last set, and reads a row's texts from the array when the view draws it.
#include "core/TSuchenZeile.h"

#include <QAbstractTableModel>
#include <QStringList>

class TSearchResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TSearchResultModel(const TMyArrayOne& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The item count (the rows are reread); resets the view and its selection.
    void SetRowCount(int count);
    void SetCaption(int column, const QString& caption);
    // "Datum", "Alter", "Newsgroup", "Anzahl", "Größe", "Dateigruppen", "Titel".
    void RetranslateCaptions();
    QString Caption(int column) const { return Captions.value(column); }

    static constexpr int ColumnCount = 7;

private:
    const TMyArrayOne& Rows;
    int Count = 0;
    QStringList Captions;
};
