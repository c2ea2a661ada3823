// The close: which questions it asks in which case, what it saves, that it stops the engine, and
// that it empties only a cache folder that is not the download folder.
#include "tests/shell/StartUpTestFixture.h"

#include "core/TransferListFileCommands.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

namespace {

using namespace testfiles;
using ShutDownTest = StartUpFixture;

// One waiting item with a single segment. The CloseQuestions cases that have Items set use it to
// bring in the second, save-order question.
void AddWaitingItem(TTransferListe& list)
{
    auto item = std::make_unique<TTransferListeItem>();
    item->Name = QStringLiteral("offen.bin");
    item->Status = QStringLiteral("Warte auf Download");
    item->AddSegment(QStringLiteral("<x@y>"));
    list.Add(std::move(item));
}

TEST_F(ShutDownTest, CloseQuestions)
{
    // Each row gives the disclaimer value, the shutdown-after-download flag, whether the list has
    // a waiting item, the scripted answers in order, and the expected question count, close result
    // and save-as call.
    struct {
        const char* Disclaimer;
        int ShutdownFlag;
        bool Items;
        QList<bool> Answers;
        int Questions; // how many were asked
        bool Closes;
        bool SavedAs;
    } const cases[] = {
        {"yes", 0, true, {true, false}, 2, true, false},
        {"yes", 0, true, {true, true}, 2, true, true},
        {"yes", 0, false, {true}, 1, true, false},
        {"yes", 0, true, {false}, 1, false, false},
        {"yes", 1, true, {}, 0, true, false},
        {"no", 0, true, {}, 0, true, false},
    };
    // Row 1 traced: disclaimer "yes", no flag, one item. The first answer, yes, confirms the quit
    // and the second, no, refuses saving, so there are two questions, the window closes and
    // save-as is not called. Row 4 answers no first: one question and no close. Rows 5 and 6 close
    // without asking.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        // The fixture is shared by all rows, so the list, answers and counters are reset for each
        // one.
        List.Clear();
        if (c.Items)
            AddWaitingItem(List);
        Settings.Disclaimer = QString::fromLatin1(c.Disclaimer);
        RunState.SetShutdownAfterDownload(c.ShutdownFlag != 0);
        Questions.clear();
        Answers = c.Answers;
        Saves = 0;
        int savedAs = 0;
        // The hooks are set again for each row so that they count from zero into this row's
        // locals.
        Window->Hooks.SaveTransferListAs = [&] { ++savedAs; };
        int cancels = 0;
        Window->Hooks.CancelIndexSearch = [&] { ++cancels; };
        // Removing the automatic list first means its existence afterwards proves that this close
        // wrote it.
        QFile::remove(TTransferListFileCommands::AutomaticTransferListPath());
        MakeShutDown();
        EXPECT_EQ(ShutDown->FormCloseQuery(), c.Closes);
        ASSERT_EQ(Questions.size(), c.Questions);
        if (c.Questions > 0) {
            EXPECT_EQ(Questions[0], ReallyQuitQuestion);
        }
        if (c.Questions > 1) {
            EXPECT_EQ(Questions[1], SaveOrderQuestion);
        }
        EXPECT_EQ(savedAs, c.SavedAs ? 1 : 0);
        EXPECT_EQ(cancels, c.Closes ? 1 : 0) << "every close gives up a waiting index search";
        EXPECT_GE(Saves, 1) << "the settings are saved before any question";
        EXPECT_TRUE(QFileInfo::exists(TTransferListFileCommands::AutomaticTransferListPath()))
            << "automatic.mrv is written before any question";
        if (c.Closes) {
            EXPECT_EQ(RunState.DownloadState(), DownloadStopRequested)
                << "every close stops the engine, with or without questions";
        }
        // Puts the engine back to running, so the next row's stop request can be seen again.
        RunState.SetDownloadState(DownloadRunning);
    }
}

TEST_F(ShutDownTest, TheCloseEventAsksAndKeepsTheWindowOnNo)
{
    MakeShutDown();
    Window->show();
    // A no keeps the window open and visible; the later yes lets the same close call succeed.
    Answers = {false};
    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Questions, QStringList{ReallyQuitQuestion});
    Answers = {true};
    EXPECT_TRUE(Window->close());
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(ShutDownTest, ACloseEventDeliveredTwiceAsksOnce)
{
    // The window manager's close request can reach the window a second time while the first
    // query is still open or after it has decided; only "Nein" lets a later one ask again.
    AddWaitingItem(List);
    MakeShutDown();
    Window->show();
    // Sends a synchronous close event to the window and reports whether it was accepted.
    const auto deliverClose = [this] {
        QCloseEvent again;
        QApplication::sendEvent(Window.get(), &again);
        return again.isAccepted();
    };
    QList<bool> nestedAccepted;
    // While each question is open, a second close arrives nested inside it; its acceptance is
    // recorded, and the scripted answer is then returned as usual.
    QuestionBoxHandler() = [&](QWidget*, const QString&, const QString& text) {
        Questions << text;
        nestedAccepted << deliverClose();
        return Answers.isEmpty() ? false : Answers.takeFirst();
    };

    Answers = {false};
    EXPECT_FALSE(Window->close());
    EXPECT_EQ(Questions, QStringList{ReallyQuitQuestion});
    EXPECT_EQ(nestedAccepted, QList<bool>{false}) << "the open query decides";
    EXPECT_TRUE(Window->isVisible());

    Questions.clear();
    nestedAccepted.clear();
    int savedAs = 0;
    Window->Hooks.SaveTransferListAs = [&] { ++savedAs; };
    // Yes to the quit question and yes to the save-order question; both nested closes are still
    // refused.
    Answers = {true, true};
    EXPECT_TRUE(Window->close()) << "after Nein the next close asks again, and Ja closes";
    EXPECT_EQ(Questions, (QStringList{ReallyQuitQuestion, SaveOrderQuestion}));
    EXPECT_EQ(nestedAccepted, (QList<bool>{false, false}));
    EXPECT_EQ(savedAs, 1) << "the answer to the second question is kept";
    EXPECT_FALSE(Window->isVisible());

    Questions.clear();
    // The window is already closed here, so a further close is accepted without asking and without
    // a second save-as.
    EXPECT_TRUE(deliverClose()) << "a close after Ja closes without asking";
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_EQ(savedAs, 1);
}

TEST_F(ShutDownTest, CacheGuard)
{
    struct {
        const char* Case;
        QString Cache;
        bool Emptied;
    } const cases[] = {
        {"own cache", Dir.path() + QStringLiteral("/Cache"), true},
        {"cache is the download folder", Settings.Download, false},
        {"cache holds the download folder", Dir.path(), false},
        {"empty cache setting", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The download and cache files are rebuilt for every row, because a row that empties the
        // cache deletes artikel1.
        QDir().mkpath(Settings.Download + QStringLiteral("/Film"));
        WriteBytes(Settings.Download + QStringLiteral("/fertig.bin"), "download");
        QDir().mkpath(Dir.path() + QStringLiteral("/Cache/unter"));
        WriteBytes(Dir.path() + QStringLiteral("/Cache/artikel1"), "cache");
        WriteBytes(Dir.path() + QStringLiteral("/Cache/unter/bleibt"), "cache");
        Settings.Cache = c.Cache;
        Answers = {true};
        MakeShutDown();
        EXPECT_TRUE(ShutDown->FormCloseQuery());
        EXPECT_TRUE(QFileInfo::exists(Settings.Download + QStringLiteral("/fertig.bin")));
        // The file is gone exactly when the row expects the cache to be emptied.
        EXPECT_NE(QFileInfo::exists(Dir.path() + QStringLiteral("/Cache/artikel1")), c.Emptied);
        EXPECT_TRUE(QFileInfo::exists(Dir.path() + QStringLiteral("/Cache/unter/bleibt")))
            << "only files directly in the cache folder";
        // Resets the engine state that the close changed, before the next row.
        RunState.SetDownloadState(DownloadRunning);
    }
}

} // namespace
