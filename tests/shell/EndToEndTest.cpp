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
#include "engine/EngineState.h"
#include "engine/RunController.h"
#include "engine/Timing.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "tests/support/NntpTestServer.h"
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

#include <random>

namespace {

struct TSampleFile {
    std::string Name;
    std::string Data;
};

// The files as yEnc articles on the server, and the NZB that names them.
std::string ServeSample(TNntpTestServer& server, const std::vector<TSampleFile>& files)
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
                "e" + std::to_string(k + 1) + ".f" + std::to_string(fileNo) + "@end.test";
            server.AddArticle("<" + id + ">", parts[k].Body);
            nzb += "   <segment bytes=\"" + std::to_string(parts[k].Body.size()) + "\" number=\"" +
                   std::to_string(k + 1) + "\">" + id + "</segment>\n";
        }
        nzb += "  </segments>\n </file>\n";
    }
    return nzb + "</nzb>\n";
}

std::string RandomBytes(size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string data(size, '\0');
    for (char& c : data)
        c = static_cast<char>(rng());
    return data;
}

bool WaitPumping(const std::function<bool()>& done, int maxMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > maxMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

TEST(EndToEnd, CommandLineNzbIsDownloadedAndDecodedWithoutAClick)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The store this test fills and clears is the test profile's, never the user's.
    ASSERT_TRUE(OpenSettingsStore()->fileName().startsWith(testprofile::ConfigHome()));
    const QString root = dir.path();
    const TSettings savedSettings = Settings;
    const TEngineTiming savedTiming = CurrentEngineTiming();
    TEngineTiming timing = savedTiming;
    timing.ConnectTimeoutMs = 5000;
    timing.ReadTimeoutMs = 5000;
    timing.WatchdogRoundDelayMs = 5;
    timing.WatchdogPassDelayMs = 10;
    timing.RestartPollMs = 5;
    timing.BusyWaitStepMs = 2;
    timing.StopPollMs = 5;
    timing.BeginDownloadDelayMs = 50;
    SetEngineTiming(timing);

    TNntpTestServer server;
    const std::vector<TSampleFile> files = {
        {"Urlaub.part1.rar", RandomBytes(70000, 1)},
        {"Urlaub.part2.rar", RandomBytes(33000, 2)},
        {"Urlaub.par2", RandomBytes(9000, 3)},
    };
    const std::string nzb = ServeSample(server, files);
    server.Start(false);
    const QString nzbPath = root + QStringLiteral("/Beispiel.nzb");
    testfiles::WriteBytes(nzbPath, QByteArray::fromStdString(nzb));

    // The profile as a user's settings store holds it; account values stored in the clear.
    SetProgramFolder(root + QStringLiteral("/program/"));
    QDir().mkpath(root + QStringLiteral("/program/Daten"));
    {
        auto store = OpenSettingsStore();
        store->clear();
        const QList<std::pair<const char*, QString>> values = {
            {"Settings/HostName", QStringLiteral("127.0.0.1")},
            {"Settings/Port", QString::number(server.PlainPort())},
            {"Settings/PortSSL", QStringLiteral("0")},
            {"Settings/Username", QStringLiteral("testuser")},
            {"Settings/Password", QStringLiteral("testpass")},
            {"Settings/Modus", QStringLiteral("0")},
            {"Settings/Disclaimer", QStringLiteral("yes")},
            {"Settings/ParNRar", QStringLiteral("0")},
            {"Settings/DownloadCenter", QStringLiteral("0")},
            {"Update/Version", QStringLiteral("0")},
            {"Verzeichnis/Download", root + QStringLiteral("/Download")},
            {"Verzeichnis/Cache", root + QStringLiteral("/Cache")},
            {"Verzeichnis/MRV-Pfad", root + QStringLiteral("/")},
        };
        for (const auto& [key, value] : values)
            store->setValue(QString::fromLatin1(key), value);
        SyncSettingsStore(*store);
    }

    QStringList questions;
    const auto savedQuestion = QuestionBoxHandler();
    QuestionBoxHandler() = [&](QWidget*, const QString&, const QString& text) {
        questions << text;
        // The end-of-run question is declined; the close is confirmed.
        return text == ReallyQuitQuestion;
    };
    InstanceArguments = TInstanceArguments();

    TStartUpHooks hooks;
    int disclaimers = 0;
    hooks.ShowDisclaimer = [&] { ++disclaimers; };
    hooks.RefreshAccountInfo = [] {};
    hooks.RegisterFileType = [](const QString&, const QString&, const QString&) { return true; };
    {
        TTransferListe list;
        TEngineRunStateAdapter runState;
        TfrmMain window(list, runState);
        TMainWindowWiring wiring(window);
        TStartUp startUp(window, wiring, {nzbPath}, hooks);
        TShutDown shutDown(window, TShutDownTiming{5000, 10000});
        startUp.FormCreate();
        ASSERT_EQ(QuitRequest, QStringLiteral("no"));
        window.show();

        const bool ended = WaitPumping(
            [&] {
                return !questions.isEmpty() && !wiring.Runs.IsRunning() &&
                       !TRunController::EngineThreadsAlive();
            },
            60000);
        EXPECT_TRUE(ended)
            << "the run did not end; questions: " << questions.join(QLatin1Char('|')).toStdString()
            << "\nlog: " << window.MemoLines(MainLogChannel).join(QLatin1Char('\n')).toStdString()
            << "\nerrors: "
            << window.MemoLines(ErrorLogChannel).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(disclaimers, 0);
        ASSERT_EQ(list.Count(), int(files.size()));
        for (const TSampleFile& f : files) {
            const QString decoded =
                root + QStringLiteral("/Download/Beispiel/") + QString::fromStdString(f.Name);
            EXPECT_EQ(testfiles::ReadBytes(decoded), QByteArray::fromStdString(f.Data)) << f.Name;
        }

        EXPECT_TRUE(window.close());
        shutDown.Finalize();
        EXPECT_FALSE(TRunController::EngineThreadsAlive());
        EXPECT_TRUE(QFileInfo::exists(root + QLatin1Char('/') + AutomaticTransferListName));
    }

    QuestionBoxHandler() = savedQuestion;
    InstanceArguments = TInstanceArguments();
    {
        auto store = OpenSettingsStore();
        store->clear();
        SyncSettingsStore(*store);
    }
    Settings = savedSettings;
    SetProgramFolder(QString());
    SetEngineTiming(savedTiming);
    DownloadState = DownloadRunning;
    server.Stop();
}

} // namespace
