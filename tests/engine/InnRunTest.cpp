// Download and check runs against a real INN that reads only behind a login: every line logs
// in once (a second AUTHINFO would be refused), the files arrive byte for byte, and the check
// run finds exactly the articles that are missing.
#include "tests/engine/RunTestHost.h"
#include "tests/support/InnServer.h"
#include "tests/support/NntpWireRelay.h"

#include "core/TransferStatus.h"

#include <thread>

namespace {

class InnRunTest : public RunTest
{
protected:
    void SetUp() override
    {
        if (!TInnServer::Available())
            GTEST_SKIP() << "INN (inn2) is not installed";
        RunTest::SetUp();
        ASSERT_TRUE(Inn.Start("testuser", "testpass", {Group})) << Inn.Error();
        Wire.Start(Inn.Port());
        for (uint16_t port : {119, 80, 443, 563})
            Ports.Set(port, Wire.Port());
    }
    void TearDown() override
    {
        if (!TInnServer::Available())
            return;
        RunTest::TearDown();
        Wire.Stop();
        Inn.Stop();
    }
    // The files' articles posted to INN, as a poster would.
    void Post(const std::vector<const TTestFile*>& files)
    {
        std::vector<std::string> articles;
        for (const TTestFile* f : files) {
            for (size_t k = 0; k < f->Ids.size(); ++k)
                articles.push_back(TInnServer::Article(Group, "<" + f->Ids[k] + ">",
                                                       "\"" + f->Name + "\" yEnc (" +
                                                           std::to_string(k + 1) + "/" +
                                                           std::to_string(f->Ids.size()) + ")",
                                                       Bodies[f->Ids[k]]));
        }
        ASSERT_TRUE(Inn.Post(articles));
    }
    // The files' tag, made this test's own: under ctest the server is the run's, shared with
    // every other INN test and with earlier runs of this one, and INN takes an id only once.
    std::string Tag(const std::string& tag) const { return tag + "." + Inn.Token(); }

    TInnServer Inn;
    const std::string Group = "alt.binaries.test.t" + Inn.Token();
    TNntpWireRelay Wire;
};

TEST_F(InnRunTest, DownloadLogsInOncePerLineAndDecodesByteForByte)
{
    const TTestFile a = AddFile("inn-alpha.bin", 60000, 8000, Tag("ia"));
    const TTestFile b = AddFile("inn-beta.bin", 7000, 8000, Tag("ib"));
    Post({&a, &b});
    ImportNzb(QStringLiteral("INN Download.nzb"), {a, b});

    EXPECT_TRUE(RunToEnd(Runs));

    ASSERT_EQ(Statuses(), QStringList(2, StatusSucceeded))
        << Surface.Texts(ErrorLogChannel).join(QLatin1Char('\n')).toStdString();
    ExpectDecoded(QStringLiteral("INN Download"), a);
    ExpectDecoded(QStringLiteral("INN Download"), b);
    // The login is what each line reports: "(281) Authentication succeeded".
    for (int n = 1; n <= 4; ++n) {
        const QStringList texts = Surface.Texts(n);
        EXPECT_EQ(texts
                      .filter(QStringLiteral("hergestellt. Port: 119, (281) Authentication "
                                             "succeeded"))
                      .size(),
                  1)
            << n;
        EXPECT_TRUE(texts.filter(QStringLiteral("fehlgeschlagen")).isEmpty()) << n;
    }
    // On the wire: one AUTHINFO exchange per connection, brought by INN's 480 to the extension
    // list, and no second one after the 281.
    const std::vector<std::vector<std::string>> sessions = Wire.ClientLines();
    ASSERT_FALSE(sessions.empty());
    EXPECT_LE(sessions.size(), 4u);
    for (const std::vector<std::string>& lines : sessions) {
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(
            std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"MODE READER", "LIST EXTENSIONS", "AUTHINFO USER testuser",
                                      "AUTHINFO PASS testpass", "LIST EXTENSIONS"}));
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("AUTHINFO", 0) == 0; }),
                  2);
    }
    const std::vector<std::string> log = Wire.WireLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "1:S 281 Authentication succeeded"), log.end());
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& l) { return l.find(":S 502") != std::string::npos; }),
        0);
    if (qEnvironmentVariableIsSet("MV_PRINT_WIRE")) {
        for (const std::string& l : log)
            std::printf("%s\n", l.substr(0, 100).c_str());
    }
}

TEST_F(InnRunTest, CheckRunFindsTheMissingArticles)
{
    const TTestFile full = AddFile("inn-full.bin", 18000, 6000, Tag("if"));
    TTestFile partial = AddFile("inn-partial.bin", 30000, 6000, Tag("ip"));
    Post({&full, &partial});
    partial.Ids[1] = "lost1@inn.test";
    partial.Ids[3] = "lost2@inn.test";
    Bodies["lost1@inn.test"] = Bodies["lost2@inn.test"] = "x";
    ImportNzb(QStringLiteral("INN Check.nzb"), {full, partial});
    QStringList statusesAtBox;
    Host.OnInformation = [&](const QString&) { statusesAtBox = Statuses(); };

    EXPECT_TRUE(RunToEnd(Runs, TRunKind::Check));

    EXPECT_EQ(Host.Informations, QStringList{QStringLiteral("Prüfen: 0 / Fehler: 2 / Gesamt: 8")});
    EXPECT_EQ(statusesAtBox, (QStringList{StatusCheckSucceeded, StatusCheckFailed}));
}

// A wrong password at a real server: each line's log carries INN's own 481 and its text, and
// the run's end says that the login was refused instead of blaming the network.
TEST_F(InnRunTest, WrongPasswordIsReportedWithTheServersAnswer)
{
    Settings.Password = QStringLiteral("wrongpass");
    const TTestFile a = AddFile("inn-refused.bin", 6000, 6000, Tag("ir"));
    Post({&a});
    ImportNzb(QStringLiteral("INN Refused.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 30000));

    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    const QStringList texts = Surface.Texts(1);
    ASSERT_FALSE(texts.isEmpty());
    // Port 119 and the ring's plain port 80 reach INN; its TLS port does not exist here.
    for (const char* port : {"119", "80"}) {
        EXPECT_EQ(texts
                      .filter(QStringLiteral("Verbindung 1 zum Usenet System fehlgeschlagen. "
                                             "Port: ") +
                              QLatin1String(port) +
                              QStringLiteral(", Versuche erneute Verbindung ! (481) "))
                      .size(),
                  1)
            << port << "\n"
            << texts.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(texts.filter(QStringLiteral("(205)")).isEmpty());
    ASSERT_EQ(Host.Informations.size(), 1);
    QStringList lines;
    for (int n = 1; n <= 4; ++n)
        lines << Surface.Texts(n);
    EXPECT_TRUE(Host.Informations.first().contains(
        QStringLiteral("Der Usenetserver hat die Anmeldung abgelehnt (481 ")))
        << Host.Informations.first().toStdString() << "\n"
        << lines.join(QLatin1Char('\n')).toStdString();
}

// INN closes a reader idle longer than its clienttimeout, here one second, without a word.
// The main thread stands still after each of the first two items, as in the decode of a large
// file, so every line idles past it: a line found dead costs no article, the files arrive whole
// and the check finds every article.
class InnIdleRunTest : public InnRunTest, public ::testing::WithParamInterface<bool>
{
protected:
    InnIdleRunTest() { Inn.SetClientTimeout(1); }

    // Once the item's result is in, the main thread is busy for 2.5 s.
    void StallAfter(int item, const QString& result)
    {
        WhenDuringRun([this, item, result] { return List.Item(item)->Status == result; },
                      [] { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); }, 60000);
    }
};

TEST_P(InnIdleRunTest, LinesInnClosedWhileIdleLoseNoArticle)
{
    const bool check = GetParam();
    Settings.TarifLeitungen = 10;
    const TTestFile a = AddFile("inn-idle-a.bin", 30000, 6000, Tag("iia"));
    const TTestFile b = AddFile("inn-idle-b.bin", 12000, 6000, Tag("iib"));
    const TTestFile c = AddFile("inn-idle-c.bin", 12000, 6000, Tag("iic"));
    Post({&a, &b, &c});
    ImportNzb(QStringLiteral("INN Idle.nzb"), {a, b, c});
    const QString result = check ? StatusCheckSucceeded : StatusSucceeded;
    StallAfter(0, result);
    StallAfter(1, result);
    QStringList statusesAtBox;
    Host.OnInformation = [&](const QString&) { statusesAtBox = Statuses(); };

    if (check)
        EXPECT_TRUE(RunToEnd(Runs, TRunKind::Check));
    else
        EXPECT_TRUE(RunToEnd(Runs));

    const QStringList errors = Surface.Texts(ErrorLogChannel);
    EXPECT_TRUE(errors.filter(QStringLiteral("gilt als fehlend")).isEmpty())
        << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(errors.filter(QStringLiteral("Connection Closed Gracefully")).isEmpty())
        << "INN closed idle lines";
    if (check) {
        EXPECT_EQ(Host.Informations,
                  QStringList{QStringLiteral("Prüfen: 0 / Fehler: 0 / Gesamt: 9")});
        EXPECT_EQ(statusesAtBox, QStringList(3, StatusCheckSucceeded));
    } else {
        EXPECT_EQ(Statuses(), QStringList(3, StatusSucceeded));
        for (const TTestFile* f : {&a, &b, &c})
            ExpectDecoded(QStringLiteral("INN Idle"), *f);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, InnIdleRunTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "Check" : "Download");
                         });

} // namespace
