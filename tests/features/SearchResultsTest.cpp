/*
 * Checks the search-result helpers without any UI. It covers decoding file-group bytes into text,
 * joining consecutive hits with equal subjects, date, age and size texts, and sorting by column.
 * The German fixture sets the default QLocale in SetUp and restores, in TearDown, the locale that
 * Previous captured when the fixture was built. That fixes number formats to comma decimals and
 * dot thousands for its tests.
 */
#include "features/SearchResults.h"

#include "core/DateTimeFormat.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class SearchResultsGerman : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(Previous); }
    QLocale Previous;
};

// Builds a row with just the five fields that the sort cases read.
TSuchenZeile Row(QString subject, QString size, QString cid, QString date = {}, QString groups = {})
{
    TSuchenZeile r;
    r.Subject = subject;
    r.Size = size;
    r.Cid = cid;
    r.Date = date;
    r.Groups = groups;
    return r;
}

// Reduces rows to their Cids so a whole ordering can be compared at once.
QStringList Cids(const TMyArrayOne& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r.Cid;
    return out;
}

} // namespace

TEST(SearchResults, FileGroupTexts)
{
    const struct {
        QByteArray Data;
        const char* Text;
    } cases[] = {
        {QByteArray("\x03rar\x00\x01\x00\x02par2", 12), "3 rar;1 andere;2 par2"},
        {QByteArray(), ""},
        {QByteArray("\x02rar\x00", 5), "2 rar"},
        {QByteArray("\xff\xe4", 2), "255 \xc3\xa4"},
        {QByteArray("\x00", 1), "0 andere"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeFileGroups(c.Data), QString::fromUtf8(c.Text)) << c.Text;
}

TEST(SearchResults, ConsecutiveEqualSubjectsJoinTheirGroups)
{
    auto hit = [](QString subject, QString group, QString cid, QString parts = {}) {
        THitRow h;
        h.Row.Subject = subject;
        h.Row.Cid = cid;
        h.Row.Size = cid + QStringLiteral("00");
        h.GroupName = group;
        h.PartsText = parts;
        h.TotalParts = QStringLiteral("9");
        return h;
    };
    const std::vector<THitRow> hits = {hit("S", "g1", "1", "3"), hit("S", "g2", "2"),
                                       hit("S", "g3", "3"),      hit("T", "g1", "4"),
                                       hit("S", "g4", "5"),      hit("s", "g5", "6")};
    TMyArrayOne rows;
    int pumps = 0;
    // The callback counts how often the appender calls back while it works.
    AppendHitRows(rows, hits, [&] { ++pumps; });
    // Only consecutive hits with case-sensitively equal subjects join. The first three "S" hits
    // become one row, while the later "S" and the "s" stay separate, giving four rows.
    ASSERT_EQ(rows.size(), 4u);
    // The joined row lists the later hits' groups first and the first hit's own group last.
    EXPECT_EQ(rows[0].Groups, "g2;g3;g1");
    EXPECT_EQ(rows[0].Cid, "1");
    EXPECT_EQ(rows[0].Size, "100");
    // The first hit supplies Cid, Size and Parts, with Parts written as PartsText " / "
    // TotalParts. A hit with empty PartsText gets empty Parts.
    EXPECT_EQ(rows[0].Parts, "3 / 9");
    EXPECT_EQ(rows[1].Groups, "g1");
    EXPECT_EQ(rows[1].Parts, "");
    EXPECT_EQ(rows[2].Groups, "g4");
    EXPECT_EQ(rows[3].Groups, "g5");
    // Six calls for six hits shows the callback runs once per hit, not once per row.
    EXPECT_EQ(pumps, 6);
}

TEST_F(SearchResultsGerman, DatesAndSizeTexts)
{
    TSuchenZeile row;
    const QDate today = QDate::currentDate();
    // This is the Unix time of the last second (86399) of the day three days ago, so the date and
    // the age of 3 hold right up to that day's end.
    const qint64 day =
        (today.addDays(-3).toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400 + 86399;
    SetHitDate(row, QByteArray::number(day), today);
    EXPECT_EQ(row.Date, FormatShortDate(today.addDays(-3)));
    EXPECT_EQ(row.Age, "3");
    // Empty, non-numeric and partly numeric times clear both Date and Age.
    for (const char* bad : {"", "abc", "12x"}) {
        SetHitDate(row, bad, today);
        EXPECT_EQ(row.Date, "") << bad;
        EXPECT_EQ(row.Age, "") << bad;
    }
    // 1572864 bytes is 1.5 × 1048576, giving "1,50 MB" right-aligned with leading spaces to 11
    // characters.
    EXPECT_EQ(SearchResultSizeText("1572864"), "    1,50 MB");
    EXPECT_EQ(SearchResultSizeText("0"), "    0,00 MB");
    EXPECT_EQ(SearchResultSizeText(""), "");
    EXPECT_EQ(SearchResultSizeText("12abc"), "");
    // The largest qint64 divided by 1048576 is just under 8796093022208 and rounds up at two
    // decimals. A text longer than 11 characters gets no padding.
    EXPECT_EQ(SearchResultSizeText("9223372036854775807"), "8.796.093.022.208,00 MB");
    EXPECT_EQ(SearchResultSizeText("10737418240"), "10.240,00 MB");
}

TEST_F(SearchResultsGerman, SortByColumnKeepsUnreadableRowsLowestAndIsStable)
{
    const TMyArrayOne base = {
        Row("b", "300", "1", "03.01.2026", "g.b"), Row("a", "x", "2", "", "g.a"),
        Row("c", "100", "3", "01.01.2026", "g.c"), Row("a", "100", "4", "02.01.2026", "g.a")};
    struct TCase {
        int Column;
        bool Ascending;
        QStringList Order;
    };
    // Ascending keeps tied rows in input order, and descending is exactly the reverse. For size
    // (4), cid 2's unreadable "x" is lowest, then the tied 100s (3 before 4), then 300, and
    // descending gives 1,4,3,2. Date (0) puts the empty date first. Columns 3 and 5 are empty in
    // every row, so the order is kept.
    const TCase cases[] = {
        {4, true, {"2", "3", "4", "1"}}, {4, false, {"1", "4", "3", "2"}},
        {6, true, {"2", "4", "1", "3"}}, {6, false, {"3", "1", "4", "2"}},
        {0, true, {"2", "3", "4", "1"}}, {2, true, {"2", "4", "1", "3"}},
        {3, true, {"1", "2", "3", "4"}}, {5, false, {"1", "2", "3", "4"}},
        {1, true, {"1", "2", "3", "4"}}, // no ages at all: every key unreadable, order kept
    };
    for (const TCase& c : cases) {
        TMyArrayOne rows = base;
        SortSearchResults(rows, c.Ascending, c.Column);
        EXPECT_EQ(Cids(rows), c.Order) << c.Column << (c.Ascending ? " asc" : " desc");
    }
    // Newsgroup-list rows hold only a name: sorting them by size changes nothing and throws not.
    TMyArrayOne groups = {Row("", "", "", "", "z"), Row("", "", "", "", "a")};
    // These rows have empty sizes, so every size key is unreadable and the order stays as it was.
    EXPECT_NO_THROW(SortSearchResults(groups, true, 4));
    EXPECT_EQ(groups[0].Groups, "z");
}
