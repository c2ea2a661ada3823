// From an index hit to decoded files: the hit's file rows on the throwaway cluster name articles
// that the NNTP test server serves; a double click on the hit in the real window builds the NZB,
// imports it and, in simple mode, the download starts by itself. The decoded files must equal the
// originals byte for byte.
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "engine/EngineRun.h"
#include "engine/EngineServices.h"
#include "engine/RunController.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/StoredProfile.h"
#include "tests/support/FastEngineTiming.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/PgTestCluster.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SearchPageControls.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"
#include "tests/support/YEncTestEncoder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <libpq-fe.h>

// Runs the whole chain against the shared cluster and a local NNTP server. Every file's segments
// exist both as server articles and as index rows, so a download can only succeed if the NZB built
// from the index names the right article ids.
TEST(IndexSearchEndToEnd, DoubleClickedHitIsDownloadedInSimpleMode)
{
    TPgTestCluster& cluster = TPgTestCluster::Shared();
    ASSERT_TRUE(cluster.IsRunning()) << cluster.Error().toStdString();
    QTemporaryDir dir;
    const QString root = dir.path();
    // The settings file must lie under the test profile's configuration folder before anything
    // below writes settings, so the profile and handler changes land in the test's own store.
    ASSERT_TRUE(OpenSettingsStore()->fileName().startsWith(testprofile::ConfigHome()));
    const TSettingsGuard keptSettings;
    SetProgramFolder(root + QStringLiteral("/program/"));
    QDir().mkpath(root + QStringLiteral("/program/Daten"));
    cluster.WriteProviderIni(root + QStringLiteral("/program"));
    QStringList questions;
    const auto savedQuestion = QuestionBoxHandler();
    // Every question is recorded and answered "no". The download wait below stops as soon as one
    // appears, so an unexpected box ends that wait early instead of blocking until the time-out.
    QuestionBoxHandler() = [&](QWidget*, const QString&, const QString& text) {
        questions << text;
        return false;
    };

    // The hit and its three files.
    TNntpTestServer server;
    // The sizes 70000 + 33000 + 9000 add up to 112000, the size column of the posts_index row
    // below, and three files match its two counts of 3. Distinct seeds give each file different
    // contents.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Urlaub.part1.rar", yenctest::RandomBytes(70000, 11)},
        {"Urlaub.part2.rar", yenctest::RandomBytes(33000, 12)},
        {"Urlaub.par2", yenctest::RandomBytes(9000, 13)}};
    // The cluster is shared between tests, so the rows of hit 7001 and group 7 left by an earlier
    // run are removed first. The && chain stops at the first failing statement, and Error() then
    // tells which one.
    ASSERT_TRUE(cluster.Exec("DROP TABLE IF EXISTS p7") &&
                cluster.Exec("DELETE FROM newsgroups WHERE id = 7") &&
                cluster.Exec("DELETE FROM posts_index WHERE cid = 7001") &&
                cluster.Exec("INSERT INTO newsgroups VALUES (7, 'alt.binaries.e2e')") &&
                cluster.Exec("CREATE TABLE p7 (cid bigint, postdate text, subject text, msgids "
                             "bytea)") &&
                cluster.ExecParams("INSERT INTO posts_index VALUES (7001, 7, 'e2e@example.invalid',"
                                   " $1, 'Urlaub komplett', 112000, 3, 3, NULL)",
                                   {QByteArray::number(qlonglong(IndexDaySeconds(0)))}))
        << cluster.Error().toStdString();
    int fileNo = 0;
    for (const auto& [name, data] : files) {
        ++fileNo;
        // Each file is yEnc-encoded into parts, and each part is served as an article of its own.
        const auto parts = YEncEncodeParts(name, data, 20000);
        std::vector<TPackedSegment> segments;
        for (size_t k = 0; k < parts.size(); ++k) {
            const std::string id =
                "i" + std::to_string(k + 1) + ".f" + std::to_string(fileNo) + "@e2e.test";
            server.AddArticle("<" + id + ">", parts[k].Body);
            // A segment carries its 1-based number, the byte size of the encoded article body, and
            // the article id.
            segments.push_back(
                {uint16_t(k + 1), uint32_t(parts[k].Body.size()), QByteArray::fromStdString(id)});
        }
        // There is one p7 row per file. Its subject reads "\"Urlaub.par2\" yEnc (1/N)" with N the
        // part count, and its msgids column holds the segment list packed and deflated.
        ASSERT_TRUE(cluster.ExecParams("INSERT INTO p7 VALUES (7001, '1700000000', $1, $2)",
                                       {"\"" + QByteArray::fromStdString(name) + "\" yEnc (1/" +
                                            QByteArray::number(qsizetype(parts.size())) + ")",
                                        Deflate(PackSegmentsRaw(segments))},
                                       {1}))
            << cluster.Error().toStdString();
    }
    // The server starts only after all articles are added. The stored profile points simple mode
    // at the server's plain port and at the temporary root, and it must be written before
    // FormCreate reads it.
    server.Start(false);
    WriteStoredProfile(SimpleModeProfile(server.PlainPort(), root));

    {
        // The hooks replace the disclaimer, the account refresh and the file type registration, so
        // start-up needs no user and touches nothing outside the test.
        TStartUpHooks hooks;
        hooks.ShowDisclaimer = [] { return false; };
        hooks.RefreshAccountInfo = [](TAccountState&) {};
        hooks.RegisterFileType = [](const QString&, const QString&, const QString&) {
            return true;
        };
        TTransferListe list;
        TEngineRunStateAdapter runState;
        TfrmMain window(list, runState);
        TMainWindowWiring wiring(window);
        // The fast engine timing is set before FormCreate, so the engine started from there uses
        // it.
        wiring.Services->SetEngineTiming(FastProgramTiming());
        TStartUp startUp(window, wiring, {}, hooks);
        TShutDown shutDown(window, wiring.MainHooks, wiring.RunState, wiring.TransferListe,
                           wiring.Parts.Timers, TShutDownTiming{5000, 10000});
        startUp.FormCreate();
        window.show();
        // A 2 ms poll lets IsBusy() turn false soon after the search thread ends.
        wiring.IndexSearch.PollMs = 2;

        TIndexSearchPage* page = &Ui(window).TabSheet6()->IndexPage();
        const TIndexSearchPageControls controls(*page);
        // A search by newsgroup name must find exactly the one hit, 7001, inserted above.
        controls.txtIntSuchmaschineNewsgroup()->setEditText(QStringLiteral("alt.binaries.e2e"));
        controls.cmdSucheNewsgroup()->click();
        EXPECT_TRUE(PumpUntil([&] { return !wiring.IndexSearch.IsBusy(); }, 60000));
        ASSERT_EQ(Ui(window).TabSheet6()->Session().SearchResults.size(), 1u);
        // The first row is selected before the handler is called, because the double click acts on
        // the current row. The resulting NZB import must put one transfer entry per file into the
        // list.
        controls.lstPostgreDatenausgabe()->setCurrentIndex(
            controls.lstPostgreDatenausgabe()->model()->index(0, 0));
        page->lstPostgreDatenausgabeDblClick();
        EXPECT_TRUE(PumpUntil([&] { return !wiring.IndexSearch.IsBusy(); }, 60000));
        ASSERT_EQ(list.Count(), 3);
        // In simple mode the download starts without a click. The wait ends when the run and its
        // threads are done and nothing waits any more, or earlier when a question box came up.
        EXPECT_TRUE(PumpUntil(
            [&] {
                return !questions.isEmpty() ||
                       (!wiring.Runs.IsRunning() && !wiring.Runs.EngineThreadsAlive() &&
                        !list.HasWaiting());
            },
            60000));
        EXPECT_TRUE(PumpUntil([&] { return !wiring.Runs.EngineThreadsAlive(); }, 10000));
        // Decoded files land in Download/<group>/<name> under the root and must equal the random
        // originals.
        for (const auto& [name, data] : files)
            EXPECT_EQ(testfiles::ReadBytes(root + QStringLiteral("/Download/alt.binaries.e2e/") +
                                           QString::fromStdString(name)),
                      QByteArray::fromStdString(data))
                << name;
        // The window is closed and the shutdown finalized inside the block, so the window and its
        // parts are gone before the handlers and the profile are restored below.
        window.close();
        shutDown.Finalize();
    }
    QuestionBoxHandler() = savedQuestion;
    WriteStoredProfile({});
    SetProgramFolder(QString());
    server.Stop();
}

// The close during a search that waits for a held table: after the question's "Ja" the search
// gives up its query at once, the wait form goes and the window closes, long before the query
// time-out.
TEST(IndexSearchEndToEnd, ClosingDuringAHeldSearchEndsAtOnce)
{
    TPgTestCluster& cluster = TPgTestCluster::Shared();
    ASSERT_TRUE(cluster.IsRunning()) << cluster.Error().toStdString();
    QTemporaryDir dir;
    const QString root = dir.path();
    const TSettingsGuard keptSettings;
    SetProgramFolder(root + QStringLiteral("/program/"));
    QDir().mkpath(root + QStringLiteral("/program/Daten"));
    cluster.WriteProviderIni(root + QStringLiteral("/program"));
    // A 60 s query time-out is written on top of the cluster's provider file. An end within a
    // second of the close can then only come from the search giving up, not from the time-out.
    testprovider::WriteProviderIni(root + QStringLiteral("/program"),
                                   {{"SearchDatabase/QueryTimeout", 60}},
                                   testprovider::EWrite::OnTop);
    QStringList questions;
    const auto savedQuestion = QuestionBoxHandler();
    // Only the quit question is answered "Ja"; any other question gets "no" and is still recorded.
    QuestionBoxHandler() = [&](QWidget*, const QString&, const QString& text) {
        questions << text;
        return text == ReallyQuitQuestion;
    };
    QStringList warnings;
    const auto savedWarning = WarningBoxHandler();
    WarningBoxHandler() = [&](QWidget*, const QString& text) { warnings << text; };
    WriteStoredProfile(SimpleModeProfile(1, root));
    // This connection holds posts_index locked, so the search's query blocks until the lock is
    // released after the window is gone.
    pg_conn* holder = cluster.HoldTableLocked("posts_index");
    ASSERT_NE(holder, nullptr);
    {
        TStartUpHooks hooks;
        hooks.ShowDisclaimer = [] { return false; };
        hooks.RefreshAccountInfo = [](TAccountState&) {};
        hooks.RegisterFileType = [](const QString&, const QString&, const QString&) {
            return true;
        };
        TTransferListe list;
        TEngineRunStateAdapter runState;
        TfrmMain window(list, runState);
        TMainWindowWiring wiring(window);
        TStartUp startUp(window, wiring, {}, hooks);
        TShutDown shutDown(window, wiring.MainHooks, wiring.RunState, wiring.TransferListe,
                           wiring.Parts.Timers, TShutDownTiming{5000, 10000});
        startUp.FormCreate();
        Settings.Disclaimer = QStringLiteral("yes");
        window.show();
        wiring.IndexSearch.PollMs = 2;

        const TIndexSearchPageControls page(Ui(window).TabSheet6()->IndexPage());
        page.txtIntSuchmaschineSuchbegriff()->setText(QStringLiteral("Seed"));
        QElapsedTimer clock;
        clock.start();
        qint64 closedAt = -1;
        bool closed = false;
        // The close comes 500 ms after the click, while the search is waiting on the lock;
        // closedAt records when it was asked.
        QTimer::singleShot(500, [&] {
            closedAt = clock.elapsed();
            closed = window.close();
        });
        page.cmdSucheStart()->click();
        EXPECT_TRUE(PumpUntil([&] { return !wiring.IndexSearch.IsBusy(); }, 60000));
        const qint64 ended = clock.elapsed();
        ASSERT_GE(closedAt, 0);
        // From the close to the search no longer being busy must take less than 1000 ms.
        EXPECT_LT(ended - closedAt, 1000);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(questions.value(0), ReallyQuitQuestion);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join("|").toStdString();
        EXPECT_FALSE(wiring.IndexSearch.IsBusy());
        shutDown.Finalize();
    }
    // Rolling back releases the table lock only after the shutdown, so the blocked query cannot
    // finish on its own during the test.
    PQclear(PQexec(holder, "ROLLBACK"));
    PQfinish(holder);
    QuestionBoxHandler() = savedQuestion;
    WarningBoxHandler() = savedWarning;
    WriteStoredProfile({});
    SetProgramFolder(QString());
}
