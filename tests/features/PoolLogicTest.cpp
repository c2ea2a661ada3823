/*
 * Tests the pool feature's pure logic on literal input. It covers parsing FTP directory listings
 * into entries, turning entries into filtered, rated and sorted display rows, reading and
 * appending the semicolon-separated pool index, and building rating blocks and local file names.
 * Each test feeds fixed bytes or strings to the functions and compares the results against
 * expected values. A fixed Today date makes year inference reproducible. One test sets a German
 * default locale process-wide, so tests that run after it share that locale.
 */
#include "features/PoolIndex.h"
#include "features/PoolListing.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Listing lines without a year take their year from this date: "Dec 31" would lie after 15 Sep
// 2005, so it lands in 2004, as the expected "31.12.2004" shows.
const QDate Today(2005, 9, 15);

} // namespace

// Eleven of the lines survive. The dropped ones are the "total" line, a name with a forward slash,
// ".", "..", names holding CR or NUL, and the garbage line. A symlink keeps only the part before
// "->", and a DOS "<DIR>" entry is kept.
TEST(PoolListing, ParsesUnixAndDosLinesAndDropsHostileNames)
{
    static const char raw[] =
        "total 12\r\n"
        "-rw-r--r--   1 owner group      1234 Sep 15 14:03 a b.nzb\r\n"
        "-rw-r--r--   1 owner group        10 Dec 31 23:59 old.nzb\r\n"
        "-rw-r--r--   1 owner group        10 Mar  1  2004 year.nzb\r\n"
        "-rw-r--r-- 1 ftp 77 Sep 14 08:00 noowner.nzb\n"
        "lrwxrwxrwx   1 o g 5 Sep 15 10:00 link.nzb -> ../../etc/passwd\r\n"
        "09-15-05  02:03PM       12345 dos.nzb\r\n"
        "09-15-2005  09:00AM       <DIR>          sub\r\n"
        "-rw-r--r--   1 o g 99999999999999999999999 Sep 15 14:03 huge.nzb\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 ../../x.nzb\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 ..\\..\\y.nzb\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 .\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 ..\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 c\rr.nzb\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 nul\0x.nzb\r\n"
        "garbage line without form\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 \xe4.nzb\r\n"
        "-rw-r--r--   1 o g 1 Sep 15 14:03 \xc3\xa4u.nzb"; // no final line end
    // The explicit length keeps the embedded NUL and everything after it; building from the bare
    // pointer would stop the array at the NUL.
    const QByteArray withNul(raw, sizeof(raw) - 1);
    const TNZBPoolGesamt entries = ParsePoolListing(withNul, Today);

    struct Expect {
        const char* name;
        const char* date;
        const char* time;
    };
    // Order follows the listing order. A short-year DOS date "09-15-05 02:03PM" becomes 15.09.2005
    // 14:03, and a line with a year and no time gets "00:00".
    const Expect expected[] = {
        {"a b.nzb", "15.09.2005", "14:03"},       {"old.nzb", "31.12.2004", "23:59"},
        {"year.nzb", "01.03.2004", "00:00"},      {"noowner.nzb", "14.09.2005", "08:00"},
        {"link.nzb", "15.09.2005", "10:00"},      {"dos.nzb", "15.09.2005", "14:03"},
        {"sub", "15.09.2005", "09:00"},           {"huge.nzb", "15.09.2005", "14:03"},
        {"..\\..\\y.nzb", "15.09.2005", "14:03"}, {"\u00e4.nzb", "15.09.2005", "14:03"},
        {"\u00e4u.nzb", "15.09.2005", "14:03"},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].FileName, QString::fromUtf8(expected[i].name)) << i;
        EXPECT_EQ(entries[i].Date, QLatin1String(expected[i].date)) << i;
        EXPECT_EQ(entries[i].Time, QLatin1String(expected[i].time)) << i;
    }
    // RawName keeps the server's bytes. The lone \xe4 is shown as Latin-1 "ä", while the valid
    // UTF-8 pair decodes as UTF-8, so both display the same letter.
    EXPECT_EQ(entries[9].RawName, QByteArray("\xe4.nzb"));
    EXPECT_EQ(entries[10].RawName, QByteArray("\xc3\xa4u.nzb"));
    // A size text that overflows 64 bits reads as 0 instead of failing the entry.
    EXPECT_EQ(PoolSizeFromText(entries[7].SizeText), 0); // beyond 64 bits
    EXPECT_EQ(PoolSizeFromText(entries[0].SizeText), 1234);
}

TEST(PoolListing, WordFilterTable)
{
    TNZBPool entry;
    entry.FileName = QStringLiteral("Foo.Movie.nzb");
    entry.Date = QStringLiteral("15.09.2005");
    entry.Time = QStringLiteral("14:03");
    const QString text = PoolFilterText(QStringLiteral("15.09.2005"), entry);
    struct Case {
        const char* words;
        bool pass;
    };
    // Words split on spaces, and a row passes if any word occurs in the text ignoring case. "bar
    // foo" passes on "foo" alone, while blank input passes everything. "2005/foo" and "14:03"
    // matching shows the text carries the day folder, a slash, the name and the time.
    const Case cases[] = {
        {"", true},          {"   ", true},       {"foo", true},         {"bar foo", true},
        {"BAR", false},      {"movie.NZB", true}, {"14:03", true},       {"2005/foo", true},
        {"bar  baz", false}, {"  foo  ", true},   {"15.09.2005/", true}, {"x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoolWordsMatch(PoolFilterWords(QLatin1String(c.words)), text), c.pass) << c.words;
}

TEST(PoolListing, RowsShowOnlyNzbFilesAndMarkRatings)
{
    // With German grouping, 1234567 is written "1.234.567 Bytes" in the checks below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray listing = "-rw-r--r-- 1 o g 1234567 Sep 15 14:03 a.nzb\r\n"
                               "-rw-r--r-- 1 o g 10 Sep 15 14:04 a.txt\r\n"
                               "-rw-r--r-- 1 o g 20 Sep 15 14:05 B.NZB\r\n"
                               "-rw-r--r-- 1 o g 30 Sep 15 14:06 c.nzb.bak\r\n"
                               "-rw-r--r-- 1 o g 30 Sep 15 14:07 xb.txt\r\n"
                               "-rw-r--r-- 1 o g 30 Sep 15 14:08 b.nzb\r\n"
                               "-rw-r--r-- 1 o g 30 Sep 15 14:09 c.txt.txt\r\n"
                               "-rw-r--r-- 1 o g 30 Sep 15 14:10 c.txt.nzb\r\n";
    // Only names ending in ".nzb", ignoring case, become rows, giving a.nzb, B.NZB, b.nzb and
    // c.txt.nzb in listing order. Names like "c.nzb.bak" and the ".txt" files are left out.
    const auto rows = BuildPoolRows(QStringLiteral("15.09.2005"), ParsePoolListing(listing, Today),
                                    {}, QStringLiteral("Pool1"));
    ASSERT_EQ(rows.size(), 4u);
    // The rating file is found where its name lies inside a listed name, as the other clients
    // find it: "xb.txt" holds "b.txt", "c.txt.txt" holds "c.txt.txt".
    EXPECT_EQ(rows[2].Rating, QStringLiteral("Ja"));
    EXPECT_EQ(rows[3].Rating, QStringLiteral("Ja"));
    EXPECT_EQ(rows[0].Caption, QStringLiteral("15.09.2005/a.nzb"));
    EXPECT_EQ(rows[0].Stamp, QStringLiteral("15.09.2005 14:03"));
    EXPECT_EQ(rows[0].SizeText, QStringLiteral("1.234.567 Bytes"));
    EXPECT_EQ(rows[0].Rating, QStringLiteral("Ja"));
    EXPECT_EQ(rows[0].Server, QStringLiteral("Pool1"));
    EXPECT_EQ(rows[1].Caption, QStringLiteral("15.09.2005/B.NZB"));
    // The rating lookup is case-sensitive, so an upper-case stem finds no match.
    EXPECT_EQ(rows[1].Rating, QStringLiteral("Nein")); // "B.txt" is not in "xb.txt"
    // Abort after the first entry.
    int calls = 0;
    // The callback returns true on its first call and one row survives, so the first check comes
    // after a row has been added, not before it.
    const auto cut = BuildPoolRows(QStringLiteral("d"), ParsePoolListing(listing, Today), {},
                                   QString(), [&] { return ++calls == 1; });
    EXPECT_EQ(cut.size(), 1u);
}

TEST(PoolListing, CompareSortsByKindAndFlipsStably)
{
    auto row = [](const char* caption, const char* stamp, const char* size) {
        return QStringList{QLatin1String(caption), QLatin1String(stamp), QLatin1String(size),
                           QStringLiteral("Nein"), QStringLiteral("P")};
    };
    std::vector<QStringList> rows = {
        row("d/b.nzb", "15.09.2005 14:03", "1.000 Bytes"),
        row("d/a.nzb", "14.09.2005 09:00", "20 Bytes"),
        row("d/B.nzb", "16.09.2005 00:00", "3.000.000 Bytes"),
        row("d/c.nzb", "junk", "junk"),
        row("d/a.nzb", "14.09.2005 09:00", "20 Bytes"),
    };
    // Marks the duplicate row in its rating cell so the helper can tell the two identical "a" rows
    // apart.
    rows[4][3] = QStringLiteral("second");
    auto captions = [&] {
        QStringList out;
        for (const auto& r : rows)
            out << r[0].mid(2, 1) + (r[3] == QLatin1String("second") ? "2" : "");
        return out.join(u',');
    };
    // The "junk" row ends last here and first when flipped. The two "a" rows keep a before a2 in
    // both directions, so equal rows are never swapped.
    SortPoolRows(rows, 1, PoolSortNumber, false);
    EXPECT_EQ(captions(), QStringLiteral("B,b,a,a2,c"));
    SortPoolRows(rows, 1, PoolSortNumber, true);
    EXPECT_EQ(captions(), QStringLiteral("c,a,a2,b,B"));
    // Sorting column 0 as date-time leaves the previous order as it was, since rows that compare
    // equal keep their places.
    SortPoolRows(rows, 0, PoolSortDateTime, false);
    EXPECT_EQ(captions(), QStringLiteral("c,a,a2,b,B"));
    SortPoolRows(rows, -1, PoolSortText, false);
    EXPECT_EQ(rows.front()[0], QStringLiteral("d/a.nzb"));
    EXPECT_EQ(rows.back()[0], QStringLiteral("d/c.nzb"));
    // An empty row or an out-of-range column compares as equal (0) rather than failing.
    EXPECT_EQ(PoolListCompare({}, rows[0], -1, PoolSortText, false), 0);
    EXPECT_EQ(PoolListCompare(rows[0], rows[1], 7, PoolSortText, false), 0);
}

TEST(PoolIndex, RowsAccountsAndHostileCells)
{
    // Each line is one row of cells ending in a semicolon. The index row \xe4 is read as Latin-1,
    // and the last line has no line end.
    static const char bytes[] = "P1;127.0.0.1;2121;pool;u;p;Beschreibung \xe4;\r\n"
                                "P2;a/../b;21;x;u;p;;\r\n"
                                "P3;u@h;21;x;u;p;;\n"
                                "P4;host.example;abc;x;u;p;;\r\n"
                                "P5;host.example;70000;x;u;p;;\r\n"
                                "P6;host.example;21;x\ry;u;p;;\r\n"
                                "P7;host.example;21;x;u\0;p;;\r\n"
                                "P1;::1;21;;u;p;;"; // no final line end
    // All eight lines become rows, usable or not; PoolRowAccount decides usability afterwards.
    const auto rows = ParsePoolIndex(QByteArray(bytes, sizeof(bytes) - 1));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].value(6), QStringLiteral("Beschreibung \u00e4"));
    // Refused are a host with "/..", a host with "@", a non-numeric port, port 70000 (above
    // 65535), a CR in one cell and a NUL in another. The IPv6 "::1" row with an empty fourth cell
    // is accepted.
    const bool usable[] = {true, false, false, false, false, false, false, true};
    for (size_t i = 0; i < rows.size(); ++i) {
        TPoolAccount account;
        EXPECT_EQ(PoolRowAccount(rows[i], account), usable[i]) << i;
    }
    TPoolAccount account;
    ASSERT_TRUE(PoolRowAccount(rows[0], account));
    EXPECT_EQ(account.Port, 2121);
    EXPECT_EQ(account.Folder, QStringLiteral("pool"));
    // A 10000-character host is refused.
    EXPECT_FALSE(PoolRowAccount(
        QStringList{QStringLiteral("x"), QString(10000, u'a'), QStringLiteral("21")}, account));
    // A host with a control character is refused when the row is read, even where the address
    // parser would take it.
    for (const QString& host :
         {QStringLiteral("7") + QChar(0), QStringLiteral("7\r"), QStringLiteral("host.example\n"),
          QStringLiteral("127.0.0.1") + QChar(0) + QStringLiteral("x")})
        EXPECT_FALSE(PoolRowAccount({QStringLiteral("P"), host, QStringLiteral("21")}, account))
            << host.toStdString();
}

TEST(PoolIndex, AppendKeepsOldBytes)
{
    const QStringList cells = {"Neu", "127.0.0.1", "2121", "nzbpool", "u", "p", ""};
    // Old bytes are kept as they are. The new row ends with ";" and CRLF, and an empty last cell
    // gives ";;".
    EXPECT_EQ(AppendPoolIndexRow("A;h;1;f;u;p;d;\r\n", cells),
              QByteArray("A;h;1;f;u;p;d;\r\nNeu;127.0.0.1;2121;nzbpool;u;p;;\r\n"));
    // Text without a final line end gets CRLF before the new row, and the \xe4 byte stays
    // untouched.
    EXPECT_EQ(AppendPoolIndexRow("A;h;1;\xe4;u;p;d;", cells),
              QByteArray("A;h;1;\xe4;u;p;d;\r\nNeu;127.0.0.1;2121;nzbpool;u;p;;\r\n"));
    // New cells are written as Latin-1, so "ä" becomes the single byte \xe4.
    EXPECT_EQ(AppendPoolIndexRow("", {QStringLiteral("\u00e4")}), QByteArray("\xe4;\r\n"));
    // Returns the index of the first cell holding ';' or a line break (2 and 0 here) and -1 when
    // none does. Empty cells are allowed.
    EXPECT_EQ(PoolInputProblem({"a", "b", "c;d"}), 2);
    EXPECT_EQ(PoolInputProblem({"a\nb"}), 0);
    EXPECT_EQ(PoolInputProblem({"a", "", "c"}), -1);
}

TEST(PoolIndex, RatingBlocksAndNames)
{
    const QDateTime when(QDate(2005, 9, 15), QTime(14, 3, 7));
    // The block holds a star rule, the caption with ".txt" removed, a date and time line, a dash
    // rule, and the text with every line end made CRLF and encoded as Latin-1, ending in another
    // star rule.
    const QByteArray block = PoolRatingBlock(QStringLiteral("15.09.2005/a.txt"), when,
                                             QStringLiteral("gut\nsehr \u00e4\r\nende"));
    const QByteArray expected = "**************************************\r\n"
                                "15.09.2005/a\r\n"
                                "Datum : 15.09.2005 Zeit: 14:03:07\r\n"
                                "--------------------------------------\r\n"
                                "gut\r\nsehr \xe4\r\nende\r\n"
                                "**************************************\r\n";
    EXPECT_EQ(block, expected);
    // Text already ending in CRLF is joined directly; "x" without one gets CRLF first.
    EXPECT_EQ(AppendPoolRating(block, block), expected + expected);
    EXPECT_EQ(AppendPoolRating("x", block), "x\r\n" + expected);
    EXPECT_EQ(RatingFileNameOf(QStringLiteral("15.09.2005/a.nzb")),
              QStringLiteral("15.09.2005/a.txt"));

    struct Case {
        QString caption;
        QString local;
    };
    const QString longName = QString(300, u'x') + QStringLiteral(".nzb");
    const QString smiley = QString::fromUtf8("\xf0\x9f\x98\x80");
    // The local name is the part after the last slash or backslash, and empty, "." and ".." fall
    // back to the given "R". With 300 x's, the stem is cut to 251 so that, with ".nzb", the name
    // is 255 bytes.
    const Case cases[] = {
        {QStringLiteral("15.09.2005/a.nzb"), QStringLiteral("a.nzb")},
        {QStringLiteral("15.09.2005/..\\..\\x.nzb"), QStringLiteral("x.nzb")},
        {QStringLiteral("15.09.2005/"), QStringLiteral("R")},
        {QStringLiteral("15.09.2005/.."), QStringLiteral("R")},
        {QStringLiteral("d/."), QStringLiteral("R")},
        {QStringLiteral("d/") + longName, QString(251, u'x') + QStringLiteral(".nzb")},
        // Cut at 255 bytes of UTF-8, back to the start of the character the cut falls in.
        {QString(200, u'\u00e4') + QStringLiteral(".nzb"),
         QString(125, u'\u00e4') + QStringLiteral(".nzb")},
        {smiley.repeated(100) + QStringLiteral(".nzb"),
         smiley.repeated(62) + QStringLiteral(".nzb")},
        {QStringLiteral("d/") + QString(1000000, u'\u00fc') + QStringLiteral(".nzb"),
         QString(125, u'\u00fc') + QStringLiteral(".nzb")},
        {QString(300, u'\u20ac') + u'.' + QString(40, u'e'), QString(85, u'\u20ac')},
    };
    // With a 41-character extension, the extension is not kept: the whole name is cut, and 85 euro
    // signs × 3 bytes = 255.
    for (const Case& c : cases)
        EXPECT_EQ(PoolLocalCopyName(c.caption, QStringLiteral("R")), c.local) << c.caption.size();
    EXPECT_TRUE(PoolTemporaryName().contains(QRegularExpression("^mrv-[0-9a-f]{16}\\.tmp$")));
    // Latin-1 is used where the name fits it; the CJK character, outside Latin-1, is written as
    // its UTF-8 bytes.
    EXPECT_EQ(PoolOwnNameBytes(QStringLiteral("\u00e4.nzb")), QByteArray("\xe4.nzb"));
    EXPECT_EQ(PoolOwnNameBytes(QStringLiteral("\u4e2d.nzb")), QByteArray("\xe4\xb8\xad.nzb"));
    // The day folder is zero-padded dd.MM.yyyy.
    EXPECT_EQ(PoolDayFolder(QDate(2005, 9, 5)), QStringLiteral("05.09.2005"));
}
