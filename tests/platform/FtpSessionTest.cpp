/*
 * Tests TFtpSession against a local FTP test server whose faults each test can switch on: SIZE
 * refused, transfers cut, stalled or ended short with 226, a storage quota, logins refused, and
 * canned listings. The tests check four things. One login serves a whole run of operations. A
 * failed command such as a 550 keeps both the connection and the folder. A transfer fault drops
 * the connection, so the next Connect logs in again. Names that are not a single path component
 * are never sent. Short timing keeps every fault inside a bounded time.
 */
#include "platform/FtpSession.h"
#include "tests/support/FtpTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// An idle timeout of 1 s ends a transfer stalled for 8 s well within the faults test's limit of 15
// s.
TFtpTiming ShortTiming()
{
    TFtpTiming timing;
    timing.ConnectTimeoutMs = 3000;
    timing.IdleTimeoutMs = 1000;
    return timing;
}

// The writer account may store files. The reader account is used where an upload has to be
// refused.
TFtpAccount AccountOf(const TFtpTestServer& server, bool writer)
{
    TFtpAccount account;
    account.Host = QStringLiteral("127.0.0.1");
    account.Port = server.Port();
    account.User = QLatin1String(writer ? TFtpTestServer::WriterUser : TFtpTestServer::ReaderUser);
    account.Password =
        QLatin1String(writer ? TFtpTestServer::WriterPassword : TFtpTestServer::ReaderPassword);
    return account;
}

// Fills the buffer with varied bytes, so a truncated, shifted or converted transfer fails the
// comparison. For example, i = 7 gives (917 + 1) & 0xff = 150.
QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return bytes;
}

class FtpSession : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Server.IsRunning()) << "pyftpdlib did not start"; }
    TFtpTestServer Server;
};

} // namespace

TEST_F(FtpSession, OneLoginServesFoldersListsTransfersRenamesAndDeletes)
{
    const QByteArray payload = Pattern(300000);
    Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), "1\r\n2\r\n3\r\n4\r\n");
    Server.WriteFile(QStringLiteral("Update/Help/big.bin"), payload);
    TFtpSession session(AccountOf(Server, true), ShortTiming());

    ASSERT_TRUE(session.Connect()) << session.LastError().toStdString();
    EXPECT_TRUE(session.Connected());
    ASSERT_TRUE(session.ChangeDir(QStringLiteral("Update")));
    EXPECT_EQ(session.CurrentDir(), QStringLiteral("Update"));

    QByteArray listing;
    ASSERT_TRUE(session.List(listing));
    EXPECT_TRUE(listing.contains("GUpdate.txt"));
    EXPECT_TRUE(listing.contains("Help"));

    // 12 bytes: four lines of one digit plus CR LF each.
    EXPECT_EQ(session.Size(QStringLiteral("GUpdate.txt")), 12);
    QByteArray text;
    ASSERT_TRUE(session.Get(QStringLiteral("GUpdate.txt"), text, 12));
    EXPECT_EQ(text, QByteArray("1\r\n2\r\n3\r\n4\r\n")); // image type: bytes as they are

    ASSERT_TRUE(session.ChangeDir(QStringLiteral("Help")));
    QTemporaryDir local;
    const QString localPath = local.filePath(QStringLiteral("big.bin"));
    qint64 lastDone = -1;
    int calls = 0;
    // The handler pumps events, as a GUI caller would. The last call must report the full size.
    session.SetProgress([&](qint64 done, qint64) {
        lastDone = done;
        ++calls;
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(session.Get(QStringLiteral("big.bin"), localPath, payload.size()));
    // Cleared so that later transfers no longer call the handler.
    session.SetProgress({});
    EXPECT_GT(calls, 0);
    EXPECT_EQ(lastDone, payload.size());
    QFile fetched(localPath);
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), payload);

    // CurrentDir is relative to the login folder. Going up from Help gives "Update", and going up
    // from there gives the empty string.
    ASSERT_TRUE(session.ChangeDirUp());
    EXPECT_EQ(session.CurrentDir(), QStringLiteral("Update"));
    // Names from outside travel as one component, whatever characters they hold.
    const QString odd = QStringLiteral("Pool #1 100% \u00fcber;x?.nzb");
    // Puts an in-memory buffer; the call after it uploads from a local file.
    ASSERT_TRUE(session.Put(QByteArray("first"), odd)) << session.LastError().toStdString();
    EXPECT_EQ(Server.ReadFile(QStringLiteral("Update/") + odd), QByteArray("first"));
    ASSERT_TRUE(session.Put(localPath, QStringLiteral("copy.bin")));
    EXPECT_EQ(Server.ReadFile(QStringLiteral("Update/copy.bin")), payload);
    ASSERT_TRUE(session.Rename(odd, QStringLiteral("renamed.nzb")));
    EXPECT_EQ(Server.ReadFile(QStringLiteral("Update/renamed.nzb")), QByteArray("first"));
    EXPECT_FALSE(QFile::exists(Server.Root() + QStringLiteral("/Update/") + odd));
    ASSERT_TRUE(session.Delete(QStringLiteral("renamed.nzb")));
    EXPECT_FALSE(QFile::exists(Server.Root() + QStringLiteral("/Update/renamed.nzb")));

    ASSERT_TRUE(session.ChangeDirUp());
    EXPECT_EQ(session.CurrentDir(), QString());
    // ChangeDirPath takes a whole absolute path, slashes included.
    ASSERT_TRUE(session.ChangeDirPath(QStringLiteral("/Update/Help")));
    EXPECT_EQ(session.Size(QStringLiteral("big.bin")), payload.size());
    session.Quit();
    EXPECT_FALSE(session.Connected());

    // Every operation above ran on one login.
    EXPECT_EQ(Server.LoginCount(), 1);
    EXPECT_TRUE(Server.Commands().contains(QStringLiteral("LIST")));
    EXPECT_TRUE(Server.Commands().contains(QStringLiteral("QUIT")));
}

TEST_F(FtpSession, TextUploadsSendEveryLineEndAsOneCrLf)
{
    // The server keeps type A uploads as they arrive, so the file shows the wire.
    TFtpTestServer::TFaults faults;
    faults.AsciiAsSent = true;
    Server.SetFaults(faults);
    TFtpSession session(AccountOf(Server, true), ShortTiming());
    // Type A is set before connecting.
    session.SetAscii(true);
    ASSERT_TRUE(session.Connect());
    // LF becomes CR LF, a missing final line end is not added, and bytes above 0x7f pass through
    // unchanged.
    const struct {
        const char* name;
        QByteArray text, wire;
    } cases[] = {
        {"CR LF", "a;\r\nb;\r\n", "a;\r\nb;\r\n"},
        {"LF", "a;\nb;\n", "a;\r\nb;\r\n"},
        {"mixed, no end", "a;\r\nb;\nc", "a;\r\nb;\r\nc"},
        {"8-bit", "f\xfcr \x80\r\n", "f\xfcr \x80\r\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(session.Put(c.text, QStringLiteral("text"))) << c.name;
        EXPECT_EQ(Server.ReadFile(QStringLiteral("text")), c.wire) << c.name;
    }
}

TEST_F(FtpSession, WorkingDirIsTheServersNameOfTheFolder)
{
    Server.WriteFile(QStringLiteral("Linkliste/sub/x"), "x");
    // The server starts a session once at its root and once inside Linkliste. WorkingDir must
    // follow the server's absolute path in both cases.
    for (const QString& login : {QString(), QStringLiteral("Linkliste")}) {
        TFtpTestServer::TFaults faults;
        faults.LoginFolder = login;
        Server.SetFaults(faults);
        TFtpSession session(AccountOf(Server, false), ShortTiming());
        ASSERT_TRUE(session.Connect());
        const QString home = login.isEmpty() ? QStringLiteral("/") : u'/' + login;
        EXPECT_EQ(session.WorkingDir(), home);
        ASSERT_TRUE(session.ChangeDir(login.isEmpty() ? QStringLiteral("Linkliste")
                                                      : QStringLiteral("sub")));
        EXPECT_EQ(session.WorkingDir(), login.isEmpty() ? QStringLiteral("/Linkliste")
                                                        : QStringLiteral("/Linkliste/sub"));
        ASSERT_TRUE(session.ChangeDirUp());
        EXPECT_EQ(session.WorkingDir(), home);
        ASSERT_TRUE(session.ChangeDirPath(QStringLiteral("/Linkliste/sub")));
        EXPECT_EQ(session.WorkingDir(), QStringLiteral("/Linkliste/sub"));
    }
}

TEST_F(FtpSession, NamesThatAreNotOneComponentAreNeverSent)
{
    TFtpSession session(AccountOf(Server, true), ShortTiming());
    ASSERT_TRUE(session.Connect());
    // Cleared after login, so any command recorded from here on came from one of the refused
    // calls.
    Server.ClearCommands();
    // A separator, a CR LF or LF that would inject a second command, a NUL, and the empty name.
    const QString bad[] = {QStringLiteral("a/b"), QStringLiteral("x\r\nDELE y"),
                           QStringLiteral("x\nDELE y"), QString(QChar(0)) + QStringLiteral("x"),
                           QString()};
    for (const QString& name : bad) {
        QByteArray bytes;
        EXPECT_FALSE(session.ChangeDir(name));
        EXPECT_FALSE(session.Get(name, bytes));
        EXPECT_FALSE(session.Put(QByteArray("x"), name));
        EXPECT_FALSE(session.Delete(name));
        EXPECT_FALSE(session.Rename(name, QStringLiteral("ok")));
        EXPECT_FALSE(session.Rename(QStringLiteral("ok"), name));
        EXPECT_EQ(session.Size(name), -1);
    }
    // ChangeDirPath accepts slashes, but a CR inside a component is still refused.
    EXPECT_FALSE(session.ChangeDirPath(QStringLiteral("Update/a\rb")));
    EXPECT_TRUE(Server.Commands().isEmpty()) << Server.Commands().join(u',').toStdString();
    // The refusals happen locally, so the connection is untouched.
    EXPECT_TRUE(session.Connected());
}

TEST_F(FtpSession, CommandRepliesKeepTheConnectionAndTheFolder)
{
    Server.WriteFile(QStringLiteral("Update/a.txt"), "a");
    TFtpSession session(AccountOf(Server, true), ShortTiming());
    ASSERT_TRUE(session.Connect());
    ASSERT_TRUE(session.ChangeDir(QStringLiteral("Update")));
    // The failed CWD leaves CurrentDir at "Update".
    EXPECT_FALSE(session.ChangeDir(QStringLiteral("Nowhere")));
    EXPECT_EQ(session.CurrentDir(), QStringLiteral("Update"));
    EXPECT_EQ(session.Size(QStringLiteral("none.txt")), -1);
    EXPECT_FALSE(session.Delete(QStringLiteral("none.txt")));
    // The reply to the failed DELE is kept as the last reply code.
    EXPECT_EQ(session.LastReplyCode(), 550);
    EXPECT_TRUE(session.Connected());
    EXPECT_EQ(session.Size(QStringLiteral("a.txt")), 1);
    EXPECT_EQ(Server.LoginCount(), 1);
}

// Many servers answer SIZE with 550 for every file: a download must not depend on it.
TEST_F(FtpSession, AServerRefusingSizeStillServesEveryFileOnOneLogin)
{
    const QByteArray payload = Pattern(300000);
    Server.WriteFile(QStringLiteral("Update/big.bin"), payload);
    TFtpTestServer::TFaults faults;
    faults.SizeRefused = true;
    Server.SetFaults(faults);
    TFtpSession session(AccountOf(Server, false), ShortTiming());
    ASSERT_TRUE(session.Connect());
    ASSERT_TRUE(session.ChangeDir(QStringLiteral("Update")));
    // Cleared after the CWD, so the SIZE count below sees only the explicit Size call.
    Server.ClearCommands();
    EXPECT_EQ(session.Size(QStringLiteral("big.bin")), -1);
    EXPECT_TRUE(session.Connected());
    for (int round = 0; round < 2; ++round) {
        QByteArray bytes;
        ASSERT_TRUE(session.Get(QStringLiteral("big.bin"), bytes))
            << session.LastError().toStdString();
        EXPECT_EQ(bytes, payload);
    }
    QTemporaryDir local;
    const QString path = local.filePath(QStringLiteral("big.bin"));
    ASSERT_TRUE(session.Get(QStringLiteral("big.bin"), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), payload);
    // Only the SIZE asked for went out; the downloads sent none of their own.
    EXPECT_EQ(Server.Commands().filter(QStringLiteral("SIZE")).size(), 1)
        << Server.Commands().join(u'|').toStdString();
    EXPECT_EQ(Server.LoginCount(), 0); // none since the first
    EXPECT_TRUE(session.Connected());
}

namespace {

struct FaultCase {
    const char* Name;
    TFtpTestServer::TFaults Faults;
    bool Upload;
    // Reply is compared only when it is 0 or above.
    int Reply; // the reply code the session reports; -1: any
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.Name;
}

// The captureless lambdas in the case list convert to this function pointer, so each case sets
// only the fields it needs, inline.
TFtpTestServer::TFaults Faults(void (*set)(TFtpTestServer::TFaults&))
{
    TFtpTestServer::TFaults faults;
    set(faults);
    return faults;
}

class FtpSessionFaults : public ::testing::TestWithParam<FaultCase>
{
};

} // namespace

TEST_P(FtpSessionFaults, FailAndTheNextOperationLogsInAgain)
{
    const FaultCase& c = GetParam();
    // Each case starts its own server, so its faults cannot reach another case.
    TFtpTestServer server;
    ASSERT_TRUE(server.IsRunning());
    const QByteArray payload = Pattern(200000);
    server.WriteFile(QStringLiteral("Update/file.bin"), payload);
    server.WriteFile(QStringLiteral("Update/good.bin"), "good");
    TFtpSession session(AccountOf(server, true), ShortTiming());
    ASSERT_TRUE(session.Connect());
    ASSERT_TRUE(session.ChangeDir(QStringLiteral("Update")));
    // Size is read before the fault is set, so the download knows the size to expect.
    const qint64 size = session.Size(QStringLiteral("file.bin"));
    ASSERT_EQ(size, payload.size());

    server.SetFaults(c.Faults);
    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    bool ok = c.Upload ? session.Put(payload, QStringLiteral("up.bin"))
                       : session.Get(QStringLiteral("file.bin"), bytes, size);
    EXPECT_FALSE(ok);
    // A stall must end through the idle timeout, not by waiting for the server.
    EXPECT_LT(timer.elapsed(), 15000);
    if (c.Reply >= 0) {
        EXPECT_EQ(session.LastReplyCode(), c.Reply);
    }
    // After a transfer fault, the connection is dropped.
    EXPECT_FALSE(session.Connected());
    EXPECT_FALSE(session.LastError().isEmpty());

    // With the faults cleared, a new login must serve a further download.
    server.SetFaults({});
    ASSERT_TRUE(session.Connect()) << session.LastError().toStdString();
    ASSERT_TRUE(session.ChangeDir(QStringLiteral("Update")));
    ASSERT_TRUE(session.Get(QStringLiteral("good.bin"), bytes, 4));
    EXPECT_EQ(bytes, QByteArray("good"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FtpSessionFaults,
    ::testing::Values(
        FaultCase{"Missing550", Faults([](auto& f) { f.Missing = {QStringLiteral("file.bin")}; }),
                  false, 550},
        FaultCase{"DataCut", Faults([](auto& f) { f.Cut = {QStringLiteral("file.bin")}; }), false,
                  -1},
        FaultCase{"ShortWith226", Faults([](auto& f) { f.Short = {QStringLiteral("file.bin")}; }),
                  false, -1},
        FaultCase{"Stall", Faults([](auto& f) {
                      f.Stall = {QStringLiteral("file.bin")};
                      f.StallSeconds = 8;
                  }),
                  false, -1},
        FaultCase{"Quota552", Faults([](auto& f) { f.Stor552 = true; }), true, 552}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.Name); });

TEST_F(FtpSession, RefusedLoginDeadPortAndReadOnlyAccount)
{
    TFtpTestServer::TFaults refuse;
    refuse.RefuseLogin = true;
    Server.SetFaults(refuse);
    TFtpSession refused(AccountOf(Server, true), ShortTiming());
    EXPECT_FALSE(refused.Connect());
    // 530 is the reply to a refused login.
    EXPECT_EQ(refused.LastReplyCode(), 530);
    EXPECT_FALSE(refused.Connected());
    Server.SetFaults({});

    TFtpAccount wrong = AccountOf(Server, true);
    wrong.Password = QStringLiteral("not-it");
    TFtpSession badPassword(wrong, ShortTiming());
    EXPECT_FALSE(badPassword.Connect());
    EXPECT_EQ(badPassword.LastReplyCode(), 530);
    // The error text must not contain the password that was sent.
    EXPECT_FALSE(badPassword.LastError().contains(QStringLiteral("not-it")));

    TFtpAccount dead = AccountOf(Server, true);
    // Nothing listens on port 1, so no reply arrives and the reply code stays 0.
    dead.Port = 1;
    TFtpSession nobody(dead, ShortTiming());
    EXPECT_FALSE(nobody.Connect());
    EXPECT_EQ(nobody.LastReplyCode(), 0);

    TFtpSession reader(AccountOf(Server, false), ShortTiming());
    ASSERT_TRUE(reader.Connect());
    EXPECT_FALSE(reader.Put(QByteArray("x"), QStringLiteral("x.txt")));
    // The reader account's upload is refused with 550, and no file is created.
    EXPECT_EQ(reader.LastReplyCode(), 550);
    EXPECT_FALSE(QFile::exists(Server.Root() + QStringLiteral("/x.txt")));
}

TEST_F(FtpSession, AbortFlagEndsATransferAtOnce)
{
    Server.WriteFile(QStringLiteral("slow.bin"), Pattern(4000000));
    TFtpTestServer::TFaults stall;
    stall.Stall = {QStringLiteral("slow.bin")};
    stall.StallSeconds = 20;
    Server.SetFaults(stall);
    TFtpTiming timing = ShortTiming();
    // The idle timeout is raised to 20 s, so within the 10 s bound below only the abort flag can
    // end the 20 s stall.
    timing.IdleTimeoutMs = 20000;
    TFtpSession session(AccountOf(Server, true), timing);
    std::atomic<bool> abort{false};
    session.SetAbortFlag(&abort);
    ASSERT_TRUE(session.Connect());
    // A handler that runs while the transfer pumps events sets the flag; a call into the busy
    // session from there is refused.
    bool nestedRefused = false;
    session.SetProgress([&](qint64 done, qint64) {
        if (done > 0 && !abort) {
            nestedRefused = !session.ChangeDir(QStringLiteral("x"));
            // The flag is set by a zero-delay timer, so it changes while the transfer pumps
            // events, after this handler has returned.
            QTimer::singleShot(0, [&] { abort = true; });
        }
        QCoreApplication::processEvents();
    });
    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    EXPECT_FALSE(session.Get(QStringLiteral("slow.bin"), bytes));
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(nestedRefused);
    // The error text of an abort is exactly "aborted".
    EXPECT_EQ(session.LastError(), QStringLiteral("aborted"));
    EXPECT_FALSE(session.Connected());
}

// A server may end a cut transfer with 226. Where a size is known (SIZE, or the byte count in
// the reply to RETR), such a download fails; in type A the server's line ends must not make a
// whole one fail.
TEST_F(FtpSession, ADownloadEndingShortOfItsKnownSizeFails)
{
    QByteArray lf, crlf;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray line = "Zeile " + QByteArray::number(i) + ";f\xfcr;";
        lf += line + '\n';
        crlf += line + "\r\n";
    }
    // The first 3000 bytes come from the CR LF text and the rest from the LF text at the same
    // offset, so both kinds of line end occur in one file.
    const QByteArray mixed = crlf.left(3000) + lf.mid(3000);
    const QByteArray binary = Pattern(200000);
    const struct {
        const char* name;
        QByteArray stored;
        // announce: the server puts the byte count in its reply to RETR. cut: the file is cut
        // short and still ended with 226. whole: the expected result of GetWhole.
        bool ascii, sizeRefused, announce, cut, whole;
    } cases[] = {
        {"type I, SIZE", binary, false, false, false, true, false},
        {"type I, size in the RETR reply", binary, false, true, true, true, false},
        {"type I, size in the RETR reply, whole", binary, false, true, true, false, true},
        {"type A, LF", lf, true, false, false, true, false},
        {"type A, CR LF, size in the RETR reply", crlf, true, true, true, true, false},
        {"type A, LF, whole", lf, true, false, false, false, true},
        {"type A, CR LF, whole", crlf, true, false, true, false, true},
        {"type A, mixed, whole", mixed, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server.WriteFile(QStringLiteral("shared/file"), c.stored);
        TFtpTestServer::TFaults faults;
        faults.SizeRefused = c.sizeRefused;
        faults.AnnounceSize = c.announce;
        if (c.cut)
            faults.Short = QStringList{QStringLiteral("file")};
        Server.SetFaults(faults);
        TFtpSession session(AccountOf(Server, false), ShortTiming());
        session.SetAscii(c.ascii);
        ASSERT_TRUE(session.Connect());
        ASSERT_TRUE(session.ChangeDir(QStringLiteral("shared")));
        // Filled beforehand to show that a failed GetWhole leaves the buffer empty.
        QByteArray bytes = "vorher";
        EXPECT_EQ(session.GetWhole(QStringLiteral("file"), bytes), c.whole)
            << session.LastError().toStdString();
        QByteArray expected = c.stored;
        // In type A the result has LF line ends. In "type A, CR LF, whole" the announced count
        // includes the CRs, yet the shorter converted text must still count as whole.
        if (c.ascii)
            expected.replace("\r\n", "\n");
        EXPECT_EQ(bytes, c.whole ? expected : QByteArray());
        if (!c.whole) {
            EXPECT_FALSE(session.LastError().isEmpty());
            EXPECT_FALSE(session.Connected());
        }
    }
}

// A server that keeps sending cannot hold the program: a download ends as soon as it passes its
// limit, and one whose size is known to be larger is not started.
TEST_F(FtpSession, ADownloadStopsAtItsLimit)
{
    // A limit of 1 MiB against a 64 MiB file.
    constexpr qint64 Limit = 1 << 20;
    const QByteArray huge(64 << 20, 'x');
    Server.WriteFile(QStringLiteral("huge.bin"), huge);
    QTemporaryDir local;
    const QString cannedList = local.filePath(QStringLiteral("list"));
    QFile list(cannedList);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Each line is 107 bytes, so 67108864 / 107 repeats it 627185 times, about 64 MiB of listing.
    const QByteArray line =
        "-rw-r--r--   1 pool pool 12 Sep 15 10:00 " + QByteArray(60, 'n') + ".nzb\r\n";
    list.write(line.repeated(static_cast<int>(huge.size() / line.size())));
    list.close();
    const struct {
        const char* name;
        bool sizeKnown, listing;
    } cases[] = {{"RETR, size unknown", false, false},
                 {"RETR, size known", true, false},
                 {"LIST", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFtpTestServer::TFaults faults;
        faults.SizeRefused = !c.sizeKnown;
        faults.CannedList = cannedList;
        Server.SetFaults(faults);
        Server.ClearCommands();
        TFtpSession session(AccountOf(Server, false), ShortTiming());
        ASSERT_TRUE(session.Connect());
        QByteArray bytes;
        EXPECT_FALSE(c.listing ? session.List(bytes, Limit)
                               : session.GetWhole(QStringLiteral("huge.bin"), bytes, Limit));
        EXPECT_TRUE(bytes.isEmpty());
        // LastTransferBytes must not pass the limit.
        EXPECT_LE(session.LastTransferBytes(), Limit);
        EXPECT_FALSE(session.LastError().isEmpty());
        // RETR is sent only when the size is unknown. A known size above the limit stops the
        // download before RETR, and a LIST never sends one.
        EXPECT_EQ(Server.Commands().contains(QStringLiteral("RETR huge.bin")),
                  !c.sizeKnown && !c.listing);
        // The next call works on a fresh login.
        Server.SetFaults({});
        ASSERT_TRUE(session.Connect());
        ASSERT_TRUE(session.List(bytes, Limit));
        EXPECT_TRUE(bytes.contains("huge.bin"));
    }
}
