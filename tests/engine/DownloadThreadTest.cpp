// The article worker against the test server: every outcome it can reach, its log lines, the
// cache file, and what a worker of an earlier run may not touch. The reply classification.
#include "engine/DownloadThread.h"
#include "engine/DownloadCache.h"
#include "engine/ReplyClass.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/UnprivilegedWorkers.h"

#include "core/Helpers.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/fsuid.h>
#include <thread>

namespace {

// Each test gets its own temporary cache folder and a fresh run.
class DownloadThreadTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(Cache.isValid());
        // Tests that point CacheFolder elsewhere call StartRun again after changing it.
        CacheFolder = Cache.path();
        StartRun(119);
    }

    // Hands the segment to the line as the dispatcher does and waits for the worker to end.
    void Work(const QString& msgId, int line = 1, int mode = DownloadModeDownload, bool wait = true)
    {
        // The segment list is built only on the first call. Repeated attempts in one test
        // therefore reuse entry 0, the one that Entry reads.
        if (Item.SegmentCount() == 0) {
            Item.AddSegment(msgId);
            Item.BuildSegmentWork();
        }
        Item.ReplaceSegmentWork(msgId, WorkActive);
        // Marks the line busy and counts a thread on it, as the dispatcher would. The tests then
        // expect the worker to undo both when it ends.
        Run->LineBusyFlags[line] = true;
        ++Run->LineThreadCounts[line];
        TDownloadThread::Create(Run, msgId, QStringLiteral("alt.test"), {}, {},
                                StripInvalidFileChars(msgId), line, mode, &Item);
        // Passing wait as false lets a test act on the run while the worker is still transferring.
        if (wait) {
            ASSERT_TRUE(WaitFor([this] { return Run->RunningArticleWorkers.load() == 0; }));
        }
    }

    // After a worker ends, tests compare this to WorkDone, to WorkActive, or to the message id
    // itself, which means the segment is pending again.
    QString Entry() const { return Item.SegmentWorkSnapshot().value(0); }
    QByteArray CacheBytes(const QString& msgId) const
    {
        QFile f(QDir(CacheFolder).filePath(StripInvalidFileChars(msgId)));
        // A missing or unreadable file gives an empty array, which no test body equals.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList CacheEntries() const
    {
        // Hidden is included so that a leftover temporary file with a leading dot would be listed
        // too.
        return QDir(CacheFolder).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir Cache;
    TTransferListeItem Item;
};

TEST_F(DownloadThreadTest, StoredBodyFinishesTheSegmentAndFreesTheLine)
{
    // The body has a line starting with "..", and bytes outside ASCII. The cached file must hold
    // exactly these bytes.
    Server.AddArticle("<ok@test>", "=ybegin line\r\n..dotted\r\n\xe4\xf6\r\n");
    ConnectLine(1);
    Work(QStringLiteral("<ok@test>"));
    EXPECT_EQ(Entry(), WorkDone);
    EXPECT_FALSE(Run->LineBusyFlags[1].load());
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
    EXPECT_EQ(Run->LineThreadCounts[1].load(), 0);
    EXPECT_EQ(Run->DownloadState.load(), DownloadRunning);
    EXPECT_EQ(CacheBytes(QStringLiteral("<ok@test>")),
              QByteArray("=ybegin line\r\n..dotted\r\n\xe4\xf6\r\n"));
    // The cache file is named without the angle brackets of the message id.
    EXPECT_EQ(CacheEntries(), QStringList{QStringLiteral("ok@test")})
        << "no temporary file is left";
    // The line log must hold exactly these six texts in this order: start, HEAD status, HEAD
    // success, BODY status, BODY success, cache store.
    EXPECT_EQ(
        Surface.Texts(1),
        (QStringList{
            QStringLiteral("Download von <ok@test> auf Leitung 1 wird gestartet ..."),
            QStringLiteral("Folgender Status ist aufgetreten (Artikelprüfung) : 221"),
            QStringLiteral(
                "Artikelprüfung erfolgreich. Status : 221. Ihr Download wird angefordert !"),
            QStringLiteral("Folgender Status ist aufgetreten (Artikeldownload) : 222"),
            QStringLiteral(
                "Artikeldownload erfolgreich. Status : 222. Ihr Download wurde abgeschlossen !"),
            QStringLiteral("Artikel ok@test wird im Cache gespeichert !"),
        }));
}

TEST_F(DownloadThreadTest, CheckRunAsksHeadOnly)
{
    Server.AddArticle("<there@test>", "x\r\n");
    ConnectLine(7);
    Work(QStringLiteral("<there@test>"), 7, DownloadModeCheck);
    EXPECT_EQ(Entry(), WorkDone);
    EXPECT_FALSE(Run->LineBusyFlags[7].load());
    EXPECT_EQ(Server.Attempts("<there@test>", "BODY"), 0);
    EXPECT_TRUE(CacheEntries().isEmpty());
    EXPECT_EQ(Surface.Texts(7).value(0),
              QStringLiteral("Prüfung von <there@test> auf Leitung 7 wird gestartet..."));
    EXPECT_EQ(
        Surface.Texts(7).value(2),
        QStringLiteral(
            "Artikelprüfung erfolgreich. Status : 221. Ihr Download könnte angefordert werden !"));
}

TEST_F(DownloadThreadTest, MissingArticleIsDoneWithoutFile)
{
    ConnectLine(1);
    // No article is added, so the server answers 430. The segment is done, with no file and no
    // reconnect.
    Work(QStringLiteral("<gone@test>"));
    EXPECT_EQ(Entry(), WorkDone);
    EXPECT_FALSE(Run->LineBusyFlags[1].load());
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
    EXPECT_TRUE(CacheEntries().isEmpty());
    const QStringList texts = Surface.Texts(1);
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Folgender Status ist aufgetreten (Artikelprüfung) : 430")));
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Prüfung von <gone@test> auf Leitung 1 fehlgeschlagen. "
                                      "Rückmeldung: 430 No such article\r\n")));
}

TEST_F(DownloadThreadTest, MissingInACheckRunIsCounted)
{
    ConnectLine(1);
    Work(QStringLiteral("<gone@test>"), 1, DownloadModeCheck);
    EXPECT_EQ(Entry(), WorkDone);
    EXPECT_EQ(Run->LineMissingCounts[1].load(), 1);
    EXPECT_TRUE(Surface.Texts(1).contains(
        QStringLiteral("Artikelprüfung nicht erfolgreich. Status : 430.")));
}

TEST_F(DownloadThreadTest, BodyMissingAfterHeadIsDone)
{
    Server.AddArticle("<half@test>", "x\r\n");
    // HEAD succeeds but the first BODY gets 430, which the worker treats as done, like a 430 on
    // HEAD.
    Server.AddFault("<half@test>", "BODY", 1, {TNntpFault::Kind::Reply, "430 No such article"});
    ConnectLine(1);
    Work(QStringLiteral("<half@test>"));
    EXPECT_EQ(Entry(), WorkDone);
    EXPECT_FALSE(Run->LineBusyFlags[1].load());
    EXPECT_TRUE(Surface.Texts(1).contains(
        QStringLiteral("Download von <half@test> auf Leitung 1 fehlgeschlagen. Rückmeldung: 430 No "
                       "such article\r\n")));
}

struct TFaultCase {
    const char* Name;
    // The test passes 0 as the attempt argument of AddFault for this fault, while single-attempt
    // faults elsewhere pass 1.
    const char* Command; // the fault's command, on every attempt; "" none
    TNntpFault Fault;
    int Mode;
    // The reply had begun when it failed: the failure counts towards giving the article up.
    bool Counted;
    // What the error log gives as the cause, where it is the program's own text.
    const char* Why = nullptr;
    // More than 0: the server closes sessions idle this long, and the line idles until it has.
    int IdleCloseMs = 0;
};

class DownloadLineFaultTest : public DownloadThreadTest,
                              public ::testing::WithParamInterface<TFaultCase>
{
};

TEST_P(DownloadLineFaultTest, LineFaultGivesTheSegmentBackAndFlagsTheLine)
{
    const TFaultCase& p = GetParam();
    TEngineTiming t = Services->CurrentEngineTiming();
    // A short read timeout keeps each no-reply attempt brief instead of waiting out the fault.
    t.ReadTimeoutMs = 300;
    Services->SetEngineTiming(t);
    if (p.IdleCloseMs > 0) {
        TNntpTestServer::TSession session;
        session.IdleCloseMs = p.IdleCloseMs;
        Server.SetSession(session);
    }
    // The line is connected afresh for every attempt, as the reconnect watchdog would.
    int idleCloses = 0;
    const auto connect = [&] {
        ConnectLine(1);
        if (p.IdleCloseMs > 0) {
            ++idleCloses;
            ASSERT_TRUE(WaitFor([&] { return Server.IdleCloses() == idleCloses; }));
        }
    };
    Server.AddArticle("<bad@test>", std::string(20000, 'y') + "\r\n");
    // An empty Command adds no fault. The idle-close cases fail through the closed session alone.
    if (*p.Command != '\0')
        Server.AddFault("<bad@test>", p.Command, 0, p.Fault);
    connect();
    Work(QStringLiteral("<bad@test>"), 1, p.Mode);
    // After one attempt the segment is given back, since its entry is the message id again. The
    // line is flagged for reconnect, freed and left with no thread, and nothing is counted
    // missing.
    EXPECT_EQ(Entry(), QStringLiteral("<bad@test>"));
    EXPECT_FALSE(Run->LineBusyFlags[1].load());
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
    EXPECT_EQ(Run->LineThreadCounts[1].load(), 0);
    EXPECT_EQ(Run->LineMissingCounts[1].load(), 0);
    EXPECT_TRUE(CacheEntries().isEmpty()) << "a body cut short is never stored";
    // The error log holds exactly two lines: the cause first, then the reconnect text checked
    // below.
    EXPECT_EQ(Surface.Texts(ErrorLogChannel).size(), 2);
    EXPECT_TRUE(
        Surface.Texts(ErrorLogChannel)
            .value(1)
            .startsWith(QStringLiteral("Die Leitung 1 wird getrennt und neu verbunden...")));
    if (GetParam().Why != nullptr) {
        EXPECT_TRUE(
            Surface.Texts(ErrorLogChannel).value(0).contains(QString::fromUtf8(GetParam().Why)))
            << Surface.Texts(ErrorLogChannel).value(0).toStdString();
    }
    EXPECT_TRUE(Surface.Texts(1).contains(
        QStringLiteral("Eine Leitungsstörung ist aufgetreten. Verbinde die Leitung neu und starte "
                       "Download wieder ...")));

    // The same on every fresh line, up to the limit: only a failure after the reply began
    // gives the article up, and a check run then counts it missing.
    for (int attempt = 2; attempt <= MaxSegmentGiveBacks; ++attempt) {
        SCOPED_TRACE(attempt);
        connect();
        Work(QStringLiteral("<bad@test>"), 1, p.Mode);
        EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
    }
    EXPECT_EQ(Entry(), p.Counted ? WorkDone : QStringLiteral("<bad@test>"));
    EXPECT_EQ(Surface.Texts(ErrorLogChannel).filter(QStringLiteral("gilt als fehlend")),
              p.Counted ? QStringList{QStringLiteral("Der Artikel <bad@test> wurde auf Leitung 1 "
                                                     "3-mal zurückgegeben und gilt als fehlend.")}
                        : QStringList{});
    // Giving an article up counts it missing only in a check run, and only for a counted failure.
    EXPECT_EQ(Run->LineMissingCounts[1].load(), p.Counted && p.Mode == DownloadModeCheck ? 1 : 0);
    EXPECT_TRUE(CacheEntries().isEmpty());
    if (p.Counted)
        return;

    // A command that reached a working connection and got no usable answer gives the article
    // up as well, only later; a line the server had closed while it idled never does, and its
    // reconnect waits no longer for it.
    const bool unanswered = p.IdleCloseMs == 0;
    EXPECT_EQ(Run->LineFailStreak[1].load(), unanswered ? MaxSegmentGiveBacks : 0);
    // The attempts continue up to MaxUnansweredAttempts. The expected text names five give-backs,
    // after which an unanswered case is done.
    for (int attempt = MaxSegmentGiveBacks + 1; attempt <= MaxUnansweredAttempts; ++attempt) {
        SCOPED_TRACE(attempt);
        connect();
        Work(QStringLiteral("<bad@test>"), 1, p.Mode);
    }
    EXPECT_EQ(Entry(), unanswered ? WorkDone : QStringLiteral("<bad@test>"));
    EXPECT_EQ(Surface.Texts(ErrorLogChannel).filter(QStringLiteral("gilt als fehlend")),
              unanswered ? QStringList{QStringLiteral("Der Artikel <bad@test> wurde auf Leitung 1 "
                                                      "5-mal zurückgegeben und gilt als fehlend.")}
                         : QStringList{});
    EXPECT_EQ(Run->LineMissingCounts[1].load(), unanswered && p.Mode == DownloadModeCheck ? 1 : 0);
    EXPECT_EQ(Run->DownloadState.load(), DownloadRunning) << "one article given up ends nothing";
    EXPECT_TRUE(CacheEntries().isEmpty());
}

// Counted is true only where part of a reply, or a 502, had arrived. No reply, a 400, or a close
// before the reply leaves the failure uncounted. The lambda turns each case name into the test
// name suffix.
INSTANTIATE_TEST_SUITE_P(
    Faults, DownloadLineFaultTest,
    ::testing::Values(
        TFaultCase{"HeadTimesOut", "HEAD", {TNntpFault::Kind::NoReply, "", 0, 0, 5000}, 0, false},
        TFaultCase{"HeadTimesOutInACheckRun",
                   "HEAD",
                   {TNntpFault::Kind::NoReply, "", 0, 0, 5000},
                   1,
                   false},
        TFaultCase{"HeadClosed", "HEAD", {TNntpFault::Kind::Close, ""}, 0, false},
        TFaultCase{"HeadClosedInACheckRun", "HEAD", {TNntpFault::Kind::Close, ""}, 1, false},
        TFaultCase{"LineClosedWhileIdle", "", {}, 0, false, nullptr, 150},
        TFaultCase{"LineClosedWhileIdleInACheckRun", "", {}, 1, false, nullptr, 150},
        TFaultCase{"HeadAnswered400",
                   "HEAD",
                   {TNntpFault::Kind::Reply, "400 Service going down"},
                   0,
                   false},
        TFaultCase{"HeadAnswered502",
                   "HEAD",
                   {TNntpFault::Kind::Reply, "502 Download limit reached"},
                   0,
                   true},
        TFaultCase{
            "HeadCutOffInACheckRun", "HEAD", {TNntpFault::Kind::PartialClose, "", 0}, 1, true},
        TFaultCase{"BodyClosedMidway", "BODY", {TNntpFault::Kind::PartialClose, "", 5000}, 0, true},
        TFaultCase{"BodyStallsMidway",
                   "BODY",
                   {TNntpFault::Kind::PartialStall, "", 5000, 0, 5000},
                   0,
                   true},
        TFaultCase{"BodyNoReply", "BODY", {TNntpFault::Kind::NoReply, "", 0, 0, 5000}, 0, false},
        TFaultCase{"BodyAnswered400AndClosed",
                   "BODY",
                   {TNntpFault::Kind::ReplyClose, "400 Service temporarily unavailable"},
                   0,
                   false},
        TFaultCase{"BodyClosedInsteadOfTheReply", "BODY", {TNntpFault::Kind::Close, ""}, 0, false},
        TFaultCase{"BodyLineWithoutEnd",
                   "BODY",
                   {TNntpFault::Kind::EndlessLine, "", 64 * 1024 * 1024},
                   0,
                   true,
                   "abgebrochen wegen folgendem Status : Der Server hat eine Zeile von mehr als "
                   "1 MiB gesendet, sie wurde verworfen."},
        // Short lines without the final ".": twice the article bound of the program.
        TFaultCase{"BodyWithoutEnd",
                   "BODY",
                   {TNntpFault::Kind::EndlessLines, "", 128 * 1024 * 1024, 0, 30000, nullptr,
                    std::string(80, 'b') + "\r\n"},
                   0,
                   true,
                   "abgebrochen wegen folgendem Status : Der Server hat eine Antwort von mehr "
                   "als 64 MiB gesendet, sie wurde verworfen."}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(DownloadThreadTest, ALineWithoutClientEndsTheWorkerThroughItsGuard)
{
    Work(QStringLiteral("<noclient@test>"), 4);
    EXPECT_EQ(Entry(), QStringLiteral("<noclient@test>"));
    EXPECT_EQ(Run->LineReconnectFlags[4].load(), 1);
    EXPECT_FALSE(Run->LineBusyFlags[4].load());
    EXPECT_EQ(Run->LineThreadCounts[4].load(), 0);
    ASSERT_EQ(Surface.Texts(ErrorLogChannel).size(), 1);
    EXPECT_TRUE(
        Surface.Texts(ErrorLogChannel)
            .first()
            .startsWith(QStringLiteral(
                "Downloadinstanz wurde auf Leitung 4 abgebrochen wegen folgendem Fehler : ")));
}

class DownloadStopTest : public DownloadThreadTest,
                         public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DownloadStopTest, StopSeenAfterTheCommandKeepsTheLineBusy)
{
    const std::string command = GetParam();
    Server.AddArticle("<slow@test>", std::string(2000, 'z') + "\r\n");
    Server.AddFault("<slow@test>", command, 1,
                    {TNntpFault::Kind::Trickle, "", command == "HEAD" ? 5u : 200u, 20});
    ConnectLine(1);
    Work(QStringLiteral("<slow@test>"), 1, DownloadModeDownload, false);
    // The stop is requested only after the server has seen the command, so the worker meets it
    // mid-command.
    ASSERT_TRUE(WaitFor([&] { return Server.Attempts("<slow@test>", command) == 1; }));
    Run->DownloadState = DownloadStopRequested;
    ASSERT_TRUE(WaitFor([this] { return Run->RunningArticleWorkers.load() == 0; }));
    EXPECT_EQ(Entry(), WorkDone);
    // Here the line stays busy and the segment counts as done. No reconnect is flagged, and after
    // HEAD no BODY is sent.
    EXPECT_TRUE(Run->LineBusyFlags[1].load());
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
    EXPECT_EQ(Server.Attempts("<slow@test>", "BODY"), command == "HEAD" ? 0 : 1);
    EXPECT_TRUE(Surface.Texts(1).contains(
        QStringLiteral("Der Download wurde abgebrochen auf Leitung 1...")));
}

INSTANTIATE_TEST_SUITE_P(Commands, DownloadStopTest, ::testing::Values("HEAD", "BODY"));

TEST_F(DownloadThreadTest, BlankBodyWritesNoFile)
{
    // A body of whitespace-only lines is not stored, and no speed is recorded for the line.
    Server.AddArticle("<blank@test>", "\r\n \r\n\t\r\n");
    ConnectLine(1);
    Work(QStringLiteral("<blank@test>"));
    EXPECT_EQ(Entry(), WorkDone);
    EXPECT_TRUE(CacheEntries().isEmpty());
    EXPECT_EQ(Run->LineSpeeds[1].load(), 0.0);
}

TEST_F(DownloadThreadTest, ExistingCacheFileIsReplaced)
{
    Server.AddArticle("<again@test>", "new body\r\n");
    QFile old(QDir(CacheFolder).filePath(QStringLiteral("again@test")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is longer than the new body. An exact match afterwards shows the file was
    // replaced, not overwritten in place or appended to.
    old.write("old and much longer content\r\n");
    old.close();
    ConnectLine(1);
    Work(QStringLiteral("<again@test>"));
    EXPECT_EQ(CacheBytes(QStringLiteral("<again@test>")), QByteArray("new body\r\n"));
    EXPECT_GT(Run->LineSpeeds[1].load(), 0.0);
}

TEST_F(DownloadThreadTest, NameThatIsNoFileNameIsLoggedAndDone)
{
    // Stripped of its brackets, the id is "..", which CacheFilePath rejects. The segment is logged
    // as a file name error and done, and nothing is created in the folder.
    Server.AddArticle("<..>", "body\r\n");
    ConnectLine(1);
    Work(QStringLiteral("<..>"));
    EXPECT_EQ(Entry(), WorkDone);
    EXPECT_TRUE(CacheEntries().isEmpty());
    EXPECT_TRUE(QDir(CacheFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(Surface.Texts(1).contains(
        QStringLiteral("Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) "
                       "nicht gespeichert werden.")));
}

// A full cache folder is no bad file name: the article is not done, it waits again, as often
// as it meets the full disk, and the run hears of it at once.
TEST_F(DownloadThreadTest, FullCacheFolderGivesTheSegmentBackUncounted)
{
    // The 8 KiB file system cannot hold the 40000-byte body. Without permission to mount it, the
    // test is skipped.
    TSmallFileSystem small(Cache.filePath(QStringLiteral("small")), 8 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "no file system of its own: " << small.Error().toStdString();
    CacheFolder = Cache.filePath(QStringLiteral("small"));
    StartRun(119);
    Server.AddArticle("<big@test>", std::string(40000, 'y') + "\r\n");
    // Each attempt resets the flags and the run state first, because the previous worker set the
    // out-of-space flags and requested a stop. Four attempts show that repeated full-disk failures
    // never give the article up.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        Run->CacheOutOfSpace = false;
        Run->CacheHadNoRoom = false;
        Run->DownloadState = DownloadRunning;
        ConnectLine(1);
        Work(QStringLiteral("<big@test>"));
        EXPECT_EQ(Entry(), QStringLiteral("<big@test>")) << "pending again, never given up";
        EXPECT_TRUE(Run->CacheOutOfSpace.load());
        EXPECT_TRUE(Run->CacheHadNoRoom.load());
        EXPECT_FALSE(Run->LineBusyFlags[1].load());
        EXPECT_FALSE(Run->LineReconnectFlags[1].load()) << "the line is not at fault";
        EXPECT_EQ(Run->DownloadState.load(), DownloadStopRequested)
            << "no other line fetches an article only to throw it away";
    }
    EXPECT_TRUE(QDir(CacheFolder)
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty())
        << "no partial file is left";
    const QStringList texts = Surface.Texts(1);
    const qsizetype at = texts.indexOf(
        QStringLiteral("Artikel big@test konnte nicht im Cache gespeichert werden !"));
    ASSERT_GE(at, 0);
    // The cause line is the system text for ENOSPC.
    EXPECT_EQ(texts.value(at + 1), QStringLiteral("Ursache: ") + qt_error_string(ENOSPC));
    EXPECT_TRUE(texts.filter(QStringLiteral("Fehlers im Dateinamen")).isEmpty())
        << "a full disk is no bad file name";
}

// A cache folder that takes no file, for whatever reason the system gives: the article is not
// done and waits again, the run is stopped at once and learns why. Only a name the file system
// refuses gives the article up (no attempt could store it), with the file-name text.
enum class TCacheBreak { ReadOnly, NoPermission, Vanished, NameTooLong };
struct TCacheWriteCase {
    const char* Name;
    TCacheBreak Break;
    int Error;
};

class DownloadCacheWriteTest : public DownloadThreadTest,
                               public ::testing::WithParamInterface<TCacheWriteCase>
{
protected:
    void TearDown() override
    {
        // The thread factory is reset before the base teardown, so workers running as another user
        // do not carry over to the next test. The small file system is destroyed last.
        Services->SetEngineThreadFactory({});
        DownloadThreadTest::TearDown();
        Small.reset();
    }
    std::unique_ptr<TSmallFileSystem> Small;
};

TEST_P(DownloadCacheWriteTest, FailedWriteLeavesTheSegmentPendingAndStopsTheRun)
{
    const TCacheWriteCase& p = GetParam();
    const QString folder = Cache.filePath(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(folder));
    std::string id = "<w@test>";
    switch (p.Break) {
    case TCacheBreak::ReadOnly:
        Small = std::make_unique<TSmallFileSystem>(folder, 1024 * 1024);
        if (!Small->Mounted())
            GTEST_SKIP() << "no file system of its own: " << Small->Error().toStdString();
        ASSERT_TRUE(Small->SetReadOnly(true));
        break;
    case TCacheBreak::NoPermission:
        // The worker writes as a user without rights on the folder (root's rights would
        // override the folder's mode).
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
        RunArticleWorkersAsNobody(*Services);
        break;
    case TCacheBreak::Vanished:
        ASSERT_TRUE(QDir(folder).removeRecursively());
        break;
    case TCacheBreak::NameTooLong:
        // A name of over 300 characters exceeds the 255-byte name limit common to Linux file
        // systems, so the open fails with ENAMETOOLONG.
        id = "<" + std::string(300, 'n') + "@test>";
        break;
    }
    CacheFolder = folder;
    StartRun(119);
    const QString msgId = QString::fromStdString(id);
    Server.AddArticle(id, std::string(4000, 'y') + "\r\n");
    ConnectLine(1);
    Work(msgId);

    const QStringList texts = Surface.Texts(1);
    const QString nameText =
        QStringLiteral("Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) "
                       "nicht gespeichert werden.");
    EXPECT_FALSE(Run->CacheOutOfSpace.load()) << "no full disk";
    EXPECT_FALSE(Run->LineReconnectFlags[1].load()) << "the line is not at fault";
    EXPECT_FALSE(Run->LineBusyFlags[1].load());
    EXPECT_TRUE(CacheEntries().isEmpty());
    // Only the name failure gives the article up. The run keeps going with no write error
    // recorded.
    if (p.Break == TCacheBreak::NameTooLong) {
        EXPECT_EQ(Entry(), WorkDone) << "given up: no name of it can be stored";
        EXPECT_TRUE(texts.contains(nameText));
        EXPECT_EQ(Run->CacheWriteError.load(), 0);
        EXPECT_EQ(Run->DownloadState.load(), DownloadRunning);
        return;
    }
    // Every other cause leaves the segment pending and records its errno. The run is stopped, and
    // the cause is logged under the cache-failure text, not the file name text.
    EXPECT_EQ(Entry(), msgId) << "pending again: nothing is done without its cache file";
    EXPECT_EQ(Run->CacheWriteError.load(), p.Error);
    EXPECT_EQ(Run->DownloadState.load(), DownloadStopRequested);
    EXPECT_FALSE(texts.contains(nameText));
    const qsizetype at =
        texts.indexOf(QStringLiteral("Artikel ") + StripInvalidFileChars(msgId) +
                      QStringLiteral(" konnte nicht im Cache gespeichert werden !"));
    ASSERT_GE(at, 0) << texts.join('\n').toStdString();
    EXPECT_EQ(texts.value(at + 1), QStringLiteral("Ursache: ") + qt_error_string(p.Error));
    EXPECT_TRUE(
        Surface.Texts(ErrorLogChannel).filter(QStringLiteral("gilt als fehlend")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, DownloadCacheWriteTest,
    ::testing::Values(TCacheWriteCase{"ReadOnly", TCacheBreak::ReadOnly, EROFS},
                      TCacheWriteCase{"NoPermission", TCacheBreak::NoPermission, EACCES},
                      TCacheWriteCase{"FolderVanished", TCacheBreak::Vanished, ENOENT},
                      TCacheWriteCase{"NameTooLong", TCacheBreak::NameTooLong, ENAMETOOLONG}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(DownloadThreadTest, WorkerOfAnEarlierRunTouchesNothing)
{
    Server.AddArticle("<old@test>", std::string(2000, 'o') + "\r\n");
    Server.AddFault("<old@test>", "BODY", 1, {TNntpFault::Kind::Trickle, "", 200, 20});
    ConnectLine(1);
    Work(QStringLiteral("<old@test>"), 1, DownloadModeDownload, false);
    // The old worker is inside its trickled BODY when the newer run begins.
    ASSERT_TRUE(WaitFor([&] { return Server.Attempts("<old@test>", "BODY") == 1; }));
    const TEngineRunPtr earlier = Run;
    StartRun(119); // the next run starts from fresh line values
    Run->LineBusyFlags[1] = true;
    Run->LineThreadCounts[1] = 1;
    ASSERT_TRUE(WaitFor([&] { return earlier->RunningArticleWorkers.load() == 0; }));
    // The old worker also leaves the item entry as it was, still WorkActive.
    EXPECT_EQ(Entry(), WorkActive);
    EXPECT_TRUE(Run->LineBusyFlags[1].load());
    EXPECT_EQ(Run->LineThreadCounts[1].load(), 1);
    EXPECT_EQ(Run->LineSpeeds[1].load(), 0.0);
}

TEST_F(DownloadThreadTest, ThreadCountNeverGoesBelowZero)
{
    ConnectLine(1);
    Item.AddSegment(QStringLiteral("<gone@test>"));
    Item.BuildSegmentWork();
    Item.ReplaceSegmentWork(QStringLiteral("<gone@test>"), WorkActive);
    // Unlike Work, nothing increments LineThreadCounts before the worker starts, so a plain
    // decrement at its end would leave -1.
    TDownloadThread::Create(Run, QStringLiteral("<gone@test>"), {}, {}, {},
                            QStringLiteral("gone@test"), 1, DownloadModeDownload, &Item);
    ASSERT_TRUE(WaitFor([this] { return Run->RunningArticleWorkers.load() == 0; }));
    EXPECT_EQ(Run->LineThreadCounts[1].load(), 0);
}

TEST(ReplyClass, TableOfCodes)
{
    const QStringList limitHosts{QStringLiteral("news.own.test"),
                                 QStringLiteral("news.resellera.test")};
    struct TCase {
        const char* Code;
        const char* Host;
        int Class;
    };
    // An empty or two-digit code is classified too. 451 gives 0 while other 4xx codes do not. A
    // 502 gives 3 only for a host in limitHosts, and the upper-case host gives 99, so the host
    // match is case-sensitive.
    const TCase cases[] = {
        {"", "x", 4},
        {"100", "x", 4},
        {"199", "x", 4},
        {"200", "x", 4},
        {"281", "x", 4},
        {"288", "x", 4},
        {"220", "x", 10},
        {"221", "x", 10},
        {"222", "x", 10},
        {"340", "x", 4},
        {"381", "x", 4},
        {"480", "x", 4},
        {"450", "x", 4},
        {"400", "x", 3},
        {"437", "x", 3},
        {"421", "x", 5},
        {"423", "x", 5},
        {"430", "x", 5},
        {"500", "x", 3},
        {"503", "x", 3},
        {"502", "news.own.test", 3},
        {"502", "news.resellera.test", 3},
        {"502", "NEWS.OWN.TEST", 99},
        {"502", "news.resellerc.test", 99},
        {"999", "x", 0},
        {"451", "x", 0},
        {"22", "x", 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(
            ClassifyReply(QString::fromLatin1(c.Code), QString::fromLatin1(c.Host), limitHosts),
            c.Class)
            << c.Code << " " << c.Host;
}

TEST(DownloadCacheNames, OnlyPlainNamesInsideTheFolder)
{
    QTemporaryDir dir;
    // An empty name, "." and ".." give an empty path. Any other plain name is joined to the folder
    // with "/".
    for (const char* bad : {"", ".", ".."})
        EXPECT_TRUE(CacheFilePath(dir.path(), QString::fromLatin1(bad)).isEmpty()) << bad;
    EXPECT_EQ(CacheFilePath(dir.path(), QStringLiteral("a@b")),
              dir.path() + QStringLiteral("/a@b"));
    EXPECT_FALSE(CacheFileExists(dir.path(), QStringLiteral("a@b")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder@b")));
    // CacheFileExists is true only for a regular file, so a folder of that name does not count.
    EXPECT_FALSE(CacheFileExists(dir.path(), QStringLiteral("folder@b")))
        << "a folder is no cache file";
    ASSERT_TRUE(WriteCacheFile(dir.path(), QStringLiteral("a@b"), "x"));
    EXPECT_TRUE(CacheFileExists(dir.path(), QStringLiteral("a@b")));
}

} // namespace
