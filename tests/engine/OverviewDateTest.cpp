// The date field of an overview line: day, month name, two- or four-digit year, a clock time
// of one- or two-digit fields and a zone of "+hhmm"/"-hhmm", turned into local time.
#include "engine/NntpClient.h"

#include <QTimeZone>
#include <gtest/gtest.h>

TEST(OverviewDate, ClockTimesAndZones)
{
    struct TCase {
        const char* Text;
        int Hour, Minute, Second; // UTC; -1 for no date
        int Day;
    };
    const TCase cases[] = {
        {"Tue, 15 Dec 2026 10:00:00 +0100", 9, 0, 0, 15},
        {"15 Dec 2026 1:2:3 +0000", 1, 2, 3, 15},
        {"Tue, 15 Dec 26 23:59 -0130", 1, 29, 0, 16},
        {"15 dec 2026 10:00:00 GMT", 10, 0, 0, 15},
        {"15 Dec 2026 24:00:00 +0000", -1, 0, 0, 0},
        {"15 Dec 2026 10:0a:00 +0000", -1, 0, 0, 0},
        {"15 Dec 2026 10::00 +0000", -1, 0, 0, 0},
        {"15 Dec 2026 10 +0000", -1, 0, 0, 0},
        {"15 Dec 2026 100:00:00 +0000", -1, 0, 0, 0},
        {"15 Dec 2026 10:00:00:00 +0000", -1, 0, 0, 0},
        {"15 Xyz 2026 10:00:00 +0000", -1, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TOverviewLine o = TNntpClient::ParseOverviewLine(
            QStringLiteral("1\tSubject\tFrom\t") + QString::fromLatin1(c.Text) +
            QStringLiteral("\t<a@b>\t\t10\t1"));
        if (c.Hour < 0) {
            EXPECT_FALSE(o.Date.isValid());
            continue;
        }
        ASSERT_TRUE(o.Date.isValid());
        EXPECT_EQ(o.Date.timeSpec(), Qt::LocalTime);
        const QDateTime utc = o.Date.toUTC();
        EXPECT_EQ(utc.time(), QTime(c.Hour, c.Minute, c.Second));
        EXPECT_EQ(utc.date(), QDate(2026, 12, c.Day));
        EXPECT_EQ(o.MessageId, QStringLiteral("<a@b>"));
    }
}
