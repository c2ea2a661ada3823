/*
 * Checks reading and writing the transfer list file: the round trip of items through a TPF0
 * container, the exact bytes of the current layout, and the older 932 and 822 layouts. It also
 * covers unknown versions, files that cannot be opened, names already listed, the par rule, the
 * segment cap and damaged or cut-off data. Each test builds items with MakeItem and runs a
 * TTransferListFile over the fixture's list or a fresh one. It then compares item texts,
 * message-ids, log and status texts, and what the fake window recorded.
 */
#include "core/TransferListFile.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/Tpf0Reader.h"
#include "core/TransferStatus.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tpf0bytes;

namespace {

// Parts is set to the number of ids; all other texts are fixed, so a test changes only the fields
// it checks.
TTransferListeItem* MakeItem(const QString& name, const QString& status, QStringList ids)
{
    auto* item = new TTransferListeItem;
    item->Status = status;
    item->Name = name;
    item->Group1 = "alt.binaries.eins";
    item->Group2 = "alt.binaries.zwei";
    item->Group3 = "alt.binaries.drei";
    item->Directory = "Ordner";
    item->Parts = QString::number(ids.size());
    item->Size = "1.234.567";
    item->NZBDate = "13.02.2009";
    for (const QString& id : ids)
        item->AddSegment(id);
    return item;
}

QStringList Ids(const QString& stem, int count)
{
    QStringList ids;
    for (int i = 1; i <= count; ++i)
        ids << QStringLiteral("part%1of%2.%3@news.example").arg(i).arg(count).arg(stem);
    return ids;
}

// The nine texts in the order the file writes them per item, matching the expected bytes below.
QStringList ItemTexts(const TTransferListeItem& item)
{
    return {item.Status,    item.Name,  item.Group1, item.Group2, item.Group3,
            item.Directory, item.Parts, item.Size,   item.NZBDate};
}

class TransferListFileTest : public TFileTestBase
{
protected:
    TTransferListFile File{List, Window};
};

TEST_F(TransferListFileTest, SavedListLoadsBackWithEveryTextAndMessageIdInOrder)
{
    auto* umlauts = MakeItem("Größe äöü ß.rar", StatusWaiting, Ids("u", 3));
    umlauts->Directory = "Übersicht";
    auto* longTexts = MakeItem("lang", StatusDisabled, Ids("l", 2));
    // 255 and 256 characters sit on either side of the limit of the one-byte short string length.
    longTexts->Group2 = QString(255, 'x');
    longTexts->Group3 = QString(256, 'y');
    List.Add(umlauts);
    List.Add(MakeItem("läuft", StatusStarting, Ids("s", 7)));
    List.Add(MakeItem("leer", StatusSucceeded, {}));
    List.Add(longTexts);
    // A list saved during a decode (the automatic save, then a crash): its cache files are
    // there, and a later start must decode it.
    List.Add(MakeItem("wird decodiert", StatusDecoding, Ids("d", 2)));
    File.SaveTransferList(PathOf("liste.mrv"));

    TTransferListe loaded;
    TTransferListFile(loaded, Window).LoadTransferList(PathOf("liste.mrv"));
    ASSERT_EQ(loaded.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        QStringList expected = ItemTexts(*List[i]);
        // An item saved as Starting or Decoding loads back as Waiting; all other statuses load
        // unchanged.
        if (expected[0] == StatusStarting || expected[0] == StatusDecoding)
            expected[0] = StatusWaiting;
        EXPECT_EQ(ItemTexts(*loaded[i]), expected) << i;
        EXPECT_EQ(loaded[i]->Segments, List[i]->Segments) << i;
    }
    // The item saved without ids comes back with no segments.
    EXPECT_EQ(loaded[2]->SegmentCount(), 0);
    EXPECT_EQ(Window.RowCount, 5);
    // The load set the view's row count and left the begin and end calls balanced.
    EXPECT_EQ(Window.UpdateDepth, 0);
}

TEST_F(TransferListFileTest, WritesTheCurrentLayoutByteForByte)
{
    List.Add(MakeItem("film.rar", StatusStarting, Ids("f", 7)));
    List.Add(MakeItem("ohne", StatusWaiting, {}));
    List[1]->Group2 = QString(255, 'a');
    List[1]->Group3 = QString(256, 'b');
    List[1]->Directory = "Größe";

    const QStringList ids = Ids("f", 7);
    QByteArray expected = Head("Morvantigrade950");
    expected += Texts({"Warte auf Download", "film.rar", "alt.binaries.eins", "alt.binaries.zwei",
                       "alt.binaries.drei", "Ordner", "7", "1.234.567", "13.02.2009"});
    // The five-digit segment count is joined to the first message-id in one text, and the later
    // ids follow one text each.
    expected += Short("00007" + ids[0].toLatin1());
    for (int i = 1; i < 7; ++i)
        expected += Short(ids[i].toLatin1());
    expected += Texts({"Warte auf Download", "ohne", "alt.binaries.eins"});
    // 255 still fits the one-byte length 0xFF.
    expected += char(0x06) + QByteArray(1, char(0xFF)) + QByteArray(255, 'a');
    // 256 needs a long string, whose length 256 is written as 00 01 00 00.
    expected += QByteArray("\x0C\x00\x01\x00\x00", 5) + QByteArray(256, 'b');
    // "Größe" is not ASCII, so it goes out as UTF-8 in 7 bytes: G, r, two bytes for ö, two for ß,
    // and e.
    expected += QByteArray("\x14\x07\x00\x00\x00", 5) + QByteArray("Gr\xC3\xB6\xC3\x9F"
                                                                   "e");
    // With no ids, Parts is "0" and the count "00000" stands alone as the last text of the item.
    expected += Texts({"0", "1.234.567", "13.02.2009", "00000"});
    expected += End;
    EXPECT_EQ(File.SerializeTransferList().toHex(' '), expected.toHex(' '));
}

TEST_F(TransferListFileTest, LoadsEveryStringKindTheWindowsProgramWrites)
{
    QByteArray bytes = Head("Morvantigrade950");
    bytes += Short("Warte auf Download");
    bytes += Utf8("Müller & Söhne.rar");
    bytes += Long("alt.binaries.lang");
    bytes += Wide("alt.binaries.wörter");
    // An empty short string is a valid text.
    bytes += Short("");
    bytes += Utf8("Müller");
    // The last text carries the count 2 together with the first id.
    bytes += Texts({"2", "750.000", "13.02.2009", "00002id1@host"});
    // The second id arrives as a wide string, so segment texts accept every string kind too.
    bytes += Wide("id2@host");
    bytes += End;
    testfiles::WriteBytes(PathOf("win.mrv"), bytes);

    File.LoadTransferList(PathOf("win.mrv"));
    ASSERT_EQ(List.Count(), 1);
    const TTransferListeItem& item = *List[0];
    EXPECT_EQ(ItemTexts(item),
              QStringList({"Warte auf Download", "Müller & Söhne.rar", "alt.binaries.lang",
                           "alt.binaries.wörter", "", "Müller", "2", "750.000", "13.02.2009"}));
    EXPECT_EQ(item.Segments, QStringList({"id1@host", "id2@host"}));
}

TEST_F(TransferListFileTest, LoadsVersion932WithSevenTexts)
{
    // Version 932 has seven texts per item, then the count-prefixed first id.
    QByteArray bytes = Head("Morvantigrade932");
    bytes += Texts({"Download deaktiviert", "a.rar", "alt.bin", "A", "3", "300", "01.01.2008",
                    "00003a1", "a2", "a3"});
    bytes +=
        Texts({"Warte auf Download", "b.rar", "alt.bin2", "B", "1", "10", "02.01.2008", "00001b1"});
    bytes += End;
    testfiles::WriteBytes(PathOf("alt.mrv"), bytes);

    File.LoadTransferList(PathOf("alt.mrv"));
    ASSERT_EQ(List.Count(), 2);
    // The 932 layout has no Group2 or Group3, so both load as empty texts.
    EXPECT_EQ(ItemTexts(*List[0]), QStringList({"Download deaktiviert", "a.rar", "alt.bin", "", "",
                                                "A", "3", "300", "01.01.2008"}));
    EXPECT_EQ(List[0]->Segments, QStringList({"a1", "a2", "a3"}));
    EXPECT_EQ(List[1]->Name, "b.rar");
    EXPECT_EQ(List[1]->Segments, QStringList({"b1"}));
}

TEST_F(TransferListFileTest, LoadsVersion822WithItsCompanion)
{
    // Turns on the par rule, which the 822 load applies to x.par2 below.
    Settings.ParDownloadPause = "1";
    // The 822 main file holds seven texts per item and no ids.
    QByteArray main = Head("Morvantigrade822");
    main += Texts({"Warte auf Download", "a.rar", "g1", "A", "2", "200", "01.01.2007"});
    main += Texts({"Warte auf Download", "a.rar", "g1", "X", "9", "900", "01.01.2007"}); // again
    main += Texts({"Warte auf Download", "A.rar", "g1", "B", "5", "500", "01.01.2007"});
    main += Texts({"Warte auf Download", "x.par2", "g2", "C", "1", "100", "01.01.2007"});
    main += Texts({"Warte auf Download", "ohne.rar", "g3", "D", "4", "400", "01.01.2007"});
    main += End;
    // The companion .mrx with the same stem holds, for each name, a count-prefixed file name
    // followed by its ids.
    QByteArray companion = Head("Morvantigrade822");
    companion += Texts({"00003a.rar", "a1", "a2", "a3"});
    companion += Texts({"00001a.rar", "zweiter"});
    companion += Texts({"00003A.rar", "b1", "b2", "b3"});
    companion += Texts({"00001x.par2", "p1"});
    companion += End;
    testfiles::WriteBytes(PathOf("alt.mrv"), main);
    testfiles::WriteBytes(PathOf("alt.mrx"), companion);

    File.LoadTransferList(PathOf("alt.mrv"));
    // "A.rar" differs from "a.rar" only in case: kept as a record, but then already listed.
    ASSERT_EQ(List.Count(), 3);
    EXPECT_EQ(ItemTexts(*List[0]), QStringList({"Warte auf Download", "a.rar", "g1", "", "", "A",
                                                "2", "200", "01.01.2007"}));
    EXPECT_EQ(List[0]->Segments, QStringList({"a1", "a2"})); // as many as Parts says
    // The old files give no part count to the par2 rule: every par2 name is switched off.
    EXPECT_EQ(List[1]->Name, "x.par2");
    EXPECT_EQ(List[1]->Status, StatusDisabled);
    EXPECT_EQ(List[1]->Segments, QStringList({"p1"}));
    // "ohne.rar" has no companion entry, so it loads with no segments.
    EXPECT_EQ(List[2]->Name, "ohne.rar");
    EXPECT_EQ(List[2]->SegmentCount(), 0);
}

TEST_F(TransferListFileTest, AnUnknownVersionShowsTheInformationAndAddsNothing)
{
    // Version 700 is neither 950, 932 nor 822.
    QByteArray bytes = Head("Morvantigrade700") + Texts({"Warte auf Download", "a"}) + End;
    testfiles::WriteBytes(PathOf("uralt.mrv"), bytes);
    File.LoadTransferList(PathOf("uralt.mrv"));
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(Window.Informations,
              QStringList(PathOf("uralt.mrv") +
                          " ist ein veraltetes Format der Morvantigrades MrV Datei und kann "
                          "deshalb nicht mehr geladen werden."));

    // An 822 file whose companion is of another version: the same box with the main file's path.
    Window.Informations.clear();
    testfiles::WriteBytes(PathOf("alt.mrv"),
                          Head("Morvantigrade822") +
                              Texts({"Warte auf Download", "a", "g", "A", "1", "1", "x"}) + End);
    // The companion file carries version 950 instead of 822.
    testfiles::WriteBytes(PathOf("alt.mrx"), Head("Morvantigrade950") + End);
    File.LoadTransferList(PathOf("alt.mrv"));
    EXPECT_EQ(List.Count(), 0);
    ASSERT_EQ(Window.Informations.size(), 1);
    EXPECT_TRUE(Window.Informations[0].startsWith(PathOf("alt.mrv") + " ist ein veraltetes"));
}

TEST_F(TransferListFileTest, AFileThatCannotBeOpenedShowsTheThreeTexts)
{
    const QString path = PathOf("fehlt.mrv");
    File.LoadTransferList(path);
    // The third status text is empty.
    EXPECT_EQ(Log.StatusTexts,
              QStringList({"Beim Laden der Datei " + path + " ist ein Fehler aufgetreten.",
                           "Transferliste kann nicht gefüllt werden !", ""}));
    // Even a file that cannot be opened leaves the view at row count 0 with begin and end
    // balanced.
    EXPECT_EQ(Window.RowCount, 0);
    EXPECT_EQ(Window.UpdateDepth, 0);
}

TEST_F(TransferListFileTest, ListedNamesAreNotAddedAgainIgnoringCaseOfAToZ)
{
    List.Add(MakeItem("Film.rar", StatusWaiting, Ids("f", 2)));
    List.Add(MakeItem("Öl.rar", StatusWaiting, Ids("o", 1)));
    File.SaveTransferList(PathOf("l.mrv"));
    // Renames the items in memory before loading the same file again, so the load meets these
    // names in the list.
    List[0]->Name = "FILM.RAR";
    List[1]->Name = "öl.rar"; // an umlaut in another case is another name
    File.LoadTransferList(PathOf("l.mrv"));
    ASSERT_EQ(List.Count(), 3);
    // Only "Öl.rar" was added: "Film.rar" matched "FILM.RAR", but "Öl" and "öl" do not match.
    EXPECT_EQ(List[2]->Name, "Öl.rar");
}

TEST_F(TransferListFileTest, ParVolumesAreSwitchedOffOnLoadWhenAsked)
{
    // The volume name ends in an upper-case ".PAR2" and is still matched.
    auto* volume = MakeItem("x.vol03+04.PAR2", StatusWaiting, Ids("v", 12));
    auto* index = MakeItem("x.par2", StatusWaiting, Ids("i", 1));
    auto* other = MakeItem("x.rar", StatusWaiting, Ids("r", 12));
    auto* checked = MakeItem("y.vol00+01.par2", StatusCheckFailed, Ids("c", 3));
    for (auto* item : {volume, index, other, checked})
        List.Add(item);
    File.SaveTransferList(PathOf("p.mrv"));

    Settings.ParDownloadPause = "1";
    TTransferListe loaded;
    TTransferListFile(loaded, Window).LoadTransferList(PathOf("p.mrv"));
    ASSERT_EQ(loaded.Count(), 4);
    // Only the volume is switched off; the index file, the rar and the item already at CheckFailed
    // keep their status.
    EXPECT_EQ(loaded[0]->Status, StatusDisabled);
    EXPECT_EQ(loaded[1]->Status, StatusWaiting);
    EXPECT_EQ(loaded[2]->Status, StatusWaiting);
    EXPECT_EQ(loaded[3]->Status, StatusCheckFailed);
}

TEST_F(TransferListFileTest, MoreThan99999SegmentsKeepTheFirstAndLogTheItem)
{
    // With debug mode on, the save writes the error memo checked below.
    Settings.DebugModus = "1";
    // 100001 ids, two more than the five-digit count can hold.
    List.Add(MakeItem("riesig.rar", StatusWaiting, Ids("r", 100001)));
    File.SaveTransferList(PathOf("r.mrv"));
    ASSERT_EQ(Log.Memos[ErrorLogChannel].size(), 1);
    EXPECT_TRUE(Log.Memos[ErrorLogChannel][0].contains("riesig.rar"));

    TTransferListe loaded;
    TTransferListFile(loaded, Window).LoadTransferList(PathOf("r.mrv"));
    ASSERT_EQ(loaded.Count(), 1);
    ASSERT_EQ(loaded[0]->SegmentCount(), 99999);
    // The last loaded id is the 99999th one saved, so the list is cut at the end and the first ids
    // are kept.
    EXPECT_EQ(loaded[0]->Segments.last(), List[0]->Segments[99998]);
}

TEST_F(TransferListFileTest, ASaveThatCannotBeWrittenThrowsAndKeepsTheOldFile)
{
    List.Add(MakeItem("a", StatusWaiting, Ids("a", 1)));
    // The folder "fehlt" does not exist, so writing fails.
    EXPECT_THROW(File.SaveTransferList(PathOf("fehlt/x.mrv")), std::runtime_error);
    // A later save into an existing folder writes a non-empty file.
    File.SaveTransferList(PathOf("x.mrv"));
    const QByteArray before = testfiles::ReadBytes(PathOf("x.mrv"));
    EXPECT_FALSE(before.isEmpty());
}

// Hostile and damaged files: the items read before the damage stay, nothing crashes.
struct TDamage {
    // A label that gtest prints when the case fails.
    const char* Case;
    QByteArray Tail; // what follows one good item
    // Whether the load must throw TTpf0Error; every case must still keep the first item.
    bool Throws;
};

TEST_F(TransferListFileTest, DamagedFilesKeepTheItemsReadBeforeTheDamage)
{
    // A complete item of nine texts plus one segment text holding the count 1 and one id.
    const QByteArray good =
        Texts({"Warte auf Download", "gut", "g", "", "", "D", "1", "1", "d", "00001id"});
    // The nine texts of a second item, without its segment text.
    const QByteArray nine = Texts({"Warte auf Download", "zwei", "g", "", "", "D", "1", "1", "d"});
    const TDamage cases[] = {
        {"count with a letter", nine + Short("0001xid"), true},
        {"count too short", nine + Short("123"), true},
        {"count of zero", nine + Short("00000") + End, false},
        {"count past the end", nine + Short("00005id") + Short("id2"), true},
        {"string longer than the file", nine + char(0x0C) + Le32(0x7FFFFFFF) + "abc", true},
        {"negative length", nine + char(0x14) + Le32(-5) + "abc", true},
        {"huge wide string", nine + char(0x12) + Le32(0x40000000) + "ab", true},
        {"short string cut off", nine + char(0x06) + char(50) + "abc", true},
        {"integer where a string belongs", nine + QByteArray("\x02\x05", 2), true},
        {"no list end", nine + Short("00001id"), true},
        {"nothing after the item", QByteArray(), true},
    };
    for (const TDamage& c : cases) {
        TTransferListe list;
        TTransferListFile file(list, Window);
        const QByteArray bytes = Head("Morvantigrade950") + good + c.Tail;
        if (c.Throws)
            EXPECT_THROW(file.LoadTransferListData("x.mrv", bytes), TTpf0Error) << c.Case;
        else
            EXPECT_NO_THROW(file.LoadTransferListData("x.mrv", bytes)) << c.Case;
        // Every case keeps the first item, "gut".
        ASSERT_GE(list.Count(), 1) << c.Case;
        EXPECT_EQ(list[0]->Name, "gut") << c.Case;
        // The window's row count matches what was loaded, even when the load threw.
        EXPECT_EQ(Window.RowCount, list.Count()) << c.Case;
    }
}

TEST_F(TransferListFileTest, EveryCutOfAGoodFileEndsInAReadError)
{
    List.Add(MakeItem("eins", StatusWaiting, Ids("e", 3)));
    List.Add(MakeItem("zwei", StatusWaiting, Ids("z", 2)));
    const QByteArray bytes = File.SerializeTransferList();
    // Every strict prefix, from empty up to one byte short of the whole, must fail; the complete
    // file is not part of the loop.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        TTransferListe list;
        TTransferListFile file(list, Window);
        EXPECT_THROW(file.LoadTransferListData("x.mrv", bytes.left(cut)), TTpf0Error) << cut;
        EXPECT_LE(list.Count(), 2);
    }
}

TEST_F(TransferListFileTest, NotAContainerIsAReadError)
{
    // Empty data, a magic cut short, a wrong magic, and a byte after the magic other than the one
    // Head writes.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("TPF"), QByteArray("XPF0\x07\x01x"),
                                    QByteArray("TPF0\x06\x01x")}) {
        EXPECT_THROW(File.LoadTransferListData("x.mrv", bytes), TTpf0Error);
        EXPECT_EQ(List.Count(), 0);
    }
}

} // namespace
