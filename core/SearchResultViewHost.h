#pragma once
// The index search's result view (lstPostgreDatenausgabe, owner data) and its panel, as the
// search-result file routines fill them. The main window implements this; tests use a fake.
#include <QString>

class ISearchResultViewHost
{
public:
    virtual ~ISearchResultViewHost() = default;
    virtual void ClearSearchResultView() = 0;
    virtual void SetSearchResultColumnCaption(int column, const QString& caption) = 0;
    virtual void SetSearchResultRowCount(int count) = 0;
    // Shows pnlInterneSuchmaschine.
    virtual void ShowSearchResultPanel() = 0;
};
