#include "core/LogService.h"
#include "core/DateTimeFormat.h"
#include "core/MainThread.h"
#include "core/Settings.h"
#include "tests/support/EventLoopProbe.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Memo lines that were there before the test wrote.
void Fill(TRecordingLogSurface& surface, int channel, int lines)
{
    surface.Memos[channel].clear();
    for (int i = 0; i < lines; ++i)
        surface.Memos[channel].append(QStringLiteral("alt %1").arg(i));
}

class LogService : public ::testing::Test
{
    TSettingsGuard KeptSettings;

protected:
    TRecordingLogSurface surface;
    QTemporaryDir dir;

    void SetUp() override
    {
        Settings = TSettings();
        // A panel text nobody writes: the tests see whether the status line was set.
        surface.Status = QStringLiteral("unberührt");
        SetLogSurface(&surface);
        LogDir = dir.path();
        LastStatusText = QStringLiteral("vorher");
    }
    void TearDown() override
    {
        SetLogSurface(nullptr);
        LogDir.clear();
    }
    QString LogFile(int channel) const { return dir.filePath(LogFileName(channel)); }
    QByteArray FileBytes(int channel) const { return testfiles::ReadBytes(LogFile(channel)); }
};

const QRegularExpression StampedLine(QStringLiteral(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d (.*)$)"));

QString TextOf(const QString& line)
{
    const auto m = StampedLine.match(line);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<kein Zeitstempel: %1>").arg(line);
}

} // namespace

TEST_F(LogService, EmptyStatusClearsThePanelAndLogsNothing)
{
    Settings.DebugModus = "1";
    ShowStatus(QString());
    EXPECT_EQ(surface.Status, "");
    EXPECT_EQ(LastStatusText, "");
    EXPECT_TRUE(surface.Memos.value(MainLogChannel).isEmpty());
    EXPECT_FALSE(QFile::exists(LogFile(MainLogChannel)));
    EXPECT_EQ(surface.Pumps, 0);

    DisplayErrorStatus(QString());
    EXPECT_TRUE(surface.Memos.value(ErrorLogChannel).isEmpty());
}

TEST_F(LogService, StatusTextsGoToPanelLogAndFileByDebugMode)
{
    ShowStatus("Verbinde...");
    EXPECT_EQ(surface.Status, "Verbinde...");
    EXPECT_EQ(LastStatusText, "Verbinde...");
    ASSERT_EQ(surface.Memos.value(MainLogChannel).size(), 1);
    EXPECT_EQ(TextOf(surface.Memos[MainLogChannel][0]), "Verbinde...");
    EXPECT_FALSE(QFile::exists(LogFile(MainLogChannel)));
    EXPECT_EQ(surface.Pumps, 0);

    // The error memo shows nothing while the debug mode is off.
    DisplayErrorStatus("Fehler");
    EXPECT_EQ(surface.Status, "Fehler");
    EXPECT_TRUE(surface.Memos.value(ErrorLogChannel).isEmpty());
    EXPECT_FALSE(QFile::exists(LogFile(ErrorLogChannel)));

    Settings.DebugModus = "1";
    ShowStatus("eins");
    ShowStatus("zwei");
    DisplayErrorStatus("kaputt");
    const QList<QByteArray> lines = FileBytes(MainLogChannel).split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest after the last CR LF
    EXPECT_TRUE(lines[0].endsWith(" eins\r"));
    EXPECT_TRUE(lines[1].endsWith(" zwei\r"));
    EXPECT_TRUE(FileBytes(ErrorLogChannel).endsWith(" kaputt\r\n"));
    EXPECT_EQ(surface.Memos.value(ErrorLogChannel).size(), 1);
}

TEST_F(LogService, MemosAreEmptiedWhenTheyPassTheirCap)
{
    struct Case {
        const char* debug;
        int channel;
        int before;
        int after; // lines in the memo after one more line
    };
    const Case cases[] = {
        {"0", MainLogChannel, 500, 501},
        {"0", MainLogChannel, 501, 1},
        {"1", MainLogChannel, 1000, 1001},
        {"1", MainLogChannel, 1001, 1},
        {"1", ErrorLogChannel, 1000, 1001},
        {"1", ErrorLogChannel, 1001, 1},
        {"0", 7, 1000, 1001},
        {"0", 7, 1001, 1},
        {"1", 20, 500, 501},
        {"1", 20, 501, 1},
    };
    Settings.Logs = "0";
    for (const Case& c : cases) {
        Settings.DebugModus = c.debug;
        Fill(surface, c.channel, c.before);
        if (c.channel == MainLogChannel)
            AppendMainLog("neu");
        else if (c.channel == ErrorLogChannel)
            AppendErrorLog("neu");
        else
            AppendLineLog(c.channel, "neu");
        EXPECT_EQ(surface.MemoLineCount(c.channel), c.after)
            << "Kanal " << c.channel << " DebugModus " << c.debug << " vorher " << c.before;
        EXPECT_EQ(surface.Memos[c.channel].last(), "neu");
    }
}

TEST_F(LogService, LineMemosFollowTheLogsSettingButTheFileDoesNot)
{
    Settings.DebugModus = "1";
    Settings.Logs = "1";
    Fill(surface, 3, 501);
    AppendLineLog(3, "zeile");
    // Off: the memo receives nothing, but its cap still applies and the file is written.
    EXPECT_EQ(surface.MemoLineCount(3), 0);
    EXPECT_EQ(FileBytes(3), "zeile\r\n");
    Settings.Logs = "0";
    AppendLineLog(3, "zwei");
    EXPECT_EQ(surface.Memos[3], QStringList({"zwei"}));
    AppendLineLog(0, "kein Kanal");
    AppendLineLog(21, "kein Kanal");
    EXPECT_FALSE(QFile::exists(dir.filePath("LeitungsLog0.log")));
    EXPECT_EQ(surface.MemoLineCount(21), 0);
}

TEST_F(LogService, RouterSendsChannelMessagesToTheirLogs)
{
    Settings.DebugModus = "1";
    Settings.Logs = "0";
    struct Case {
        const char* message;
        int channel; // 0: dropped
        const char* text;
    };
    const Case cases[] = {
        {"07HEAD <a@b> 221", 7, "HEAD <a@b> 221"},
        {"20letzte", 20, "letzte"},
        {"00Fehler im Thread", ErrorLogChannel, "Fehler im Thread"},
        {"21Hauptlog?", 0, ""},
        {"00", 0, ""},
        {"7x", 0, ""},
        {" 7x", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        surface.Memos.clear();
        RouteChannelMessage(QString::fromUtf8(c.message));
        int lines = 0;
        for (const QStringList& memo : std::as_const(surface.Memos))
            lines += int(memo.size());
        if (c.channel == 0) {
            EXPECT_EQ(lines, 0) << c.message;
            continue;
        }
        ASSERT_EQ(surface.MemoLineCount(c.channel), 1) << c.message;
        EXPECT_EQ(TextOf(surface.Memos[c.channel][0]), c.text);
    }
    EXPECT_TRUE(FileBytes(7).endsWith(" HEAD <a@b> 221\r\n"));
}

TEST_F(LogService, WorkerPrefixesReachTheLogTheyName)
{
    Settings.DebugModus = "1";
    Settings.Logs = "0";
    const std::pair<int, int> cases[] = {{0, ErrorLogChannel}, {7, 7}, {20, 20}};
    for (const auto& [prefixed, channel] : cases) {
        surface.Memos.clear();
        RouteChannelMessage(LogChannelPrefix(prefixed) + QStringLiteral("Nachricht"));
        ASSERT_EQ(surface.MemoLineCount(channel), 1) << prefixed;
        EXPECT_EQ(TextOf(surface.Memos[channel][0]), "Nachricht");
    }
    EXPECT_EQ(LogChannelPrefix(0), "00");
    EXPECT_EQ(LogChannelPrefix(9), "09");
}

// Workers queue their lines and go on; the main thread, which is not looking while they run,
// writes them in the order they were queued, each line's own and across the lines, before the
// next line of its own. A queued line that itself writes a log (and so runs the queue) keeps
// the order too.
TEST_F(LogService, WorkerLinesAreQueuedInOrderAndWrittenBeforeTheMainThreadsNextLine)
{
    Settings.DebugModus = "1";
    Settings.Logs = "0";
    constexpr int perWorker = 400;
    std::mutex queueing;
    int ticket = 0;           // guarded by queueing: the order in which the lines were queued
    std::vector<int> written; // main thread: the order in which they were written
    std::vector<std::thread> workers;
    for (int line : {3, 4}) {
        workers.emplace_back([&, line] {
            for (int i = 0; i < perWorker; ++i) {
                std::lock_guard<std::mutex> guard(queueing);
                QueueToMainThread([&written, line, i, t = ++ticket] {
                    written.push_back(t);
                    RouteChannelMessage(LogChannelPrefix(line) +
                                        QStringLiteral("Zeile %1 Nr. %2").arg(line).arg(i));
                    if (i == 10)
                        ShowStatus(QStringLiteral("Status mitten in der Warteschlange"));
                });
            }
        });
    }
    // Joined without the main thread running its event loop: a worker that waited for it
    // would never end.
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(surface.MemoLineCount(3), 0);

    WriteMainLog(QStringLiteral("Lauf beendet"));

    ASSERT_EQ(int(written.size()), 2 * perWorker);
    for (int i = 0; i < 2 * perWorker; ++i)
        ASSERT_EQ(written[size_t(i)], i + 1);
    for (int line : {3, 4}) {
        ASSERT_EQ(surface.MemoLineCount(line), perWorker) << line;
        const QStringList file =
            QString::fromUtf8(FileBytes(line)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(file.size(), perWorker) << line;
        for (int i = 0; i < perWorker; ++i) {
            EXPECT_EQ(TextOf(surface.Memos[line][i]),
                      QStringLiteral("Zeile %1 Nr. %2").arg(line).arg(i));
            EXPECT_EQ(TextOf(file[i]), TextOf(surface.Memos[line][i]));
        }
    }
    const QStringList main = surface.Texts(MainLogChannel);
    ASSERT_FALSE(main.isEmpty());
    EXPECT_EQ(main.last(), "Lauf beendet");
    EXPECT_EQ(main.count(QStringLiteral("Status mitten in der Warteschlange")), 2);
}

// An item's workers queue thousands of lines, each of which once asked for a turn of the event
// loop. Run together by the main thread's next line of its own, they are written whole and in
// order, and the event loop does not turn for them: the turns would otherwise stand between an
// item's last article and its decode.
TEST_F(LogService, QueuedLinesRunTogetherWithoutATurnOfTheEventLoop)
{
    Settings.Logs = "0";
    constexpr int lines = 300;
    std::thread worker([] {
        for (int i = 0; i < lines; ++i)
            QueueToMainThread([i] {
                RouteChannelMessage(LogChannelPrefix(5) + QStringLiteral("Zeile %1").arg(i));
                PumpEventsOnce();
            });
    });
    worker.join();
    surface.Pumps = 0;
    bool turned = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&turned] { turned = true; }, Qt::QueuedConnection);
    ShowStatus(QStringLiteral("Beginne mit Decodieren der Datei x..."));
    EXPECT_FALSE(MainThreadQueueDraining());
    ASSERT_EQ(surface.MemoLineCount(5), lines);
    for (int i = 0; i < lines; ++i)
        ASSERT_EQ(TextOf(surface.Memos[5][i]), QStringLiteral("Zeile %1").arg(i));
    EXPECT_EQ(surface.Texts(MainLogChannel).last(), "Beginne mit Decodieren der Datei x...");
    EXPECT_EQ(surface.Pumps, 0);
    EXPECT_FALSE(turned);
    // The drain also runs from the event loop: the workers' wake finds nothing left to write.
    QCoreApplication::processEvents();
    EXPECT_TRUE(turned);
    EXPECT_EQ(surface.MemoLineCount(5), lines);
}

// No status or log call lets the event loop run, with a text or without, in either debug mode:
// work posted before the call (a timer, a click, a worker's hand-over) runs after it, from the
// event loop, and never in the middle of the routine that wrote the line.
TEST_F(LogService, NoStatusOrLogCallLetsTheEventLoopRun)
{
    const QString target = dir.filePath("gespeichert.log");
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"ShowStatus", [] { ShowStatus("Text"); }},
        {"ShowStatus leer", [] { ShowStatus(QString()); }},
        {"ShowStatusAndClear", [] { ShowStatusAndClear("Text"); }},
        {"DisplayErrorStatus", [] { DisplayErrorStatus("Fehler"); }},
        {"DisplayErrorStatus leer", [] { DisplayErrorStatus(QString()); }},
        {"WriteMainLog", [] { WriteMainLog("Text"); }},
        {"WriteMainLog leer", [] { WriteMainLog(QString()); }},
        {"WriteErrorLog", [] { WriteErrorLog("Fehler"); }},
        {"WriteErrorLog leer", [] { WriteErrorLog(QString()); }},
        {"AppendMainLog", [] { AppendMainLog("Zeile"); }},
        {"AppendErrorLog", [] { AppendErrorLog("Zeile"); }},
        {"AppendLineLog", [] { AppendLineLog(3, "Zeile"); }},
        {"RouteChannelMessage", [] { RouteChannelMessage("07Zeile"); }},
        {"SaveLogToFile", [&target] { SaveLogToFile(target, MainLogChannel); }},
    };
    for (const char* debug : {"0", "1"}) {
        Settings.DebugModus = debug;
        Settings.Logs = "0";
        for (const auto& [name, call] : calls) {
            surface.Pumps = 0;
            EXPECT_FALSE(TurnsTheEventLoop(call)) << name << " debug " << debug;
            EXPECT_EQ(surface.Pumps, 0) << name << " debug " << debug;
        }
    }
    // The lines are there when the calls return, with nothing else run in between.
    EXPECT_TRUE(surface.Logged("Text"));
    EXPECT_EQ(surface.Status, "");
}

TEST_F(LogService, AFailedLogFileNeverEmptiesALogOrBreaksTheCall)
{
    Settings.DebugModus = "1";
    testfiles::WriteBytes(LogFile(MainLogChannel), "alte Zeile\r\n");
    AppendMainLog("neue Zeile");
    EXPECT_EQ(FileBytes(MainLogChannel), "alte Zeile\r\nneue Zeile\r\n");

    // A log folder that is missing, or a file in its place: the memo line stays.
    for (const QString& bad : {dir.filePath("fehlt/noch/mehr"), LogFile(MainLogChannel)}) {
        LogDir = bad;
        surface.Memos.clear();
        EXPECT_NO_THROW(ShowStatus("trotzdem"));
        EXPECT_NO_THROW(AppendLineLog(1, "leitung"));
        EXPECT_EQ(surface.MemoLineCount(MainLogChannel), 1);
    }
    // A read-only log file keeps its content.
    LogDir = dir.path();
    ASSERT_TRUE(QFile::setPermissions(LogFile(MainLogChannel), QFile::ReadOwner));
    if (::geteuid() != 0) { // root writes anyway
        AppendMainLog("geht nicht");
        EXPECT_EQ(FileBytes(MainLogChannel), "alte Zeile\r\nneue Zeile\r\n");
    }
}

TEST_F(LogService, SaveLogToFileAppendsFromMemoOrFile)
{
    const QString target = dir.filePath("gesichert.txt");
    testfiles::WriteBytes(target, "schon da\r\n");
    surface.Memos[MainLogChannel] = QStringList({"m1", "m2"});
    ASSERT_TRUE(SaveLogToFile(target, MainLogChannel));
    EXPECT_EQ(testfiles::ReadBytes(target), "schon da\r\nm1\r\nm2\r\n");

    Settings.DebugModus = "1";
    testfiles::WriteBytes(LogFile(5), "f1\r\nf2\nf3");
    ASSERT_TRUE(SaveLogToFile(target, 5));
    ASSERT_TRUE(SaveLogToFile(target, 6)); // no such log file: adds nothing
    EXPECT_EQ(testfiles::ReadBytes(target), "schon da\r\nm1\r\nm2\r\nf1\r\nf2\r\nf3\r\n");

    EXPECT_FALSE(SaveLogToFile(dir.filePath("fehlt/ziel.txt"), 5));
}

TEST_F(LogService, DeleteLogFilesRemovesTheTwentyTwoLogsOnly)
{
    for (int channel = 1; channel <= 22; ++channel)
        testfiles::WriteBytes(LogFile(channel), "x");
    testfiles::WriteBytes(dir.filePath("anderes.log"), "bleibt");
    DeleteLogFiles();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"anderes.log"}));
    EXPECT_EQ(LogFileName(7), "LeitungsLog7.log");
    EXPECT_EQ(LogFileName(MainLogChannel), "HauptLog.log");
    EXPECT_EQ(LogFileName(ErrorLogChannel), "FehlerLog.log");
}

TEST(LogStamp, IsShortDateWithFourDigitYearAndLongTimeWithoutZone)
{
    const QString line = StampLine("Text mit Leerzeichen");
    EXPECT_TRUE(StampedLine.match(line).hasMatch()) << line.toStdString();
    EXPECT_EQ(TextOf(line), "Text mit Leerzeichen");
}

// Stamps are made once per second and locale: a later second, another day and another locale
// each get their own.
TEST(LogStamp, FollowsTheSecondTheDayAndTheLocale)
{
    const QLocale kept;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime t(QDate(2024, 3, 9), QTime(14, 5, 7, 100));
    struct Case {
        QDateTime When;
        const char* Stamp;
    };
    const Case cases[] = {
        {t, "09.03.2024 14:05:07"},
        {t.addMSecs(800), "09.03.2024 14:05:07"},
        {t.addMSecs(900), "09.03.2024 14:05:08"},
        {t.addDays(1), "10.03.2024 14:05:07"},
        {t, "09.03.2024 14:05:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatLogStamp(c.When), QString::fromLatin1(c.Stamp))
            << c.When.toString(Qt::ISODateWithMs).toStdString();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_NE(FormatLogStamp(t), QStringLiteral("09.03.2024 14:05:07"));
    EXPECT_EQ(FormatLogStamp(t),
              FormatShortDate(t.date()) + QLatin1Char(' ') + FormatLongTime(t.time()));
    QLocale::setDefault(kept);
}
