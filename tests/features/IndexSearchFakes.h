/*
 * Test doubles for the two interfaces the index search talks to. The host records every text it is
 * shown or asked. The page holds the search inputs and records what the search sets on the result
 * view and the progress bar. Tests set the public fields first, run an operation, then read them
 * back.
 */
#pragma once
// Fakes of the index page and of the main window's search host, recording what the index search
// asked of them.
#include "features/IndexSearchHost.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <set>

class TFakeSearchHost : public IIndexSearchHost
{
public:
    QStringList WaitForms;
    // Raised on each show and lowered on each hide, so zero after an operation means every wait
    // form was closed again.
    int WaitFormsShown = 0;
    QStringList Warnings;
    QStringList Informations;
    QStringList Questions;
    // Returned by every AskYesNo call; the question text is recorded either way.
    bool Answer = true;
    QStringList Addresses;
    std::vector<int> Tabs;

    // Runs inside ShowSearchWaitForm after the count is raised, so a test can act at the very
    // moment the wait form comes up.
    std::function<void()> OnWaitForm;

    void ShowSearchWaitForm(const QString& text) override
    {
        WaitForms << text;
        ++WaitFormsShown;
        if (OnWaitForm)
            OnWaitForm();
    }
    void HideSearchWaitForm() override { --WaitFormsShown; }
    void ShowWarning(const QString& text) override { Warnings << text; }
    void ShowInformation(const QString& text) override { Informations << text; }
    bool AskYesNo(const QString& text) override
    {
        Questions << text;
        return Answer;
    }
    QString MainWindowCaption() const override { return QStringLiteral("Morvantigrade Test"); }
    void ShowMainTab(int fixedIndex) override { Tabs.push_back(fixedIndex); }
    void NavigateLinkList(const QString& address) override { Addresses << address; }
};

// Same order as the page's age box: index 0 is "300 Tage", index 17 is "14 Tage", index 26 is "2
// Tage" and index 27 is the single "1 Tag".
inline QStringList AgeEntries()
{
    QStringList entries;
    for (int days : {300, 280, 240, 200, 180, 160, 140, 110, 100, 90, 80, 70, 60, 50,
                     40,  30,  20,  14,  10,  9,   8,   7,   6,   5,  4,  3,  2})
        entries << QStringLiteral("%1 Tage").arg(days);
    entries << QStringLiteral("1 Tag");
    return entries;
}

class TFakeSearchPage : public IIndexSearchPage
{
public:
    TIndexSearchInputs In;
    // Index into AgeEntries; -1 means nothing chosen.
    int Age = -1;
    int Newsgroup = -1;
    QStringList Entries;
    int RowCount = -1;
    QStringList Captions;
    // A set, so SelectedSearchResultRows returns each row once and in ascending order.
    std::set<int> Selected;
    int Current = -1;
    int ProgressMax = 0;
    int Progress = 0;
    std::vector<int> ProgressRanges; // every maximum set, in order
    int Scrolled = -1;

    TIndexSearchInputs IndexSearchInputs() const override
    {
        TIndexSearchInputs in = In;
        in.NewsgroupEntries = Entries;
        // The age text is looked up in AgeEntries by index; -1 or an index past the end gives an
        // empty text. Entries replace In.NewsgroupEntries, and the date is always today's.
        in.AgeText = Age >= 0 ? AgeEntries().value(Age) : QString();
        in.Today = QDate::currentDate();
        return in;
    }
    int AgeIndex() const override { return Age; }
    void SelectAgeIndex(int index) override { Age = index; }
    int NewsgroupIndex() const override { return Newsgroup; }
    // A refill drops the chosen entry, so a test can see a refill happened through
    // NewsgroupIndex() returning -1.
    void SetNewsgroupEntries(const QStringList& entries) override
    {
        Entries = entries;
        Newsgroup = -1;
    }
    void ClearNewsgroupText() override { In.NewsgroupText.clear(); }
    void SetProgressRange(int maximum) override
    {
        ProgressMax = maximum;
        ProgressRanges.push_back(maximum);
    }
    void SetProgressPosition(int position) override { Progress = position; }
    int ProgressPosition() const override { return Progress; }

    void ClearSearchResultView() override { Selected.clear(); }
    void SetSearchResultColumnCaption(int, const QString& caption) override { Captions << caption; }
    void SetSearchResultRowCount(int count) override { RowCount = count; }
    void ShowSearchResultPanel() override {}
    std::vector<int> SelectedSearchResultRows() const override
    {
        return {Selected.begin(), Selected.end()};
    }
    void ClearSearchResultSelection() override { Selected.clear(); }
    // Adds the row to the selection and makes it current, so after a restore Current is the last
    // row selected.
    void SelectSearchResultRow(int row) override
    {
        Selected.insert(row);
        Current = row;
    }
    int CurrentSearchResultRow() const override { return Current; }
    void ScrollToSearchResultRow(int row) override { Scrolled = row; }
};
