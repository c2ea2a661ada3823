#pragma once
// The models of the newsreader's trees: the groups as a flat table (the sort is the view's
// proxy), the articles as a tree threaded by References. Both are filled in one reset, so a
// view never sees a half-built list.
#include "features/NewsreaderData.h"

#include <QAbstractItemModel>
#include <QHash>

#include <vector>

class TGroupListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TGroupListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The groups of one fill, replacing the former ones.
    void SetRows(std::vector<TServerData> rows);
    void Clear() { SetRows({}); }
    int Count() const { return static_cast<int>(Rows.size()); }
    const TServerData& Row(int row) const { return Rows[static_cast<size_t>(row)]; }
    const std::vector<TServerData>& AllRows() const { return Rows; }

    // The text of a column: "Gruppe", "Posts", "Status".
    static const QString& CellText(const TServerData& data, int column);

private:
    std::vector<TServerData> Rows;
};

// Levels below the top level that the article tree shows. Deeper articles of a chain hang
// under the article at this level, so the view (which recurses once per level when it lays
// out expanded rows) never goes deeper than this whatever a server's References hold.
constexpr int MaxThreadDepth = 256;

// The article tree as it is being built: threading needs the nodes added before, so the
// builder keeps the same structure the model shows. Nothing here recurses over the depth.
struct TArticleTree {
    struct TNode {
        TTreeData Data;
        int Parent = -1;
        int Row = 0;   // position among the parent's children (or the top level)
        int Depth = 0; // 0 at the top level, at most MaxThreadDepth
        std::vector<int> Children;
    };
    std::vector<TNode> Nodes;
    std::vector<int> TopLevel;
    // Message-id to the first node in tree order that carries it.
    QHash<QString, int> FirstById;

    // Adds a node under parent (-1: top level; a parent at MaxThreadDepth: under that
    // parent's own parent) and returns it.
    int Add(int parent, TTreeData data);
    // Threads the record: under the node of the last message-id of its references when that
    // node was added before, else at the top level.
    int AddThreaded(TTreeData data);
    int FindNodeByText(const QString& messageId) const;
    bool CheckNodeForText(int node, const QString& text) const;
    // True when node a comes before node b in tree order (depth first, parents first). Walks
    // up to the common ancestor only: at most twice MaxThreadDepth steps.
    bool Before(int a, int b) const;
    void Clear();
};

// The parent key of a References text: from its last "<" to its end, "" without one.
QString ParentKeyOf(const QString& references);

class TArticleTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TArticleTreeModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The tree of one fill, replacing the former one.
    void SetTree(TArticleTree tree);
    void Clear() { SetTree({}); }
    const TArticleTree& Tree() const { return Nodes; }
    int Count() const { return static_cast<int>(Nodes.Nodes.size()); }
    // The node of an index, -1 for none.
    int NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(int node, int column = 0) const;
    const TTreeData* Record(const QModelIndex& index) const;
    // The first node in tree order whose "Message ID" is exactly the text; an invalid index
    // when none.
    QModelIndex FindNodeByText(const QString& messageId) const;

private:
    TArticleTree Nodes;
};
