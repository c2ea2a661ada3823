/*
 * Tests TStruckturdaten, a table of text cells stored one row per line, with each cell ended by
 * Separator (';' unless changed) and the bytes read as Windows-1252. It also tests the Windows1252
 * conversion helpers. LoadFromFile remembers the path that SaveToFile later writes to. An empty
 * table reports a RowCount of -1, not 0.
 */
#include "core/TStruckturdaten.h"
#include "core/Windows1252.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects one row's cells up to CellCount, so rows of different lengths compare exactly.
QStringList Row(const TStruckturdaten& t, int row)
{
    QStringList cells;
    for (int c = 0; c < t.CellCount(row); ++c)
        cells << t.GetCell(row, c);
    return cells;
}

} // namespace

TEST(TextTable, LinesAreCutIntoCells)
{
    struct Case {
        QByteArray bytes;
        std::vector<QStringList> rows;
    };
    // A trailing separator adds no empty cell ("x;y;z;" gives 3 cells), and a missing one still
    // keeps the last cell. An empty line is a row without cells. Only LF or CRLF ends a line; a
    // lone CR stays inside the cell.
    const std::vector<Case> cases = {
        {"", {}},
        {"x;y;z;\r\n", {{"x", "y", "z"}}},
        {"a;b", {{"a", "b"}}},
        {"a;;b;\n", {{"a", "", "b"}}},
        {"\r\n", {{}}},
        {"a;\n\nb;\r\nc;", {{"a"}, {}, {"b"}, {"c"}}},
        {";;\n", {{"", ""}}},
        {"ein\rCR;\n", {{"ein\rCR"}}},
        // Windows-1252: umlauts, the euro sign and a free byte survive.
        {"Gr\xf6\xdf"
         "e;\x80;\x81;\r\n",
         {{QStringLiteral("Größe"), QStringLiteral("€"), QString(QChar(0x81))}}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    for (const Case& c : cases) {
        testfiles::WriteBytes(path, c.bytes);
        TStruckturdaten t;
        ASSERT_TRUE(t.LoadFromFile(path));
        // An empty file yields -1 rather than 0, which is why an empty expectation maps to -1.
        ASSERT_EQ(t.RowCount(), c.rows.empty() ? -1 : int(c.rows.size())) << c.bytes.constData();
        for (size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(Row(t, int(r)), c.rows[r]) << c.bytes.constData() << " row " << r;
    }
}

TEST(TextTable, SaveWritesEveryCellClosedAndCrLfLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    testfiles::WriteBytes(path, "x;y;z;\na;b\n\n\xe4;\n");
    TStruckturdaten t;
    ASSERT_TRUE(t.LoadFromFile(path));
    ASSERT_TRUE(t.SaveToFile());
    // Saving closes every cell with the separator ("a;b" becomes "a;b;"), writes an empty row as a
    // bare CRLF, and encodes ä back to byte E4.
    EXPECT_EQ(testfiles::ReadBytes(path), QByteArray("x;y;z;\r\na;b;\r\n\r\n\xe4;\r\n"));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"t.txt"}));
}

TEST(TextTable, EditingCellsAndRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/neu.txt");
    QDir().mkpath(dir.filePath("sub"));
    TStruckturdaten t;
    ASSERT_TRUE(t.LoadFromFile(path)); // missing file: empty table
    EXPECT_EQ(t.RowCount(), -1);
    t.AddRow();
    EXPECT_EQ(t.RowCount(), 1);
    // Writing past the end of a row pads it with empty cells, so cell 2 brings cells 0 and 1 with
    // it.
    t.SetCell(0, 2, "c");
    EXPECT_EQ(Row(t, 0), QStringList({"", "", "c"}));
    t.SetCell(0, 0, "a");
    t.AddCell();
    EXPECT_EQ(Row(t, 0), QStringList({"a", "", "c", ""}));
    t.SetCell(5, 0, "kein"); // no such row: nothing happens
    EXPECT_EQ(t.RowCount(), 1);
    t.AddRow();
    t.SetCell(1, 0, "alt.binaries.Test");
    t.SetCell(1, 1, "mit;Trenner");

    EXPECT_EQ(t.GetCell(5, 0), "");
    EXPECT_EQ(t.GetCell(1, 4), "");
    EXPECT_EQ(t.GetCell(-1, 0), "");
    // FindInColumn matches exactly and is case-sensitive. A column no row reaches finds nothing.
    EXPECT_TRUE(t.FindInColumn("alt.binaries.Test", 0));
    EXPECT_FALSE(t.FindInColumn("alt.binaries.test", 0));
    EXPECT_FALSE(t.FindInColumn("c", 5));
    EXPECT_TRUE(t.FindInColumn("c", 2));

    ASSERT_TRUE(t.SaveToFile()); // creates the missing file
    EXPECT_EQ(testfiles::ReadBytes(path),
              QByteArray("a;;c;;\r\nalt.binaries.Test;mit;Trenner;\r\n"));
    TStruckturdaten back;
    ASSERT_TRUE(back.LoadFromFile(path));
    // The separator inside a cell splits it when read back.
    EXPECT_EQ(Row(back, 1), QStringList({"alt.binaries.Test", "mit", "Trenner"}));

    // Indexes out of range are ignored. Deleting the last row brings RowCount back to -1.
    back.DeleteRow(7);
    back.DeleteRow(-1);
    EXPECT_EQ(back.RowCount(), 2);
    back.DeleteRow(0);
    EXPECT_EQ(back.GetCell(0, 0), "alt.binaries.Test");
    back.DeleteRow(0);
    EXPECT_EQ(back.RowCount(), -1);
}

TEST(TextTable, OtherSeparatorAndUnwritableFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    testfiles::WriteBytes(path, "a|b;c|\n");
    TStruckturdaten t;
    // Separator must be set before loading. Here ';' becomes ordinary text inside a cell.
    t.Separator = '|';
    ASSERT_TRUE(t.LoadFromFile(path));
    EXPECT_EQ(Row(t, 0), QStringList({"a", "b;c"}));

    TStruckturdaten missingFolder;
    ASSERT_TRUE(missingFolder.LoadFromFile(dir.filePath("fehlt/t.txt")));
    missingFolder.AddRow();
    EXPECT_FALSE(missingFolder.SaveToFile());

    TStruckturdaten unreadable;
    // Loading a folder fails and leaves the table empty.
    EXPECT_FALSE(unreadable.LoadFromFile(dir.path())); // a folder is no table file
    EXPECT_EQ(unreadable.RowCount(), -1);
}

TEST(Windows1252, EveryByteRoundTripsAndForeignCharactersBecomeQuestionMarks)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToWindows1252(text), all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xE4), QChar(0xE4));
    // Each foreign character becomes one '?', including the emoji, even though it takes two UTF-16
    // units. So 4 characters give 4 bytes.
    EXPECT_EQ(ToWindows1252(QStringLiteral("łß€") + QString::fromUtf8("😀")),
              QByteArray("?\xdf\x80?"));
    // Windows1252Byte returns -1 for characters outside the code page.
    EXPECT_EQ(Windows1252Byte(QChar(0x0142)), -1);
    EXPECT_EQ(Windows1252Byte(QChar(0x2122)), 0x99);
}
