#pragma once
// The one transfer list of the program: owns its items in download order, counts and sums them by
// status, picks the next item, sorts by list-view column and keeps the view's selection by name.
#include "core/TTransferListeItem.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class TTransferListe
{
public:
    TTransferListe() = default;
    virtual ~TTransferListe() = default;
    TTransferListe(const TTransferListe&) = delete;
    TTransferListe& operator=(const TTransferListe&) = delete;

    // Items the current run has finished; the overall gauge's maximum is EnabledCount + DoneCount.
    std::atomic<int> DoneCount{0};
    // Names of the rows selected in the transfer tab; duplicates allowed, unsorted.
    QStringList SelectedNames;

    virtual void Clear();
    int Add(std::unique_ptr<TTransferListeItem> item);
    int Add(TTransferListeItem* item); // takes ownership
    // Removes the item from the list and frees it; returns its former index, -1 when absent.
    int Remove(TTransferListeItem* item);
    void Delete(int index);
    void Move(int from, int to);
    int Count() const { return int(Items.size()); }
    TTransferListeItem* Item(int index) const { return Items.at(size_t(index)).get(); }
    TTransferListeItem* operator[](int index) const { return Item(index); }
    int IndexOf(const TTransferListeItem* item) const;

    bool ContainsName(const QString& name) const;
    bool HasWaiting() const;
    int PendingCount() const;
    int EnabledCount() const;
    int FinishedCount() const;
    // Bytes still to fetch: items waiting or starting. Main thread only.
    double PendingSize() const;
    QString PendingPartsText() const;
    static qint64 DigitsToInt(const QString& text);
    int NextToDownload() const;
    void RemoveDownloaded();
    // The transfer tab's deletion of the selection, in one pass: from the last item to the
    // first, until the name selection is empty, each item whose name is selected and whose status
    // is not one a run works on (IsInRunStatus) leaves the selection (one entry of its name) and
    // the list. Returns how many items went.
    int DeleteSelected();
    void SetAllStatus(const QString& status);
    void ResetChecked();

    // Sorts by a transfer-tab column (a TTransferColumn) with its sort key
    // (core/TTransferColumns.h); a column without a key, or none, compares equal. An NZB date that
    // is not a date throws std::runtime_error before anything moves, so the list keeps its order.
    void SortByColumn(int column, bool descending);
    // The order of the last SortByColumn (a transfer-tab column index and its direction).
    int SortColumn() const { return SortedColumn; }
    bool SortDescending() const { return SortedDescending; }
    // Two items in the order of the last SortByColumn.
    int CompareItems(const TTransferListeItem& a, const TTransferListeItem& b) const;

    void ClearSelection();
    void AddSelection(const QString& name);
    void RemoveSelection(const QString& name);
    int SelectionCount() const;
    bool IsSelected(const QString& name) const;

    // The pending size as the speed monitor's thread reads it: the main thread publishes
    // PendingSize() with UpdatePendingSizeSnapshot (the list's own changes do it too), and any
    // thread reads the last published value.
    void UpdatePendingSizeSnapshot();
    double PendingSizeSnapshot() const { return PendingSizeShared.load(); }

private:
    std::vector<std::unique_ptr<TTransferListeItem>> Items;
    std::atomic<double> PendingSizeShared{0.0};
    int SortedColumn = 0;
    bool SortedDescending = false;
};
