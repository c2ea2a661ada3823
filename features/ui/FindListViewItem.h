#pragma once
// "Find next" in a list: the next row from start whose column contains the text.
#include <QString>

class QAbstractItemView;

// Selects, focuses and shows the first row from start whose column contains the text (letter
// case ignored) and returns its index + 1 for the next search. Without a match, and when start is
// the row count, an information box says so and the result is -1; a start beyond the row count
// gives 0, as does a call without a view or text.
int FindListViewItem(QAbstractItemView* view, const QString& text, int column, int start);
