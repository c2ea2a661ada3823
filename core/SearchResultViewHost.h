#pragma once
// The index search's result view (lstPostgreDatenausgabe, owner data) and its panel, as the
// search-result file routines and the index search fill them. The index page implements this;
// tests use a fake. The selection calls speak in rows of the result array.
#include <QString>

#include <vector>

class ISearchResultViewHost
{
public:
    virtual ~ISearchResultViewHost() = default;
    virtual void ClearSearchResultView() = 0;
    virtual void SetSearchResultColumnCaption(int column, const QString& caption) = 0;
    virtual void SetSearchResultRowCount(int count) = 0;
    // Shows pnlInterneSuchmaschine.
    virtual void ShowSearchResultPanel() = 0;

    // Painting suspended while rows are filled or reordered.
    virtual void BeginSearchResultUpdate() {}
    virtual void EndSearchResultUpdate() {}
    // The selected rows, top to bottom.
    virtual std::vector<int> SelectedSearchResultRows() const { return {}; }
    virtual void ClearSearchResultSelection() {}
    // Adds the row to the selection and gives it the focus.
    virtual void SelectSearchResultRow(int /*row*/) {}
    // The rows in turn, as SelectSearchResultRow does (the last one keeps the focus).
    virtual void SelectSearchResultRows(const std::vector<int>& rows)
    {
        for (int row : rows)
            SelectSearchResultRow(row);
    }
    // The focused row (ItemIndex), -1 when none.
    virtual int CurrentSearchResultRow() const { return -1; }
    virtual void ScrollToSearchResultRow(int /*row*/) {}
};
