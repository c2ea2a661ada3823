/*
 * Checks TTransferListe and TTransferListeItem without any files. It covers counts and sums by
 * status, the digit reader, and name matching and selection that fold only A to Z. It also covers
 * sorting by column, with a stable order and word-wise text order in several locales, moving and
 * removing items, the per-item work list of segments including its use from several threads, and
 * the pending size snapshot read from another thread.
 */
#include "core/TTransferListe.h"
#include "core/TransferStatus.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Defaults to one part and size "0", so counts and sums come only from the values a test passes.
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
    // The parts sum of an empty list is the text "0", not an empty text.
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
    // Pending counts Waiting and Starting (a and d); Enabled counts all but Disabled; Finished
    // counts Succeeded, DecodeFailed and CheckSucceeded but not CheckFailed.
    EXPECT_EQ(list.PendingCount(), 2);
    EXPECT_EQ(list.EnabledCount(), 6);
    EXPECT_EQ(list.FinishedCount(), 3);
    // Sizes past 2 GiB are summed in 64 bits.
    EXPECT_EQ(list.PendingSize(), 1048576.0 + 3000000000.0);
    EXPECT_EQ(list.PendingSizeSnapshot(), list.PendingSize());
    // 10 from a plus 3 from d.
    EXPECT_EQ(list.PendingPartsText(), "13");
    // 3 is the position of d, the one Starting item.
    EXPECT_EQ(list.NextToDownload(), 3);
    // CheckFailed at 2 and CheckSucceeded at 6 go back to Waiting; Succeeded at 4 does not.
    list.ResetChecked();
    EXPECT_EQ(list[2]->Status, StatusWaiting);
    EXPECT_EQ(list[6]->Status, StatusWaiting);
    EXPECT_EQ(list[4]->Status, StatusSucceeded);
}

TEST(TransferList, DigitsToIntSkipsEverythingButDigits)
{
    // Dots and commas are skipped alike, so both spellings read as the same number.
    EXPECT_EQ(TTransferListe::DigitsToInt("1.048.576"), 1048576);
    EXPECT_EQ(TTransferListe::DigitsToInt("1,048,576"), 1048576);
    EXPECT_EQ(TTransferListe::DigitsToInt(""), 0);
    EXPECT_EQ(TTransferListe::DigitsToInt("4.294.967.296"), 4294967296LL);
}

TEST(TransferList, ContainsNameFoldsOnlyAsciiLetters)
{
    TTransferListe list;
    list.Add(MakeItem("Größe Datei.rar", StatusWaiting));
    // ß is not treated as "SS", so this name does not match.
    EXPECT_FALSE(list.ContainsName("gRöSSE DATEI.RAR"));
    EXPECT_TRUE(list.ContainsName("GRößE DATEI.RAR"));
    // Ö and ö are different letters here.
    EXPECT_FALSE(list.ContainsName("GRÖßE DATEI.RAR"));
}

TEST(TransferList, RemoveDownloadedKeepsOrderAndSelection)
{
    TTransferListe list;
    list.Add(MakeItem("a", StatusSucceeded));
    list.Add(MakeItem("b", StatusWaiting));
    list.Add(MakeItem("c", StatusSucceeded));
    list.Add(MakeItem("d", StatusWaiting));
    // The selection is held as names; "A" matches item a because A to Z fold.
    list.AddSelection("A");
    list.AddSelection("b");
    list.RemoveDownloaded();
    EXPECT_EQ(Names(list), QStringList({"b", "d"}));
    // "A" went with the removed item a, and "b" stays.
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
    // Column 2 sorts by name.
    list.SortByColumn(2, true);
    EXPECT_EQ(Names(list), QStringList({"C", "B", "A"}));
    // Column 7 sorts by date, earliest first with the flag off: A on 01.01, C on 02.01, B on
    // 03.01.
    list.SortByColumn(7, false);
    EXPECT_EQ(Names(list), QStringList({"A", "C", "B"}));
    list.SortByColumn(1, false); // progress compares equal: order stays
    EXPECT_EQ(Names(list), QStringList({"A", "C", "B"}));

    list[0]->NZBDate = "kein Datum";
    // An unreadable date throws runtime_error and leaves the order untouched.
    EXPECT_THROW(list.SortByColumn(7, true), std::runtime_error);
    EXPECT_EQ(Names(list), QStringList({"A", "C", "B"}));
}

TEST(TransferListItem, WorkListReplacementsFromManyThreads)
{
    TTransferListeItem item;
    // An item with no segments counts as finished and has nothing pending.
    EXPECT_TRUE(item.AllSegmentsFinished());
    EXPECT_EQ(item.NextPendingSegment(), "");
    const int count = 2000;
    for (int i = 0; i < count; ++i)
        item.AddSegment(QStringLiteral("id%1@x").arg(i));
    item.BuildSegmentWork();
    // Hands every segment out, so all 2000 entries become Active.
    for (int i = 0; i < count; ++i)
        item.ReplaceSegmentWork(item.NextPendingSegment(), WorkActive);
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        // 8 threads × 250 replacements = 2000, each turning some Active entry into Done on the
        // same item at the same time.
        workers.emplace_back([&] {
            for (int i = 0; i < count / 8; ++i)
                item.ReplaceSegmentWork(WorkActive, WorkDone);
        });
    }
    for (auto& w : workers)
        w.join();
    // No replacement was lost in the race.
    EXPECT_EQ(item.FinishedSegmentCount(), count);
    EXPECT_TRUE(item.AllSegmentsFinished());
}

TEST(TransferListItem, WorkListEntriesAreCountersNotBoundToSegments)
{
    TTransferListeItem item;
    item.AddSegment("id1");
    item.AddSegment("id2");
    item.AddSegment("id3");
    item.BuildSegmentWork();
    // The first pending id in work order.
    EXPECT_EQ(item.NextPendingSegment(), "id1");
    // The entry is found by its value, not by its position.
    item.ReplaceSegmentWork("id2", WorkActive);
    item.ReplaceSegmentWork("id3", WorkActive);
    // The first "Aktiv" becomes "Fertig", whichever segment finished.
    item.ReplaceSegmentWork(WorkActive, WorkDone);
    EXPECT_EQ(item.SegmentWorkSnapshot(), QStringList({"id1", WorkDone, WorkActive}));
    item.ReplaceSegmentWork("nicht da", WorkDone); // no match: nothing happens
    item.ReplaceSegmentWork("aktiv", WorkDone);    // compared case-sensitively
    EXPECT_EQ(item.SegmentWorkSnapshot(), QStringList({"id1", WorkDone, WorkActive}));
    EXPECT_EQ(item.FinishedSegmentCount(), 1);
    EXPECT_FALSE(item.AllSegmentsFinished());
    // A worker that gives its segment back turns the first "Aktiv" into that message-id.
    item.ReplaceSegmentWork(WorkActive, "id3");
    EXPECT_EQ(item.NextPendingSegment(), "id1");
    item.ReplaceSegmentWork("id1", WorkDone);
    EXPECT_EQ(item.NextPendingSegment(), "id3");
    // Every run starts from the message-ids again.
    item.BuildSegmentWork();
    EXPECT_EQ(item.SegmentWorkSnapshot(), QStringList({"id1", "id2", "id3"}));
    EXPECT_EQ(item.FinishedSegmentCount(), 0);
    EXPECT_EQ(item.SegmentCount(), 3);
    EXPECT_EQ(item.GetSegment(2), "id3");
    // Everything handed out, then a segment given back in front of where the hand-out stood:
    // it is the next one handed out, and the "Aktiv" entries are still found in front of it.
    for (int i = 0; i < 3; ++i)
        item.ReplaceSegmentWork(item.NextPendingSegment(), WorkActive);
    EXPECT_EQ(item.NextPendingSegment(), "");
    item.ReplaceSegmentWork(WorkActive, WorkDone);
    item.ReplaceSegmentWork(WorkActive, "id2");
    // Worked steps: after three hand-outs the list is Active, Active, Active; the first Active
    // becomes Done, then the next first Active becomes "id2".
    EXPECT_EQ(item.SegmentWorkSnapshot(), QStringList({WorkDone, "id2", WorkActive}));
    EXPECT_EQ(item.NextPendingSegment(), "id2");
    item.ReplaceSegmentWork("id2", WorkActive);
    item.ReplaceSegmentWork(WorkActive, WorkDone);
    item.ReplaceSegmentWork(WorkActive, WorkDone);
    EXPECT_TRUE(item.AllSegmentsFinished());
}

TEST(TransferListItem, ProgressAndPartCounts)
{
    TTransferListeItem item;
    EXPECT_EQ(item.SegmentCount(), 0);
    // SetProgress returns the item, so calls can be chained.
    EXPECT_EQ(item.SetProgress(7).GetProgress(), 7);
    item.Parts = "42";
    // Parts must be a plain number here; 42 becomes ProgressMax.
    item.InitProgressMax();
    EXPECT_EQ(item.ProgressMax, 42);
    item.SetProgressMax(100);
    EXPECT_EQ(item.ProgressMax, 100);
    // "1.000" fails here, although DigitsToInt reads it as 1000.
    for (const char* bad : {"", "4x", "1.000", "zwölf"}) {
        item.Parts = bad;
        EXPECT_THROW(item.InitProgressMax(), std::invalid_argument) << bad;
        // A failed read leaves the previous maximum of 100.
        EXPECT_EQ(item.ProgressMax, 100);
    }
}

TEST(TransferList, PartsTextThatIsNoNumberFailsThePartsSum)
{
    TTransferListe list;
    list.Add(MakeItem("a", StatusWaiting, "3"));
    list.Add(MakeItem("b", StatusDisabled, "kaputt")); // not pending: not read
    EXPECT_EQ(list.PendingPartsText(), "3");
    list.Add(MakeItem("c", StatusStarting, "kaputt"));
    // Starting is pending, so its parts text is read and fails.
    EXPECT_THROW(list.PendingPartsText(), std::invalid_argument);
}

TEST(TransferList, DigitsToIntOfLongAndOddTexts)
{
    struct Case {
        const char* text;
        qint64 value;
    };
    const Case cases[] = {
        {"2.147.483.648", 2147483648LL},
        {"12,5 GB", 125},
        {"abc", 0},
        {"-17", 17},
        // Absurdly long digit runs stay at a ceiling instead of overflowing.
        {"99999999999999999999999999", 1'000'000'000'000'000'000LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTransferListe::DigitsToInt(c.text), c.value) << c.text;
}

TEST(TransferList, SortBySizeAndPartsReadsDottedNumbers)
{
    struct Case {
        int column;
        bool descending;
        // Each text is put into both Size and Parts, so one case can sort by either column.
        QStringList sizes; // in the order of the names a, b, c
        QStringList expected;
    };
    const std::vector<Case> cases = {
        // Larger first with the flag off; sizes past 2 GiB compare as 64-bit numbers.
        {6, false, {"1.048.576", "3.000.000.000", "999"}, {"b", "a", "c"}},
        {6, true, {"1.048.576", "3.000.000.000", "999"}, {"c", "a", "b"}},
        // With commas the sizes do not read completely: all equal, the order stays.
        {6, false, {"1,048,576", "3,000,000,000", "999,000"}, {"a", "b", "c"}},
        // A text that reads only in part counts as its leading digits; blanks and a sign pass.
        {5, false, {"5x", " 7", "-3"}, {"b", "a", "c"}},
        {5, false, {"", "2", ""}, {"b", "a", "c"}},
    };
    for (const Case& c : cases) {
        TTransferListe list;
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            auto* item = MakeItem(names[i], StatusWaiting);
            item->Size = c.sizes[i];
            item->Parts = c.sizes[i];
            list.Add(item);
        }
        list.SortByColumn(c.column, c.descending);
        EXPECT_EQ(Names(list), c.expected) << c.sizes.join('|').toStdString();
        // The list remembers the column and direction of the last sort.
        EXPECT_EQ(list.SortColumn(), c.column);
        EXPECT_EQ(list.SortDescending(), c.descending);
    }
}

TEST(TransferList, SortByTextColumns)
{
    TTransferListe list;
    list.Add(MakeItem("b", StatusWaiting));
    list.Add(MakeItem("a", StatusSucceeded));
    list.Add(MakeItem("c", StatusDisabled));
    list[0]->Group1 = "alt.binaries.z";
    list[1]->Group1 = "alt.binaries.y";
    list[2]->Group1 = "alt.binaries.x";
    list[0]->Directory = "2";
    list[1]->Directory = "3";
    list[2]->Directory = "1";
    // Column 0 sorts by status text.
    list.SortByColumn(0, false);
    EXPECT_EQ(Names(list),
              QStringList({"c", "a", "b"})); // Download deaktiviert < erfolgreich < Warte
    // Column 3 sorts by Group1: x, y, z.
    list.SortByColumn(3, false);
    EXPECT_EQ(Names(list), QStringList({"c", "a", "b"}));
    // Column 4 sorts by Directory: 1, 2, 3.
    list.SortByColumn(4, false);
    EXPECT_EQ(Names(list), QStringList({"c", "b", "a"}));
    list.SortByColumn(2, false);
    EXPECT_EQ(Names(list), QStringList({"a", "b", "c"}));
    // An unknown column leaves the order as it was.
    list.SortByColumn(99, true);
    EXPECT_EQ(Names(list), QStringList({"a", "b", "c"}));
}

TEST(TransferList, EditingTheListKeepsSelectionByName)
{
    TTransferListe list;
    for (const char* n : {"a", "b", "c", "d"})
        list.Add(MakeItem(n, StatusWaiting));
    // The item is taken out and put in at the target position: a moves from 0 to the end.
    list.Move(0, 3);
    EXPECT_EQ(Names(list), QStringList({"b", "c", "d", "a"}));
    // a moves back from 3 to 1, in front of c.
    list.Move(3, 1);
    EXPECT_EQ(Names(list), QStringList({"b", "a", "c", "d"}));
    list.Move(1, 9); // outside: nothing moves
    EXPECT_EQ(Names(list), QStringList({"b", "a", "c", "d"}));

    TTransferListeItem* c = list[2];
    // Remove returns the position the item had.
    EXPECT_EQ(list.Remove(c), 2);
    EXPECT_EQ(Names(list), QStringList({"b", "a", "d"}));
    TTransferListeItem stranger;
    // -1 for an item that is not in the list.
    EXPECT_EQ(list.Remove(&stranger), -1);

    list.AddSelection("A");
    list.AddSelection("a");
    list.AddSelection("Ä");
    // Duplicates are kept, and "Ä" is a name of its own because only A to Z fold.
    EXPECT_EQ(list.SelectionCount(), 3);
    EXPECT_TRUE(list.IsSelected("a"));
    EXPECT_FALSE(list.IsSelected("ä"));
    list.RemoveSelection("a"); // the first match only
    // "a" removed the first entry, "A".
    EXPECT_EQ(list.SelectedNames, QStringList({"a", "Ä"}));
    list.RemoveSelection("x");
    EXPECT_EQ(list.SelectionCount(), 2);
    list.SetAllStatus(StatusDisabled);
    EXPECT_EQ(list.EnabledCount(), 0);
    EXPECT_FALSE(list.HasWaiting());
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Clear empties the selection along with the items.
    EXPECT_EQ(list.SelectionCount(), 0);
}

TEST(TransferList, PendingSizeSnapshotIsSafeToReadWhileTheListChanges)
{
    TTransferListe list;
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    // Reads the snapshot on another thread while the main thread edits the list.
    std::thread monitor([&] {
        do {
            const double size = list.PendingSizeSnapshot();
            EXPECT_GE(size, 0.0);
            ++reads;
        } while (!stop.load());
    });
    // Let the reader start before the list changes (bounded: at most about five seconds).
    for (int spin = 0; spin < 5000 && reads.load() == 0; ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Add, Delete and Move each publish a new snapshot.
    for (int round = 0; round < 200; ++round) {
        list.Add(MakeItem(QString::number(round), StatusWaiting, "1", "1.000"));
        if (round % 3 == 0)
            list.Delete(0);
        if (round % 5 == 0)
            list.Move(0, list.Count() - 1);
    }
    stop = true;
    monitor.join();
    EXPECT_GT(reads.load(), 0);
    // Every item is pending with size "1.000", i.e. 1000 each.
    EXPECT_EQ(list.PendingSizeSnapshot(), 1000.0 * list.Count());
    list[0]->Status = StatusSucceeded; // a change of an item is published by whoever makes it
    list.UpdatePendingSizeSnapshot();
    EXPECT_EQ(list.PendingSizeSnapshot(), 1000.0 * (list.Count() - 1));
}

namespace {

struct TWordOrderCase {
    const char* Name;
    QStringList Input;
    QStringList Ascending;
};

// Every locale a user may run under, the C locale included, gives these orders.
TEST(TransferList, TextColumnsSortAsWordsInEveryLocale)
{
    const TWordOrderCase cases[] = {
        {"SmallBeforeCapitalOnlyByLetter", {"Zulu", "apple", "Mango"}, {"apple", "Mango", "Zulu"}},
        {"HyphenLeftOut", {"ab", "a-c", "aa"}, {"aa", "ab", "a-c"}},
        {"HyphenedWordBesideItsPlainForm", {"cop", "co-op", "cob"}, {"cob", "co-op", "cop"}},
        {"ApostropheLeftOut", {"donut", "don't", "dona"}, {"dona", "don't", "donut"}},
        {"CaseOnlyBetweenEqualWords", {"B", "b", "A", "a"}, {"a", "A", "b", "B"}},
        {"UmlautWithItsLetter", {"Birne", "Äpfel", "Apfel"}, {"Apfel", "Äpfel", "Birne"}},
        // Quotes and brackets of subjects count no more than hyphens; digits before letters.
        {"QuotesAndBracketsLeftOut",
         {"\"Zeta.rar\" yEnc", "alpha.rar", "[2/3] - \"beta.rar\""},
         {"[2/3] - \"beta.rar\"", "alpha.rar", "\"Zeta.rar\" yEnc"}},
    };
    // The default locale is kept here and restored after all locales have run.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        for (const TWordOrderCase& c : cases) {
            // Columns 0, 2, 3 and 4 are status, name, Group1 and Directory; each item gets the
            // same text in all four.
            for (const int column : {0, 2, 3, 4}) {
                TTransferListe list;
                for (const QString& text : c.Input) {
                    TTransferListeItem* item = MakeItem(text, StatusWaiting);
                    item->Status = item->Group1 = item->Directory = text;
                    list.Add(item);
                }
                list.SortByColumn(column, false);
                EXPECT_EQ(Names(list), c.Ascending)
                    << c.Name << " in " << locale.name().toStdString() << ", column " << column;
                list.SortByColumn(column, true);
                QStringList descending = c.Ascending;
                std::reverse(descending.begin(), descending.end());
                EXPECT_EQ(Names(list), descending) << c.Name << " descending";
                // After the descending sort, CompareItems of the last item against the first is
                // positive, so the comparison follows the direction of the last sort.
                EXPECT_GT(list.CompareItems(*list[int(list.Count()) - 1], *list[0]), 0)
                    << c.Name << ": the single comparison agrees";
            }
        }
        // "co-op" and "coop" are the same word; whichever comes first, they stand together.
        TTransferListe list;
        for (const char* text : {"coop", "cop", "cob", "co-op", "col"})
            list.Add(MakeItem(text, StatusWaiting));
        // Sorts the five names by column 2.
        list.SortByColumn(2, false);
        const QStringList names = Names(list);
        EXPECT_EQ(names.mid(0, 2), (QStringList{"cob", "col"})) << locale.name().toStdString();
        EXPECT_EQ(names.value(4), "cop");
        EXPECT_TRUE(names.mid(2, 2).contains("coop") && names.mid(2, 2).contains("co-op"));
    }
    // Puts back the default locale that was current before the loop.
    QLocale::setDefault(saved);
}

} // namespace

TEST(TransferList, IncompleteItemsAreFinishedAndStayInTheList)
{
    TTransferListe list;
    list.Add(MakeItem("ganz", StatusSucceeded));
    list.Add(MakeItem("halb", StatusIncomplete));
    list.Add(MakeItem("kaputt", StatusDecodeFailed));
    // Incomplete and DecodeFailed count as finished together with Succeeded, and none of them is
    // pending.
    EXPECT_EQ(list.FinishedCount(), 3);
    EXPECT_EQ(list.PendingCount(), 0);
    EXPECT_EQ(list.EnabledCount(), 3);
    // Only whole downloads leave the list; the user must see the incomplete one.
    list.ResetChecked();
    list.RemoveDownloaded();
    EXPECT_EQ(Names(list), (QStringList{"halb", "kaputt"}));
    EXPECT_EQ(list[0]->Status, StatusIncomplete);
}
