#pragma once
// The group tree's sort: by the text of the sort column, letters a-z compared without case
// (so counts compare as text). Rows stay in the server's LIST order until the first sort.
#include "features/NewsreaderModels.h"

#include <QSortFilterProxyModel>

// Negative, zero or positive as a sorts before, with or after b in that column.
int lstNewsServerGroupCompareNodes(const TServerData& a, const TServerData& b, int column);

class TNewsServerGroupProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TNewsServerGroupProxy(TGroupListModel& groups, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The source row of a proxy index, -1 for none.
    int SourceRow(const QModelIndex& index) const;
    // The column drawn light grey: the sort column, column 0 before the first sort.
    void SetColouredColumn(int column);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TGroupListModel& Groups;
    int ColouredColumn = 0;
};
