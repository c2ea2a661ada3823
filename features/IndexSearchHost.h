#pragma once
// What the index search needs of the main window (wait form, message boxes, caption, the tabs and
// the link-list browser) and of its page (the inputs, the age and newsgroup boxes, the progress
// bar, the result view). The search tab and the index page implement them; tests use fakes.
#include "core/SearchResultViewHost.h"
#include "features/IndexQueryBuilder.h"

#include <QString>
#include <QStringList>

class IIndexSearchHost
{
public:
    virtual ~IIndexSearchHost() = default;
    // The wait form protocol: LastStatusText := text, show the form, return once it is shown.
    virtual void ShowSearchWaitForm(const QString& text) = 0;
    virtual void HideSearchWaitForm() = 0;
    // Message boxes: warning and information with OK, a question with Yes and No.
    virtual void ShowWarning(const QString& text) = 0;
    virtual void ShowInformation(const QString& text) = 0;
    virtual bool AskYesNo(const QString& text) = 0;
    virtual QString MainWindowCaption() const = 0;
    // A main tab by its place in the fixed order (5: "Link Liste"): shown, activated, stored.
    virtual void ShowMainTab(int fixedIndex) = 0;
    // Writes the address into the link-list tab's box and lets its browser go there.
    virtual void NavigateLinkList(const QString& address) = 0;
};

inline constexpr int LinkListTabIndex = 5;

// "14 Tage" in the age box: chosen at start and where a search finds no age chosen.
inline constexpr int DefaultAgeIndex = 17;

// The range of prbPostgreFortschritt while no transfer fills it: 0 to this (a range of 0 to 0
// would show the bar busy).
inline constexpr int ProgressNormalMaximum = 100;

class IIndexSearchPage : public ISearchResultViewHost
{
public:
    // The search options as they stand; AgeText is empty while no age entry is chosen.
    virtual TIndexSearchInputs IndexSearchInputs() const = 0;
    virtual int AgeIndex() const = 0;
    virtual void SelectAgeIndex(int index) = 0;
    // The chosen entry of the newsgroup box, -1 when none.
    virtual int NewsgroupIndex() const = 0;
    // Refills the newsgroup box; afterwards no entry is chosen and the typed text stays.
    virtual void SetNewsgroupEntries(const QStringList& entries) = 0;
    // Empties the text field of the newsgroup box.
    virtual void ClearNewsgroupText() = 0;
    // prbPostgreFortschritt.
    virtual void SetProgressRange(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual int ProgressPosition() const = 0;
};
