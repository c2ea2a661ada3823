/*
 * Checks the byte-exact NZB text that BuildIndexNzb writes for index files, the records
 * ParseSegmentList reads from a packed segment list together with its segment bound and progress
 * callback, and the file name BuildNzbFileName picks in each mode with its length and character
 * limits. Each test builds its inputs in memory and compares whole results, mostly through tables
 * of named cases so that a failure reports which case broke.
 */
#include "features/NzbFromIndex.h"

#include "tests/support/PgTestCluster.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Every line ends in CR LF and each file block follows an empty line. &, <, > and the double quote
// are escaped both in attributes and in segment text. The poster and the groups, split at ';', are
// repeated in every file block.
TEST(NzbFromIndex, ThreeFileNzbHasTheExactBytes)
{
    std::vector<TIndexFile> files(3);
    files[0].PostDate = "1700000000";
    files[0].Subject = "Film \"A\" & <B> [1/3] - \"a.rar\" yEnc";
    // The segment ids hold &, a double quote and angle brackets, so the escaping of element text
    // is checked beside that of attributes.
    files[0].Segments = {{500000, 1, "<p1&q\"@x>"}, {123, 2, "<p2<>@x>"}};
    // An empty date is written as an empty attribute, and this file, which has no segments, still
    // gets an empty segments element.
    files[1].PostDate = "";
    // The byte above 0x7F must reach the output as the same single byte, as the expected text
    // under the iso-8859-1 header shows.
    files[1].Subject = "leer \xe4";
    files[2].PostDate = "17\"0";
    files[2].Subject = "c.par2";
    // 65535 is the largest 16-bit value, and the test expects it written in full as the segment
    // number.
    files[2].Segments = {{7, 65535, "<c@x>"}};
    const QByteArray nzb =
        BuildIndexNzb(QStringLiteral("Morvantigrade 2.0"), QString::fromLatin1("Po&ster <p@x>"),
                      QStringLiteral("alt.bin;de.x&y"), files);
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n"
        "<!DOCTYPE nzb PUBLIC \"-//newzBin//DTD NZB 1.0//EN\" "
        "\"http://www.newzbin.com/DTD/nzb/nzb-1.0.dtd\">\r\n"
        "<!-- NZB Generated with Morvantigrade 2.0 -->\r\n"
        "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\r\n"
        "\r\n"
        "<file poster=\"Po&amp;ster &lt;p@x&gt;\" date=\"1700000000\" subject=\"Film &quot;A&quot; "
        "&amp; &lt;B&gt; [1/3] - &quot;a.rar&quot; yEnc\">\r\n"
        "<groups><group>alt.bin</group><group>de.x&amp;y</group></groups>\r\n"
        "<segments>\r\n"
        "<segment bytes=\"500000\" number=\"1\">&lt;p1&amp;q&quot;@x&gt;</segment>\r\n"
        "<segment bytes=\"123\" number=\"2\">&lt;p2&lt;&gt;@x&gt;</segment>\r\n"
        "</segments>\r\n"
        "</file>\r\n"
        "\r\n"
        "<file poster=\"Po&amp;ster &lt;p@x&gt;\" date=\"\" subject=\"leer \xe4\">\r\n"
        "<groups><group>alt.bin</group><group>de.x&amp;y</group></groups>\r\n"
        "<segments>\r\n"
        "</segments>\r\n"
        "</file>\r\n"
        "\r\n"
        "<file poster=\"Po&amp;ster &lt;p@x&gt;\" date=\"17&quot;0\" subject=\"c.par2\">\r\n"
        "<groups><group>alt.bin</group><group>de.x&amp;y</group></groups>\r\n"
        "<segments>\r\n"
        "<segment bytes=\"7\" number=\"65535\">&lt;c@x&gt;</segment>\r\n"
        "</segments>\r\n"
        "</file>\r\n"
        "</nzb>\r\n";
    EXPECT_EQ(nzb, expected);
}

// ParseSegmentList turns a packed byte list into records of number, size and message id, and
// leaves out records whose id is empty.
TEST(NzbFromIndex, SegmentRecordsOfAnInflatedList)
{
    // Expected lists only the records that carry an id, in input order.
    struct TCase {
        const char* Name;
        QByteArray Raw;
        std::vector<std::pair<int, QByteArray>> Expected; // number, message-id
    };
    // PackSegmentsRaw builds the packed form. Number 258 needs more than one byte and size 70000
    // more than two, so the width and order of both fields are exercised.
    const QByteArray two = PackSegmentsRaw({{1, 10, "<a@x>"}, {258, 70000, "<bb@x>"}});
    // The eight-byte input stops before any id byte and yields nothing, while one more byte 'm'
    // yields number 1 with id m. The 8002 zero bytes hold only empty ids, so they yield no records
    // at all.
    const TCase cases[] = {
        {"empty", QByteArray(), {}},
        {"eight bytes", QByteArray("\0\1\0\1\0\0\0\5", 8), {}},
        {"nine bytes: one id of one byte", QByteArray("\0\1\0\1\0\0\0\5m", 9), {{1, "m"}}},
        {"two records, NUL and one byte between", two, {{1, "<a@x>"}, {258, "<bb@x>"}}},
        {"last without NUL",
         PackSegmentsRaw({{1, 10, "<a@x>"}, {2, 10, "<b@x>"}}, true),
         {{1, "<a@x>"}, {2, "<b@x>"}}},
        {"NUL as the last byte", QByteArray("\0\1\0\3\0\0\0\5id\0", 11), {{3, "id"}}},
        {"records without an id name no article",
         PackSegmentsRaw({{1, 10, ""}, {2, 10, "<a@x>"}, {3, 10, ""}, {4, 10, "<b@x>"}}),
         {{2, "<a@x>"}, {4, "<b@x>"}}},
        {"zeros only: empty ids throughout", QByteArray(8 * 1000 + 2, '\0'), {}},
    };
    for (const TCase& c : cases) {
        const auto got = ParseSegmentList(c.Raw);
        // ASSERT ends the test on a count mismatch, so the inner loop never indexes past the
        // shorter vector.
        ASSERT_EQ(got.size(), c.Expected.size()) << c.Name;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].Number, c.Expected[k].first) << c.Name;
            EXPECT_EQ(got[k].MessageId, c.Expected[k].second) << c.Name;
        }
    }
    // Sizes are checked outside the table because TCase keeps only number and id.
    const auto sizes = ParseSegmentList(two);
    EXPECT_EQ(sizes[0].Size, 10u);
    EXPECT_EQ(sizes[1].Size, 70000u);
}

// The bound counts the segments that name an article: records without an id do not use it up.
TEST(NzbFromIndex, SegmentBoundFailsTheListThatPassesIt)
{
    // Four records, one with an empty id, so three of them name an article.
    const QByteArray three =
        PackSegmentsRaw({{1, 1, "<a@x>"}, {2, 1, ""}, {3, 1, "<b@x>"}, {4, 1, "<c@x>"}});
    // A bound equal to the named count passes. One less throws length_error instead of returning a
    // shortened list.
    EXPECT_EQ(ParseSegmentList(three, 3).size(), 3u);
    EXPECT_THROW(ParseSegmentList(three, 2), std::length_error);
    EXPECT_THROW(ParseSegmentList(three, 0), std::length_error);
    // 802 zero bytes carry only empty ids, so even a bound of 0 is not exceeded and the result is
    // simply empty.
    EXPECT_TRUE(ParseSegmentList(QByteArray(802, '\0'), 0).empty());
    // A long list lets the event loop run now and then.
    const QByteArray many =
        QByteArray(2, '\0') + QByteArray("\0\1\0\0\0\5m\0\0", 9).repeated(200000);
    // The callback counts how often the parser yields. 200000 records under MaxHitSegments must
    // all parse and call it exactly three times.
    int pumps = 0;
    EXPECT_EQ(ParseSegmentList(many, MaxHitSegments, [&] { ++pumps; }).size(), 200000u);
    EXPECT_EQ(pumps, 3);
}

// With neither flag set the name comes from the search text, else the newsgroup text, else the
// first group before ';'. File groups only takes the last 100 characters of the subject. Cache
// only takes the start of the subject, cut so the whole path stays within its limit.
TEST(NzbFromIndex, FileNameByModeAndItsLimits)
{
    const QString folder = QStringLiteral("/home/u/Cache");
    // in() fills every input field, so the cases differ only in mode and texts. The cache folder
    // is the same 13-character path throughout.
    auto in = [&](bool cache, bool groupsOnly, QString subject, QString search, QString group,
                  QString groups = QStringLiteral("first.group;second")) {
        TNzbNameInputs i;
        i.CacheOnly = cache;
        i.FileGroupsOnly = groupsOnly;
        i.Subject = subject;
        i.SearchText = search;
        i.NewsgroupText = group;
        i.Groups = groups;
        i.CacheFolder = folder;
        return i;
    };
    // At 303 characters the subject is longer than both cuts, so the left cut and the right cut
    // each show.
    const QString longSubject = QString(300, QLatin1Char('s')) + QStringLiteral("END");
    struct TCase {
        const char* Name;
        TNzbNameInputs In;
        QString Expected;
    };
    // In the cache case, 246 minus 14 (the 13 characters of the folder plus a separator) leaves
    // 232 characters of subject. Stripping removes /, \, :, CR, LF and TAB, and a name that ends
    // up empty, '.' or '..' gives an empty result.
    const TCase cases[] = {
        {"all files: the search words", in(false, false, "Sub", "foo bar", "g"), "foo bar"},
        {"all files: the newsgroup", in(false, false, "Sub", "", "alt.x"), "alt.x"},
        {"all files: the first group", in(false, false, "Sub", "", ""), "first.group"},
        {"file groups: last 100 of the subject", in(false, true, longSubject, "w", "g"),
         longSubject.right(100)},
        {"cache only: path within 250", in(true, false, longSubject, "w", "g"),
         longSubject.left(246 - 14)},
        {"separators and control characters go", in(false, true, "a/b\\c\r\n\td:e", "", ""),
         "abcde"},
        {"only stripped characters: unusable", in(false, false, "S", "/\\?*", ""), ""},
        {"dot", in(false, false, "S", ".", ""), ""},
        {"dot dot", in(false, false, "S", "..", ""), ""},
        {"subject of a newsgroup row is empty", in(true, false, "", "", ""), ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BuildNzbFileName(c.In), c.Expected) << c.Name;

    // A long name of two-byte characters is cut at whole characters within 251 bytes.
    const QString umlauts(200, QChar(0xe4));
    // 200 two-byte characters are 400 UTF-8 bytes. 125 of them make 250 bytes, and a 126th would
    // reach 252, above 251.
    const QString cut = BuildNzbFileName(in(false, false, "S", umlauts, ""));
    EXPECT_EQ(cut, QString(125, QChar(0xe4)));
    // 70 four-byte characters are 280 bytes. 62 make 248 and a 63rd would reach 252, so the name
    // stops at 248 bytes with no surrogate pair split.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80").repeated(70);
    const QString cutEmoji = BuildNzbFileName(in(false, false, "S", emoji, ""));
    EXPECT_EQ(cutEmoji.toUtf8().size(), 248);
    EXPECT_TRUE(cutEmoji.isValidUtf16());

    // The subject's cuts by characters (cache only from the left, file groups from the right)
    // never keep half of a character outside the basic plane.
    const QString grin = QString::fromUtf8("\xf0\x9f\x98\x80");
    // Each such character is two UTF-16 units. Cache cases cut at 232 units: 229 x plus three
    // units would split the second pair, so one pair stays, while 230 x plus one pair ends exactly
    // at 232. In the file-group cases, the last 100 units of 3 pairs plus 99 c begin on a lone low
    // half, which is dropped. 2 c plus 50 pairs leaves exactly the 50 pairs.
    const struct {
        const char* Name;
        TNzbNameInputs In;
        QString Expected;
    } halves[] = {
        {"cache only, cut inside a pair",
         in(true, false, QString(229, 'x') + grin.repeated(5), "", ""), QString(229, 'x') + grin},
        {"cache only, cut behind a pair",
         in(true, false, QString(230, 'x') + grin.repeated(5), "", ""), QString(230, 'x') + grin},
        {"file groups, cut inside a pair",
         in(false, true, grin.repeated(3) + QString(99, 'c'), "", ""), QString(99, 'c')},
        {"file groups, cut before a pair",
         in(false, true, QString(2, 'c') + grin.repeated(50), "", ""), grin.repeated(50)},
    };
    for (const auto& c : halves) {
        const QString name = BuildNzbFileName(c.In);
        EXPECT_EQ(name, c.Expected) << c.Name;
        EXPECT_TRUE(name.isValidUtf16()) << c.Name;
    }
}
