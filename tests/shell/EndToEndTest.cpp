// The program's start-up path against the NNTP test server: a profile in simple mode whose
// server is the test server, an NZB as the command-line file, and no click. The window imports
// it at its first show, the beginner timer starts the run, and the decoded files must equal the
// originals byte for byte. Closing afterwards stops the engine and saves "automatic.mrv".
#include "core/InstanceArguments.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferListFileCommands.h"
#include "engine/EngineRun.h"
#include "engine/EngineServices.h"
#include "engine/RunController.h"
#include "features/ui/MessageBoxes.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "tests/shell/StoredProfile.h"
#include "tests/support/FastEngineTiming.h"
#include "tests/support/InnServer.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"
#include "tests/support/YEncTestEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct TSampleFile {
    std::string Name;
    std::string Data;
};

// Puts one article (id without brackets, subject, yEnc body) on a server.
using TArticleSink =
    std::function<void(const std::string& id, const std::string& subject, const std::string& body)>;

// The files as yEnc articles on the server, and the NZB that names them; the message-ids end
// in the given text before their domain.
std::string ServeSample(const TArticleSink& serve, const std::vector<TSampleFile>& files,
                        const std::string& idEnd = {})
{
    std::string nzb = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n"
                      "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n";
    int fileNo = 0;
    for (const TSampleFile& f : files) {
        ++fileNo;
        const auto parts = YEncEncodeParts(f.Name, f.Data, 20000);
        nzb += " <file poster=\"test@example.invalid\" date=\"1700000000\" subject=\"&quot;" +
               f.Name + "&quot; yEnc (1/" + std::to_string(parts.size()) + ")\">\n" +
               "  <groups><group>alt.binaries.test</group></groups>\n  <segments>\n";
        for (size_t k = 0; k < parts.size(); ++k) {
            const std::string id =
                "e" + std::to_string(k + 1) + ".f" + std::to_string(fileNo) + idEnd + "@end.test";
            serve(id,
                  "\"" + f.Name + "\" yEnc (" + std::to_string(k + 1) + "/" +
                      std::to_string(parts.size()) + ")",
                  parts[k].Body);
            nzb += "   <segment bytes=\"" + std::to_string(parts[k].Body.size()) + "\" number=\"" +
                   std::to_string(k + 1) + "\">" + id + "</segment>\n";
        }
        nzb += "  </segments>\n </file>\n";
    }
    return nzb + "</nzb>\n";
}

// One start of the program over the test's profile, as main() runs it: window, wiring,
// start-up, close.
struct TProgramRun {
    explicit TProgramRun(const QStringList& params, const TStartUpHooks& hooks)
        : Window(List, RunState), Wiring(Window), StartUp(Window, Wiring, params, hooks),
          ShutDown(Window, Wiring.MainHooks, Wiring.RunState, Wiring.TransferListe,
                   Wiring.Parts.Timers, TShutDownTiming{5000, 10000})
    {
        Wiring.Services->SetEngineTiming(FastProgramTiming());
        StartUp.FormCreate();
        Window.show();
    }
    std::string Logs() const
    {
        return (QStringLiteral("log: ") + Window.MemoLines(MainLogChannel).join(QLatin1Char('\n')) +
                QStringLiteral("\nerrors: ") +
                Window.MemoLines(ErrorLogChannel).join(QLatin1Char('\n')))
            .toStdString();
    }
    TTransferListe List;
    TEngineRunStateAdapter RunState;
    TfrmMain Window;
    TMainWindowWiring Wiring;
    TStartUp StartUp;
    TShutDown ShutDown;
};

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The store this test fills and clears is the test profile's, never the user's.
        ASSERT_TRUE(OpenSettingsStore()->fileName().startsWith(testprofile::ConfigHome()));
        Root = Dir.path();
        SetProgramFolder(Root + QStringLiteral("/program/"));
        QDir().mkpath(Root + QStringLiteral("/program/Daten"));
        SavedQuestion = QuestionBoxHandler();
        QuestionBoxHandler() = [this](QWidget*, const QString&, const QString& text) {
            Questions << text;
            // The end-of-run question and the save-as question are declined; the close is
            // confirmed.
            return text == ReallyQuitQuestion;
        };
        InstanceArguments = TInstanceArguments();
        Hooks.ShowDisclaimer = [this] {
            ++Disclaimers;
            return false;
        };
        Hooks.RefreshAccountInfo = [](TAccountState&) {};
        Hooks.RegisterFileType = [](const QString&, const QString&, const QString&) {
            return true;
        };
    }

    void TearDown() override
    {
        QuestionBoxHandler() = SavedQuestion;
        InstanceArguments = TInstanceArguments();
        auto store = OpenSettingsStore();
        store->clear();
        SyncSettingsStore(*store);
        SetProgramFolder(QString());
        Server.Stop();
    }

    // The sample on the server, its NZB beside the profile, and the profile as a user's settings
    // store holds it (simple mode, account values stored in the clear). On INN the articles go
    // to the given group under ids of that server object's own: the run's server is shared.
    QString ServeAndWriteProfile(TInnServer* inn = nullptr, const std::string& group = {})
    {
        std::vector<std::string> posts;
        const std::string nzb = ServeSample(
            [&](const std::string& id, const std::string& subject, const std::string& body) {
                if (inn != nullptr)
                    posts.push_back(TInnServer::Article(group, "<" + id + ">", subject, body));
                else
                    Server.AddArticle("<" + id + ">", body);
            },
            Files, inn != nullptr ? "." + inn->Token() : std::string());
        if (inn != nullptr)
            EXPECT_TRUE(inn->Post(posts));
        else
            Server.Start(false);
        const uint16_t port = inn != nullptr ? inn->Port() : Server.PlainPort();
        const QString nzbPath = Root + QStringLiteral("/Beispiel.nzb");
        testfiles::WriteBytes(nzbPath, QByteArray::fromStdString(nzb));
        WriteStoredProfile(SimpleModeProfile(port, Root));
        return nzbPath;
    }

    bool RunEnded(TProgramRun& run)
    {
        return PumpUntil(
            [&] {
                return Questions.contains(DownloadEndQuestionStart, Qt::CaseSensitive) ||
                       (!run.Wiring.Runs.IsRunning() && !run.Wiring.Runs.EngineThreadsAlive() &&
                        run.List.Count() > 0 && !run.List.HasWaiting());
            },
            60000);
    }

    void ExpectDecoded(const TSampleFile& f)
    {
        const QString decoded =
            Root + QStringLiteral("/Download/Beispiel/") + QString::fromStdString(f.Name);
        EXPECT_EQ(testfiles::ReadBytes(decoded), QByteArray::fromStdString(f.Data)) << f.Name;
    }

    QTemporaryDir Dir;
    QString Root;
    TSettingsGuard KeptSettings;
    TNntpTestServer Server;
    const std::vector<TSampleFile> Files = {
        {"Urlaub.part1.rar", yenctest::RandomBytes(70000, 1)},
        {"Urlaub.part2.rar", yenctest::RandomBytes(33000, 2)},
        {"Urlaub.par2", yenctest::RandomBytes(9000, 3)},
    };
    QStringList Questions;
    std::function<bool(QWidget*, const QString&, const QString&)> SavedQuestion;
    TStartUpHooks Hooks;
    int Disclaimers = 0;
    static inline const QString DownloadEndQuestionStart =
        QStringLiteral("Fertig mit dem Download der Dateien. Möchten Sie nun das "
                       "Downloadverzeichnis direkt öffnen ?");
};

TEST_F(EndToEnd, CommandLineNzbIsDownloadedAndDecodedWithoutAClick)
{
    const QString nzbPath = ServeAndWriteProfile();
    TProgramRun run({nzbPath}, Hooks);
    ASSERT_FALSE(run.StartUp.QuitRequested());
    EXPECT_TRUE(RunEnded(run)) << run.Logs();
    EXPECT_TRUE(PumpUntil([&] { return !run.Wiring.Runs.EngineThreadsAlive(); }, 10000));
    EXPECT_EQ(Disclaimers, 0);
    ASSERT_EQ(run.List.Count(), int(Files.size()));
    for (const TSampleFile& f : Files)
        ExpectDecoded(f);

    EXPECT_TRUE(run.Window.close());
    run.ShutDown.Finalize();
    EXPECT_FALSE(run.Wiring.Runs.EngineThreadsAlive());
    EXPECT_TRUE(QFileInfo::exists(Root + QLatin1Char('/') + AutomaticTransferListName));
}

// The same start against a real INN that reads only behind a login: each line logs in once
// (INN refuses a second AUTHINFO), and the files arrive byte for byte.
TEST_F(EndToEnd, CommandLineNzbIsDownloadedFromInnBehindALogin)
{
    if (!TInnServer::Available())
        GTEST_SKIP() << "INN (inn2) is not installed";
    TInnServer inn;
    const std::string group = "alt.binaries.test.t" + inn.Token();
    ASSERT_TRUE(inn.Start("testuser", "testpass", {group})) << inn.Error();
    const QString nzbPath = ServeAndWriteProfile(&inn, group);
    TProgramRun run({nzbPath}, Hooks);
    EXPECT_TRUE(RunEnded(run)) << run.Logs();
    EXPECT_TRUE(PumpUntil([&] { return !run.Wiring.Runs.EngineThreadsAlive(); }, 10000));
    ASSERT_EQ(run.List.Count(), int(Files.size()));
    for (const TSampleFile& f : Files)
        ExpectDecoded(f);
    EXPECT_FALSE(run.Logs().find("Es konnte keine Verbindung") != std::string::npos) << run.Logs();
    EXPECT_TRUE(run.Window.close());
    run.ShutDown.Finalize();
}

// The second file's first body stalls, so the close comes while it downloads: the run stops,
// "automatic.mrv" keeps the order, and the next start loads it and finishes the download.
TEST_F(EndToEnd, ClosingDuringADownloadKeepsTheOrderForTheNextStart)
{
    TNntpFault stall;
    stall.Type = TNntpFault::Kind::PartialStall;
    stall.Bytes = 100;
    stall.StallMs = 1500;
    Server.AddFault("<e1.f2@end.test>", "BODY", 1, stall);
    const QString nzbPath = ServeAndWriteProfile();
    {
        TProgramRun run({nzbPath}, Hooks);
        ASSERT_TRUE(
            PumpUntil([&] { return Server.Attempts("<e1.f2@end.test>", "BODY") > 0; }, 30000))
            << run.Logs();
        EXPECT_TRUE(run.Window.close());
        EXPECT_TRUE(Questions.contains(ReallyQuitQuestion));
        EXPECT_TRUE(PumpUntil([&] { return !run.Wiring.Runs.IsRunning(); }, 20000));
        run.ShutDown.Finalize();
        EXPECT_FALSE(run.Wiring.Runs.EngineThreadsAlive());
        EXPECT_EQ(run.Wiring.Runs.RunState().DownloadState.load(), DownloadStopRequested);
    }
    ASSERT_TRUE(QFileInfo::exists(Root + QLatin1Char('/') + AutomaticTransferListName));

    Questions.clear();
    TProgramRun next({}, Hooks);
    EXPECT_EQ(next.List.Count(), int(Files.size())) << "reloaded from automatic.mrv";
    EXPECT_TRUE(RunEnded(next)) << next.Logs();
    EXPECT_TRUE(PumpUntil([&] { return !next.Wiring.Runs.EngineThreadsAlive(); }, 10000));
    for (const TSampleFile& f : Files)
        ExpectDecoded(f);
    EXPECT_TRUE(next.Window.close());
    next.ShutDown.Finalize();
}

} // namespace
