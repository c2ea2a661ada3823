/*
 * Tests the single-instance mechanism: parsing and building the command-line text one start hands
 * to another, how TInstanceArguments queues handed files until the main window shows, and
 * TSingleInstance's check over a local socket in a per-test folder. In the socket tests, the
 * already running instance is played by a separate peer program or by a bare QLocalServer in a
 * thread. The peer gets the folder, a record file, how long to stay and its file parameters. Each
 * outcome of CheckSingleInstance is driven by how that other side answers the hand-over message.
 */
#include "platform/SingleInstance.h"
#include "core/InstanceArguments.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <future>
#include <set>
#include <thread>

namespace {

// The peer executable is looked up in the build tree, so the socket tests need it built beside
// them.
const QString PeerProgram = QStringLiteral(MV_BUILD_DIR "/tests/support/instance_peer");

// One table row holds the name gtest prints, the whole text to parse, and the parameters expected
// once the program path is dropped.
struct ParseCase {
    const char* Name;
    QString Text; // a whole command line, the program path first
    QStringList Params;
};

// Lets gtest name a failing row by its Name instead of printing the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.Name;
}

class HandedCommandLineParsing : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(HandedCommandLineParsing, GivesTheParametersAfterTheProgramPath)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(HandedParams(c.Text), c.Params);
    EXPECT_EQ(HandedParamCount(c.Text), c.Params.size());
    // Parameters are numbered from 1, so index i maps to Params[i - 1]. One past the count must
    // give an empty string: for "OneFile" index 1 is "/d/a.nzb" and index 2 is empty.
    for (int i = 1; i <= c.Params.size(); ++i)
        EXPECT_EQ(HandedParamStr(c.Text, i), c.Params[i - 1]);
    EXPECT_EQ(HandedParamStr(c.Text, int(c.Params.size()) + 1), QString());
}

// 5000 characters, far more than MaxParamLength, so the long row gets cut.
const QString LongName = QString(5000, QLatin1Char('a'));

// Quotes only stop blank-splitting inside one parameter and are then dropped, so ab"c d"e gives
// "abc de". An unclosed quote runs to the end, and a bare "" pair yields no parameter. Control
// characters split like blanks unless quoted, and a zero character ends the text. The long row
// keeps MaxParamLength characters, skips the rest of that run and still finds "b".
INSTANTIATE_TEST_SUITE_P(
    Table, HandedCommandLineParsing,
    ::testing::Values(
        ParseCase{"NoParameters", "/opt/mv/morvantigrade", {}},
        ParseCase{"OneFile", "/opt/mv/morvantigrade /d/a.nzb", {"/d/a.nzb"}},
        ParseCase{"QuotedProgramPath", "\"/opt/m v/morvantigrade\" x.mrv", {"x.mrv"}},
        ParseCase{"QuotedBlanks", "prog \"/d/my list.mrv\"", {"/d/my list.mrv"}},
        ParseCase{"QuoteInsideParameter", "prog ab\"c d\"e f", {"abc de", "f"}},
        ParseCase{"UnclosedQuoteRunsToTheEnd", "prog \"a b", {"a b"}},
        ParseCase{
            "PairOfQuotesBeforeParameterSkipped", "prog \"\" a.nzb \"\"\"\"b", {"a.nzb", "b"}},
        ParseCase{"ControlCharactersSeparate",
                  "prog\ta\r\nb\x01"
                  "c",
                  {"a", "b", "c"}},
        ParseCase{
            "ZeroEndsTheText", QStringLiteral("prog a") + QChar(0) + QStringLiteral(" b"), {"a"}},
        ParseCase{"ControlCharactersKeptInQuotes", "prog \"a\tb\"", {"a\tb"}},
        ParseCase{"NonAsciiIsPartOfTheName", "prog /d/Jörg €.nzb", {"/d/Jörg", "€.nzb"}},
        ParseCase{"LongParameterCutAndRestSkipped",
                  "prog " + LongName + " b",
                  {QString(MaxParamLength, QLatin1Char('a')), "b"}},
        ParseCase{"EmptyTrailingQuoteEndsTheList", "prog a \"", {"a"}},
        ParseCase{"EscapedQuoteAndBackslashInQuotes",
                  "prog \"a\\\"b\" \"c\\\\d\" \"e\\f\"",
                  {"a\"b", "c\\d", "e\\f"}}),
    [](const ::testing::TestParamInfo<ParseCase>& p) { return std::string(p.param.Name); });

// The program path and the empty argument are dropped. Each relative name is made absolute against
// the given folder, so "sub/../y.nzb" is cleaned to "/home/u/work dir/y.nzb". Absolute names keep
// their case, and "--option" passes through unchanged.
TEST(HandedCommandLine, BuiltFromArgumentsParsesBackWithAbsoluteFilePaths)
{
    const QStringList args{"/opt/mv/morvantigrade", "my list.mrv", "", "/abs/x.NZB",
                           "sub/../y.nzb",          "--option"};
    const QString text = BuildHandedCommandLine(args, "/home/u/work dir");
    EXPECT_EQ(HandedParams(text), (QStringList{"/home/u/work dir/my list.mrv", "/abs/x.NZB",
                                               "/home/u/work dir/y.nzb", "--option"}));
}

TEST(HandedCommandLine, EveryNameArrivesByteForByte)
{
    // Names full of quotes, backslashes, trailing backslashes and a tab must survive quoting by
    // BuildHandedCommandLine and splitting by HandedParams unchanged. The trailing "/d/next.nzb"
    // shows that one name's quoting never spills into the next.
    const QStringList names{"/d/say \"hi\".nzb",
                            "/d/\"quoted\".mrv",
                            "/d/a\"b.nzb",
                            "\"",
                            "\"\"",
                            "\"\"\"x",
                            "/d/back\\slash.nzb",
                            "/d/back\\ blank\\",
                            "/d/back\\\"quote.nzb",
                            "/d/tab\tand \"quote\"",
                            "/d/plain.nzb"};
    for (const QString& name : names) {
        const QString text =
            BuildHandedCommandLine({"/opt/mv/morvantigrade", name, "/d/next.nzb"}, "/w");
        EXPECT_EQ(HandedParams(text), (QStringList{name, "/d/next.nzb"}))
            << name.toStdString() << " as " << text.toStdString();
    }
}

// Records one handler call, "nzb" for an import or "mrv" for an open, with its path; the defaulted
// == lets a whole call list be compared at once.
struct FileCall {
    QString Kind;
    QString Path;
    bool operator==(const FileCall&) const = default;
};

class InstanceArgumentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first handler receives names to import and the second names to open; both only log
        // the call.
        Args.SetHandlers({[this](const QString& p) {
                              Calls.push_back({"nzb", p});
                          },
                          [this](const QString& p) {
                              Calls.push_back({"mrv", p});
                          }});
    }
    TInstanceArguments Args;
    std::vector<FileCall> Calls;
};

TEST_F(InstanceArgumentsTest, ImportsAndOpensByTheLastThreeCharacters)
{
    Args.SetMainWindowShown();
    // Only the last three characters decide, ignoring case: "cnzb" imports and "LIST.Mrv" opens,
    // while "notes.txt", "nz" and "zb" call no handler.
    Args.HandleInstanceArguments("prog a.nzb B.NZB cnzb list.mrv LIST.Mrv notes.txt nz zb "
                                 "\"/d/with blank.nzb\"");
    const std::vector<FileCall> expected{{"nzb", "a.nzb"},    {"nzb", "B.NZB"},
                                         {"nzb", "cnzb"},     {"mrv", "list.mrv"},
                                         {"mrv", "LIST.Mrv"}, {"nzb", "/d/with blank.nzb"}};
    EXPECT_EQ(Calls, expected);
}

TEST_F(InstanceArgumentsTest, CommandLineWithoutParametersChangesNothing)
{
    Args.SetMainWindowShown();
    // A text holding only the program path has no parameters, so no handler runs.
    Args.ReceiveHandedCommandLine("/opt/mv/morvantigrade");
    EXPECT_TRUE(Calls.empty());
}

TEST_F(InstanceArgumentsTest, HandOverBeforeTheWindowIsShownWaitsForIt)
{
    // Before SetMainWindowShown each hand-over is queued whole. Showing the window replays the
    // queue in arrival order and empties it.
    Args.ReceiveHandedCommandLine("prog first.nzb");
    Args.ReceiveHandedCommandLine("prog second.mrv");
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Args.QueuedCount(), 2);

    Args.SetMainWindowShown();
    EXPECT_EQ(Calls, (std::vector<FileCall>{{"nzb", "first.nzb"}, {"mrv", "second.mrv"}}));
    EXPECT_EQ(Args.QueuedCount(), 0);

    // Once the window is shown, a hand-over is handled at once, making three calls in all.
    Args.ReceiveHandedCommandLine("prog third.nzb");
    EXPECT_EQ(Calls.size(), 3U);
}

// Runs the event loop until the process has ended or the time is up.
bool WaitForFinished(QProcess& process, int ms)
{
    // Checking first matters, since a process that already ended emits no further finished signal
    // and the loop would sit out the whole timeout.
    if (process.state() == QProcess::NotRunning)
        return true;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Whichever of finished or the timer fires first quits the loop; the state read afterwards
    // tells which one it was.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return process.state() == QProcess::NotRunning;
}

// Bounds, in milliseconds, for the lock, connect, reply and receive waits. Tests that need a
// quicker give-up lower one field, as the ending cases do with ReplyWaitMs.
TInstanceTiming ShortTiming()
{
    TInstanceTiming t;
    t.LockWaitMs = 5000;
    t.ConnectWaitMs = 2000;
    t.ReplyWaitMs = 5000;
    t.ReceiveWaitMs = 300;
    return t;
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    // Each test has its own temporary folder, so the socket folder and the record file never clash
    // between tests. The record is where a running peer writes the command lines handed to it.
    QString Folder() const { return Dir.path() + "/run"; }
    QString Record() const { return Dir.path() + "/record.txt"; }

    // The peer's arguments are, in order: socket folder, record file, milliseconds to stay, then
    // the file parameters. Its working folder defaults to the test folder, which is what relative
    // names resolve against.
    void StartPeer(QProcess& peer, int stayMs, const QStringList& args,
                   const QString& workingFolder = QString())
    {
        peer.setProgram(PeerProgram);
        peer.setArguments(QStringList{Folder(), Record(), QString::number(stayMs)} + args);
        peer.setWorkingDirectory(workingFolder.isEmpty() ? Dir.path() : workingFolder);
        peer.start();
        ASSERT_TRUE(peer.waitForStarted(5000)) << PeerProgram.toStdString();
    }

    QTemporaryDir Dir;
};

TEST_F(SingleInstanceTest, SecondProcessHandsItsFilesOverAndEnds)
{
    TSingleInstance first(Folder(), ShortTiming());
    ASSERT_EQ(first.CheckSingleInstance("prog"), TInstanceCheck::FirstInstance);
    // Group and others may not read, write or enter the socket folder or the socket, so every
    // permission bit outside the owner's must be zero.
    const auto othersMay = QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                           QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
    EXPECT_EQ(QFileInfo(Folder()).permissions() & othersMay, 0);
    EXPECT_EQ(QFileInfo(first.ServerPath()).permissions() & othersMay, 0);
    TInstanceArguments args;
    args.SetMainWindowShown();
    std::vector<QString> imported;
    std::vector<QString> opened;
    args.SetHandlers({[&](const QString& p) { imported.push_back(p); },
                      [&](const QString& p) { opened.push_back(p); }});
    int handOvers = 0;
    // Counting calls lets the test tell an empty hand-over apart from none at all.
    first.SetHandOverHandler([&](const QString& text) {
        ++handOvers;
        args.ReceiveHandedCommandLine(text);
    });

    const QString work = Dir.path() + "/w d";
    ASSERT_TRUE(QDir().mkpath(work));
    QProcess second;
    // The peer starts in "w d", so "other.nzb" must arrive as an absolute name inside it, and the
    // list name keeps its blank.
    StartPeer(second, 0, {"other.nzb", work + "/my list.mrv"}, work);
    ASSERT_TRUE(WaitForFinished(second, 20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(imported, std::vector<QString>{work + "/other.nzb"});
    EXPECT_EQ(opened, std::vector<QString>{work + "/my list.mrv"});

    QProcess quoted; // a double quote is legal in a file name here
    // A double quote and a backslash in a name must reach the running instance unchanged through
    // the real socket.
    StartPeer(quoted, 0, {work + "/say \"hi\" \\ bye.nzb"}, work);
    ASSERT_TRUE(WaitForFinished(quoted, 20000));
    EXPECT_EQ(quoted.exitCode(), 0);
    ASSERT_EQ(imported.size(), 2U);
    EXPECT_EQ(imported[1], work + "/say \"hi\" \\ bye.nzb");
    // Removing this hand-over from the tallies lets the last checks count only the first one:
    // after the third peer, handOvers climbs back from 1 to 2, and imported plus opened stays at
    // 2.
    imported.pop_back();
    --handOvers;

    QProcess third; // no parameters: ends quietly, nothing is imported
    // Without parameters the peer still hands over, as the count shows, but nothing is imported or
    // opened.
    StartPeer(third, 0, {});
    ASSERT_TRUE(WaitForFinished(third, 20000));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_EQ(handOvers, 2);
    EXPECT_EQ(imported.size() + opened.size(), 2U);
}

TEST_F(SingleInstanceTest, HandOverBeforeTheWindowIsShownIsAnsweredAndHandledAtShow)
{
    TSingleInstance first(Folder(), ShortTiming());
    ASSERT_EQ(first.CheckSingleInstance("prog"), TInstanceCheck::FirstInstance);
    TInstanceArguments args;
    std::vector<QString> imported;
    // The open handler is left empty because only an import is expected.
    args.SetHandlers({[&](const QString& p) { imported.push_back(p); }, {}});
    first.SetHandOverHandler([&](const QString& text) { args.ReceiveHandedCommandLine(text); });

    QProcess second;
    StartPeer(second, 0, {"/d/early.nzb"});
    ASSERT_TRUE(WaitForFinished(second, 20000));
    EXPECT_EQ(second.exitCode(), 0);
    // The second process already ended with code 0, so its hand-over was answered while the file
    // still waited in the queue.
    EXPECT_TRUE(imported.empty());

    args.SetMainWindowShown();
    EXPECT_EQ(imported, std::vector<QString>{"/d/early.nzb"});
}

TEST_F(SingleInstanceTest, HandsOverToARunningProcessAndTakesOverAfterItDied)
{
    QProcess running;
    // This peer stays 20 seconds as the running instance. The probe only supplies ServerPath, and
    // the loop keeps connecting until the peer listens.
    StartPeer(running, 20000, {});
    TSingleInstance probe(Folder(), ShortTiming());
    ASSERT_TRUE(PumpUntil(
        [&] {
            QLocalSocket s;
            s.connectToServer(probe.ServerPath());
            return s.waitForConnected(100);
        },
        10000));

    TSingleInstance second(Folder(), ShortTiming());
    // The quoted text reaches the running peer unchanged and lands in the record as one line.
    // Handing over leaves the second instance without a server of its own.
    EXPECT_EQ(second.CheckSingleInstance("prog \"/d/a b.nzb\""), TInstanceCheck::HandedOver);
    EXPECT_FALSE(second.IsListening());
    EXPECT_EQ(testfiles::ReadBytes(Record()), QByteArray("prog \"/d/a b.nzb\"\n"));

    // Killed without a chance to clean up: its socket file stays behind.
    running.kill();
    ASSERT_TRUE(WaitForFinished(running, 10000));
    // The stale socket file is still present, yet the next check must become the first instance
    // and listen. A file that no connection answers therefore must not block a new start.
    ASSERT_TRUE(QFileInfo::exists(second.ServerPath()));
    TSingleInstance next(Folder(), ShortTiming());
    EXPECT_EQ(next.CheckSingleInstance("prog"), TInstanceCheck::FirstInstance);
    EXPECT_TRUE(next.IsListening());
}

TEST_F(SingleInstanceTest, SimultaneousStartsGiveOneRunningInstance)
{
    QProcess a;
    QProcess b;
    StartPeer(a, 3000, {"/d/a.nzb"});
    StartPeer(b, 3000, {"/d/b.nzb"});
    ASSERT_TRUE(WaitForFinished(a, 30000));
    ASSERT_TRUE(WaitForFinished(b, 30000));
    // Started together, one peer ends with 0 and the other with 3. The one ending with 0 handed
    // its file over, so the record written by the other must end with that name.
    const std::set<int> codes{a.exitCode(), b.exitCode()};
    ASSERT_EQ(codes, (std::set<int>{0, 3}));
    const QByteArray handed = a.exitCode() == 0 ? "/d/a.nzb" : "/d/b.nzb";
    EXPECT_TRUE(testfiles::ReadBytes(Record()).endsWith(" " + handed + "\n"))
        << testfiles::ReadBytes(Record()).toStdString();
}

// How the running instance ends the hand-over decides whether the second start ends.
enum class TPeerEnding { Reply, OtherReply, HangUp, Silent };

// Name prints the row, Ending picks how the fake server ends the exchange, and Expected is the
// check result it must cause.
struct TEndingCase {
    const char* Name;
    TPeerEnding Ending;
    TInstanceCheck Expected;
};

void PrintTo(const TEndingCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SingleInstanceEndingTest : public SingleInstanceTest,
                                 public ::testing::WithParamInterface<TEndingCase>
{
};

TEST_P(SingleInstanceEndingTest, OnlyARefusalLeavesTheSecondStartOnItsOwn)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    TInstanceTiming timing = ShortTiming();
    // The reply wait is cut to 300 ms so the silent row ends quickly. The 4000 ms bound below
    // shows that this wait, not the thread's 5000 ms ones, decides the outcome.
    timing.ReplyWaitMs = 300;
    TSingleInstance second(Folder(), timing);
    const QString path = second.ServerPath();
    const TPeerEnding ending = GetParam().Ending;
    // The promise holds the check back until the thread's server listens; a false value fails the
    // test before any connect.
    std::promise<bool> listening;
    std::thread other([&] {
        QLocalServer server;
        const bool ok = server.listen(path);
        listening.set_value(ok);
        if (!ok || !server.waitForNewConnection(5000))
            return;
        QLocalSocket* peer = server.nextPendingConnection();
        QByteArray received;
        // Reads until the message ends with a zero byte, for at most 100 rounds of 50 ms, so a
        // message split over several reads is still taken whole.
        for (int i = 0; i < 100 && !received.endsWith('\0'); ++i) {
            peer->waitForReadyRead(50);
            received += peer->readAll();
        }
        // Each row ends the exchange differently: one of two fixed four-byte replies, a hang-up
        // with no reply, or silence until the other side leaves.
        switch (ending) {
        case TPeerEnding::Reply:
            peer->write(QByteArray::fromHex("4D564F4B"));
            break;
        case TPeerEnding::OtherReply:
            peer->write(QByteArray::fromHex("00000001"));
            break;
        case TPeerEnding::HangUp:
            peer->disconnectFromServer();
            return;
        case TPeerEnding::Silent:
            break;
        }
        peer->waitForBytesWritten(5000);
        peer->waitForDisconnected(5000); // the second start goes first
    });
    ASSERT_TRUE(listening.get_future().get());
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(second.CheckSingleInstance("prog a.nzb"), GetParam().Expected);
    EXPECT_LT(took.elapsed(), 4000) << "the reply wait bounds the check";
    EXPECT_FALSE(second.IsListening()) << "the running instance keeps its socket";
    // EndsThisStart must be true for exactly the rows where the start should end: the expected
    // reply and silence, but not another reply or a hang-up.
    EXPECT_EQ(EndsThisStart(GetParam().Expected),
              GetParam().Ending == TPeerEnding::Reply || GetParam().Ending == TPeerEnding::Silent);
    // The thread uses locals by reference, so it must finish before they go out of scope.
    other.join();
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SingleInstanceEndingTest,
    ::testing::Values(
        TEndingCase{"Reply", TPeerEnding::Reply, TInstanceCheck::HandedOver},
        TEndingCase{"OtherReply", TPeerEnding::OtherReply, TInstanceCheck::FurtherInstance},
        TEndingCase{"HangUp", TPeerEnding::HangUp, TInstanceCheck::FurtherInstance},
        TEndingCase{"NoReplyInTime", TPeerEnding::Silent, TInstanceCheck::NoReplyInTime}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(SingleInstanceTest, BusyInstanceEndsTheSecondProcessQuietlyAfterTheReplyWait)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    TSingleInstance probe(Folder(), ShortTiming());
    // A server that accepts connections and never answers plays a busy running instance.
    QLocalServer silent; // accepts, never answers
    ASSERT_TRUE(silent.listen(probe.ServerPath()));
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The peer takes its reply wait from this variable, so it gives up after 500 ms.
    env.insert("MV_PEER_REPLY_WAIT_MS", "500");
    second.setProcessEnvironment(env);
    StartPeer(second, 0, {"/d/a.nzb"});
    ASSERT_TRUE(WaitForFinished(second, 20000));
    EXPECT_EQ(second.exitCode(), 0) << "ended quietly, not started as an instance of its own";
    // No record file appears, because the peer never became a running instance that writes one.
    EXPECT_FALSE(QFileInfo::exists(Record()));
}

TEST_F(SingleInstanceTest, AnotherReplyLeavesTheSecondStartOnItsOwn)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    TSingleInstance second(Folder(), ShortTiming());
    const QString path = second.ServerPath();
    std::promise<bool> listening;
    std::thread other([&] {
        QLocalServer server;
        const bool ok = server.listen(path);
        listening.set_value(ok);
        if (!ok || !server.waitForNewConnection(5000))
            return;
        QLocalSocket* peer = server.nextPendingConnection();
        // Unlike the table row, this server answers as soon as any data arrives, without waiting
        // for the closing zero byte.
        peer->waitForReadyRead(5000);
        peer->write(QByteArray::fromHex("00000001"));
        peer->waitForBytesWritten(5000);
        peer->waitForDisconnected(5000);
    });
    ASSERT_TRUE(listening.get_future().get());
    EXPECT_EQ(second.CheckSingleInstance("prog a.nzb"), TInstanceCheck::FurtherInstance);
    EXPECT_FALSE(second.IsListening());
    other.join();
}

TEST_F(SingleInstanceTest, MessagesThatAreNoHandOverGetNoReply)
{
    TSingleInstance first(Folder(), ShortTiming());
    ASSERT_EQ(first.CheckSingleInstance("prog"), TInstanceCheck::FirstInstance);
    int handOvers = 0;
    first.SetHandOverHandler([&](const QString&) { ++handOvers; });

    // The fake header is eight big-endian bytes: a marker one above HandOverMarker, then the
    // length 3, which matches the three bytes "ab\0" that follow.
    QByteArray wrongMarker(8, '\0');
    qToBigEndian<quint32>(HandOverMarker + 1, wrongMarker.data());
    qToBigEndian<quint32>(3, wrongMarker.data() + 4);
    // The second message is only three bytes, too short even for the header.
    const QByteArray cases[] = {wrongMarker + QByteArray("ab\0", 3), QByteArray("MVH")};
    for (const QByteArray& message : cases) {
        QLocalSocket s;
        s.connectToServer(first.ServerPath());
        ASSERT_TRUE(s.waitForConnected(1000));
        s.write(message);
        // The server must close each such connection by itself and write nothing back.
        EXPECT_TRUE(PumpUntil([&] { return s.state() == QLocalSocket::UnconnectedState; }, 5000));
        EXPECT_EQ(s.readAll(), QByteArray());
    }
    EXPECT_EQ(handOvers, 0);
}

} // namespace
