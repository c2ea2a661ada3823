/*
 * Serves the newsreader's two trees to Qt views. The groups are a three-column flat table that is
 * replaced in one reset. The articles are a five-column model over a TArticleTree: the builder
 * fills the tree with AddThreaded, then SetTree swaps it in. A node is its position in Nodes, and
 * each QModelIndex carries that position as its internal id beside its row among its siblings, so
 * index() and parent() need no search. FirstById maps a message-id to the node that comes earliest
 * in tree order, which both threading and lookup use.
 */
#include "features/NewsreaderModels.h"

#include "features/NewsHeaderText.h"

#include <utility>

TGroupListModel::TGroupListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TGroupListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : Count();
}

int TGroupListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

// Column 0 gives the group and 1 the count; every other column falls through to the status.
const QString& TGroupListModel::CellText(const TServerData& data, int column)
{
    switch (column) {
    case 0:
        return data.Group;
    case 1:
        return data.Count;
    default:
        return data.Status;
    }
}

QVariant TGroupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count() || role != Qt::DisplayRole)
        return {};
    // The name stays the server's bytes for GROUP and postings; shown, it is text.
    if (index.column() == 0)
        return ServerFieldText(Row(index.row()).Group);
    // The other columns are shown as stored.
    return CellText(Row(index.row()), index.column());
}

QVariant TGroupListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("Gruppe");
    case 1:
        return tr("Posts");
    case 2:
        return tr("Status");
    default:
        return {};
    }
}

void TGroupListModel::SetRows(std::vector<TServerData> rows)
{
    beginResetModel();
    // The swap happens between the reset calls so that views rebuild once. The former rows leave
    // with the parameter.
    Rows.swap(rows);
    endResetModel();
}

int TArticleTree::Add(int parent, TTreeData data)
{
    const int node = static_cast<int>(Nodes.size());
    // A parent at MaxThreadDepth makes the new node its sibling. For example, under a node at
    // depth 256 the new node goes under that node's parent, also at depth 256, so depth never
    // passes the limit.
    if (parent >= 0 && Nodes[static_cast<size_t>(parent)].Depth >= MaxThreadDepth)
        parent = Nodes[static_cast<size_t>(parent)].Parent;
    TNode n;
    n.Parent = parent;
    n.Depth = parent < 0 ? 0 : Nodes[static_cast<size_t>(parent)].Depth + 1;
    std::vector<int>& siblings =
        parent < 0 ? TopLevel : Nodes[static_cast<size_t>(parent)].Children;
    // Row is the sibling count before the push, so it equals the node's position in its sibling
    // list.
    n.Row = static_cast<int>(siblings.size());
    siblings.push_back(node);
    // The id is copied before data is moved away.
    const QString id = data.MessageId;
    n.Data = std::move(data);
    Nodes.push_back(std::move(n));
    auto it = FirstById.find(id);
    if (it == FirstById.end())
        FirstById.insert(id, node);
    else if (Before(node, it.value()))
        it.value() = node;
    return node;
}

QString ParentKeyOf(const QString& references)
{
    // For example, "<a@x> <b@y>" gives "<b@y>". A text without '<' gives an empty key, which
    // threads to the top level.
    const qsizetype at = references.lastIndexOf(QLatin1Char('<'));
    return at < 0 ? QString() : references.mid(at);
}

int TArticleTree::AddThreaded(TTreeData data)
{
    const QString key = ParentKeyOf(data.References);
    // A key whose node was not added yet also gives -1, so the article goes to the top level.
    const int parent = key.isEmpty() ? -1 : FindNodeByText(key);
    return Add(parent, std::move(data));
}

int TArticleTree::FindNodeByText(const QString& messageId) const
{
    return FirstById.value(messageId, -1);
}

bool TArticleTree::CheckNodeForText(int node, const QString& text) const
{
    return node >= 0 && node < static_cast<int>(Nodes.size()) &&
           Nodes[static_cast<size_t>(node)].Data.MessageId == text;
}

bool TArticleTree::Before(int a, int b) const
{
    if (a == b)
        return false;
    auto node = [this](int n) -> const TNode& { return Nodes[static_cast<size_t>(n)]; };
    int x = a;
    int y = b;
    // Lifts the deeper node until both stand at the same depth.
    while (node(x).Depth > node(y).Depth)
        x = node(x).Parent;
    while (node(y).Depth > node(x).Depth)
        y = node(y).Parent;
    if (x == y)
        return node(a).Depth < node(b).Depth; // one is the other's ancestor: it comes first
    // Climbs both in step until they are siblings (a shared Parent of -1 means the top level),
    // then compares their rows.
    while (node(x).Parent != node(y).Parent) {
        x = node(x).Parent;
        y = node(y).Parent;
    }
    return node(x).Row < node(y).Row;
}

void TArticleTree::Clear()
{
    Nodes.clear();
    TopLevel.clear();
    FirstById.clear();
}

TArticleTreeModel::TArticleTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

int TArticleTreeModel::NodeOf(const QModelIndex& index) const
{
    // An index from another model yields no node.
    if (!index.isValid() || index.model() != this)
        return -1;
    return static_cast<int>(index.internalId());
}

QModelIndex TArticleTreeModel::IndexOf(int node, int column) const
{
    if (node < 0 || node >= Count())
        return {};
    return createIndex(Nodes.Nodes[static_cast<size_t>(node)].Row, column,
                       static_cast<quintptr>(node));
}

QModelIndex TArticleTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= 5)
        return {};
    const int p = NodeOf(parent);
    const std::vector<int>& list =
        p < 0 ? Nodes.TopLevel : Nodes.Nodes[static_cast<size_t>(p)].Children;
    if (row >= static_cast<int>(list.size()))
        return {};
    return createIndex(row, column, static_cast<quintptr>(list[static_cast<size_t>(row)]));
}

QModelIndex TArticleTreeModel::parent(const QModelIndex& child) const
{
    const int n = NodeOf(child);
    if (n < 0)
        return {};
    // A top-level node has Parent -1, for which IndexOf returns the invalid root index.
    return IndexOf(Nodes.Nodes[static_cast<size_t>(n)].Parent);
}

int TArticleTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 carries children.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const int p = NodeOf(parent);
    return static_cast<int>(p < 0 ? Nodes.TopLevel.size()
                                  : Nodes.Nodes[static_cast<size_t>(p)].Children.size());
}

int TArticleTreeModel::columnCount(const QModelIndex&) const
{
    return 5;
}

const TTreeData* TArticleTreeModel::Record(const QModelIndex& index) const
{
    const int n = NodeOf(index);
    return n < 0 ? nullptr : &Nodes.Nodes[static_cast<size_t>(n)].Data;
}

QVariant TArticleTreeModel::data(const QModelIndex& index, int role) const
{
    const TTreeData* r = Record(index);
    if (r == nullptr || role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return r->Subject;
    case 1:
        return r->From;
    case 2:
        return r->Date;
    case 3:
        return r->Bytes;
    case 4:
        return r->MessageId;
    default:
        return {};
    }
}

QVariant TArticleTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("Betreff");
    case 1:
        return tr("Von");
    case 2:
        return tr("Gesendet");
    case 3:
        return tr("Grösse");
    case 4:
        return tr("Message ID");
    default:
        return {};
    }
}

void TArticleTreeModel::SetTree(TArticleTree tree)
{
    beginResetModel();
    // The former tree leaves with the parameter once the reset ends.
    std::swap(Nodes, tree);
    endResetModel();
}

QModelIndex TArticleTreeModel::FindNodeByText(const QString& messageId) const
{
    return IndexOf(Nodes.FindNodeByText(messageId));
}
