#pragma once
// The link list's rules that need no window: the texts of the add-link checks, the side bar of
// a row's category and how a row becomes a side-bar item. Rows are four cells: category, link,
// description, country.
#include <QString>

class TStruckturdaten;

inline const QString FavoritesCategory = QStringLiteral("Favoriten");

// The bar of a shared-list category in the order Indexing 0, Infoseiten 1, Foren 2,
// Suchmaschine 3; -1 for any other text (letter case counts).
int SharedBarOfCategory(const QString& category);

// The add-link panel's checks in order; the information text of the first that fails, or empty.
// After the four required fields, a ";" or a control character would break the row apart.
QString CheckLinkInput(const QString& category, const QString& link, const QString& description,
                       const QString& country);

// A caption or hint is cut to this many characters, so that one huge row cannot stall the bars.
constexpr int MaxLinkItemText = 2048;

struct TLinkItem {
    QString Link; // the whole cell: what the item opens
    QString Caption;
    QString Hint; // plain text
    int Image = 74;
};
TLinkItem LinkItemOfRow(const TStruckturdaten& table, int row);

// Appends the four cells as a new row of the table.
void AppendLinkRow(TStruckturdaten& table, const QString& category, const QString& link,
                   const QString& description, const QString& country);
