#include "core/TTransferListe.h"
#include "core/TransferStatus.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TTransferListeItem* MakeItem(const QString& name, const QString& status, const QString& parts = "1",
                             const QString& size = "0")
{
    auto* item = new TTransferListeItem;
    item->Name = name;
    item->Status = status;
    item->Parts = parts;
    item->Size = size;
    return item;
}

QStringList Names(const TTransferListe& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list[i]->Name;
    return names;
}

} // namespace

TEST(TransferList, EmptyListCountsNothing)
{
    TTransferListe list;
    EXPECT_EQ(list.PendingCount(), 0);
    EXPECT_EQ(list.EnabledCount(), 0);
    EXPECT_EQ(list.FinishedCount(), 0);
    EXPECT_EQ(list.PendingSize(), 0.0);
    EXPECT_EQ(list.PendingPartsText(), "0");
    EXPECT_EQ(list.NextToDownload(), 0);
    EXPECT_FALSE(list.HasWaiting());
}

TEST(TransferList, CountsAndSumsByStatus)
{
    TTransferListe list;
    list.Add(MakeItem("a", StatusWaiting, "10", "1.048.576"));
    list.Add(MakeItem("b", StatusDisabled, "5", "100"));
    list.Add(MakeItem("c", StatusCheckFailed, "5", "100"));
    list.Add(MakeItem("d", StatusStarting, "3", "3.000.000.000"));
    list.Add(MakeItem("e", StatusSucceeded));
    list.Add(MakeItem("f", StatusDecodeFailed));
    list.Add(MakeItem("g", StatusCheckSucceeded));
    EXPECT_EQ(list.PendingCount(), 2);
    EXPECT_EQ(list.EnabledCount(), 6);
    EXPECT_EQ(list.FinishedCount(), 3);
    // Sizes past 2 GiB are summed in 64 bits.
    EXPECT_EQ(list.PendingSize(), 1048576.0 + 3000000000.0);
    EXPECT_EQ(list.PendingSizeSnapshot(), list.PendingSize());
    EXPECT_EQ(list.PendingPartsText(), "13");
    EXPECT_EQ(list.NextToDownload(), 3);
    list.ResetChecked();
    EXPECT_EQ(list[2]->Status, StatusWaiting);
    EXPECT_EQ(list[6]->Status, StatusWaiting);
    EXPECT_EQ(list[4]->Status, StatusSucceeded);
}

TEST(TransferList, DigitsToIntSkipsEverythingButDigits)
{
    EXPECT_EQ(TTransferListe::DigitsToInt("1.048.576"), 1048576);
    EXPECT_EQ(TTransferListe::DigitsToInt("1,048,576"), 1048576);
    EXPECT_EQ(TTransferListe::DigitsToInt(""), 0);
    EXPECT_EQ(TTransferListe::DigitsToInt("4.294.967.296"), 4294967296LL);
}

TEST(TransferList, ContainsNameFoldsOnlyAsciiLetters)
{
    TTransferListe list;
    list.Add(MakeItem("Größe Datei.rar", StatusWaiting));
    EXPECT_FALSE(list.ContainsName("gRöSSE DATEI.RAR"));
    EXPECT_TRUE(list.ContainsName("GRößE DATEI.RAR"));
    EXPECT_FALSE(list.ContainsName("GRÖßE DATEI.RAR"));
}

TEST(TransferList, RemoveDownloadedKeepsOrderAndSelection)
{
    TTransferListe list;
    list.Add(MakeItem("a", StatusSucceeded));
    list.Add(MakeItem("b", StatusWaiting));
    list.Add(MakeItem("c", StatusSucceeded));
    list.Add(MakeItem("d", StatusWaiting));
    list.AddSelection("A");
    list.AddSelection("b");
    list.RemoveDownloaded();
    EXPECT_EQ(Names(list), QStringList({"b", "d"}));
    EXPECT_EQ(list.SelectedNames, QStringList({"b"}));
    EXPECT_TRUE(list.IsSelected("B"));
}

TEST(TransferList, SortByColumns)
{
    TTransferListe list;
    list.Add(MakeItem("B", StatusWaiting, "9"));
    list.Add(MakeItem("A", StatusWaiting, "12"));
    list.Add(MakeItem("C", StatusWaiting, "x"));
    list[0]->NZBDate = "03.01.2009";
    list[1]->NZBDate = "01.01.2009";
    list[2]->NZBDate = "02.01.2009";

    list.SortByColumn(5, false); // larger part counts first; an unreadable one counts as 0
    EXPECT_EQ(Names(list), QStringList({"A", "B", "C"}));
    list.SortByColumn(2, true);
    EXPECT_EQ(Names(list), QStringList({"C", "B", "A"}));
    list.SortByColumn(7, false);
    EXPECT_EQ(Names(list), QStringList({"A", "C", "B"}));
    list.SortByColumn(1, false); // progress compares equal: order stays
    EXPECT_EQ(Names(list), QStringList({"A", "C", "B"}));

    list[0]->NZBDate = "kein Datum";
    EXPECT_THROW(list.SortByColumn(7, true), std::runtime_error);
    EXPECT_EQ(Names(list), QStringList({"A", "C", "B"}));
}

TEST(TransferListItem, WorkListReplacementsFromManyThreads)
{
    TTransferListeItem item;
    EXPECT_TRUE(item.AllSegmentsFinished());
    EXPECT_EQ(item.NextPendingSegment(), "");
    const int count = 2000;
    for (int i = 0; i < count; ++i)
        item.AddSegment(QStringLiteral("id%1@x").arg(i));
    item.BuildSegmentWork();
    for (int i = 0; i < count; ++i)
        item.ReplaceSegmentWork(item.NextPendingSegment(), WorkActive);
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < count / 8; ++i)
                item.ReplaceSegmentWork(WorkActive, WorkDone);
        });
    }
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(item.FinishedSegmentCount(), count);
    EXPECT_TRUE(item.AllSegmentsFinished());
}
