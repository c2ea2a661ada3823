// The start-up's branches: the first installation hands over to the Updater, the disclaimer's
// three answers, the folders, the automatic transfer list, and the command-line files and the
// hand-overs at the window's first show.
#include "tests/shell/StartUpTestFixture.h"

#include "core/TransferListFileCommands.h"
#include "shell/TMainTimers.h"
#include "shell/TfrmDisclaimer.h"
#include "shell/TfrmSplash.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

using namespace testfiles;

TEST(StartUpSplash, FirstInstallationFlagZeroStartsTheUpdaterWithTinyMorva)
{
    struct {
        const char* Stored; // nullptr: no value
        bool HandsOver;
    } const cases[] = {{"0", true}, {"1", false}, {"", false}, {nullptr, false}};
    for (const auto& c : cases) {
        auto store = OpenSettingsStore();
        if (c.Stored == nullptr)
            store->remove(QStringLiteral("Update/FInstMorva"));
        else
            store->setValue(QStringLiteral("Update/FInstMorva"), QString::fromLatin1(c.Stored));
        // Programm is set to "00000" so that the hand-over case can show it being overwritten with
        // the installed version.
        store->setValue(QStringLiteral("Update/Programm"), QStringLiteral("00000"));
        SyncSettingsStore(*store);
        QStringList started;
        const bool handsOver =
            TfrmSplash::StartFirstInstallation([&](const QString& program, const QStringList& a) {
                started << QFileInfo(program).fileName() << a;
                return true;
            });
        EXPECT_EQ(handsOver, c.HandsOver) << (c.Stored ? c.Stored : "(none)");
        // One plain argument: quotes would reach the Updater as part of the keyword.
        EXPECT_EQ(started, c.HandsOver ? QStringList({QStringLiteral("morvantigrade-updater"),
                                                      QStringLiteral("TinyMorva")})
                                       : QStringList())
            << (c.Stored ? c.Stored : "(none)");
        // The Updater reloads the libraries of the installed version, not of version 0.
        if (c.HandsOver) {
            EXPECT_EQ(ReadStoredValue(QStringLiteral("Update/Programm")), ProgramVersionText);
        }
    }
    // Removes the key again, so later tests in this process do not see the flag.
    auto store = OpenSettingsStore();
    store->remove(QStringLiteral("Update/FInstMorva"));
    SyncSettingsStore(*store);
}

TEST(StartUpSplash, ClosesOnlyAfterItsMinimumTimeAndThePermission)
{
    // The constructor argument is the splash's minimum time. AllowClose right after show must not
    // close it yet.
    auto* splash = new TfrmSplash(50);
    QPointer<TfrmSplash> alive(splash);
    splash->show();
    splash->AllowClose(true);
    EXPECT_TRUE(alive && splash->isVisible()) << "the minimum time has not passed";
    // Up to 200 rounds of 5 ms, flushing deferred deletes each time, until the QPointer turns null
    // because the splash was deleted.
    for (int i = 0; i < 200 && alive; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    EXPECT_FALSE(alive);

    auto* waiting = new TfrmSplash(1);
    QPointer<TfrmSplash> stays(waiting);
    waiting->show();
    // With a short minimum time and no permission, 20 rounds of 2 ms leave the splash open.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_TRUE(stays && waiting->isVisible()) << "no permission yet";
    waiting->AllowClose(true);
    // Once the time has passed, the permission alone closes it; flushing deferred deletes
    // completes the deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(stays);
}

using StartUpTest = StartUpFixture;

// Shows the disclaimer as the start does and hands it to answer once it is the modal window
// with the focus; after 5 s whatever is modal is closed instead. True when the start ends.
bool ShowDisclaimerAnd(const std::function<void(TfrmLizenz&)>& answer)
{
    int ticks = 0;
    QTimer poll;
    poll.setInterval(20);
    // The timer fires inside the modal loop that ShowDisclaimer runs; 250 ticks of 20 ms make the
    // 5 s limit.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TfrmLizenz*>(QApplication::activeModalWidget());
        // Waits until the dialog's window also has the focus, so that key presses reach it.
        if (dialog != nullptr && dialog->windowHandle() != nullptr &&
            QGuiApplication::focusWindow() == dialog->windowHandle()) {
            poll.stop();
            answer(*dialog);
        } else if (++ticks > 250) {
            poll.stop();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start();
    return DefaultStartUpHooks().ShowDisclaimer();
}

TEST_F(StartUpTest, DisclaimerAnswers)
{
    // The dialog shows the text of this file, which is checked below as shownText.
    WriteBytes(Program + QStringLiteral("Daten/Lizenz.txt"), "Unsere Bedingungen\n");
    struct {
        const char* Answer;
        bool Quit;
        const char* Disclaimer;
    } const cases[] = {{"agree", false, "yes"}, {"decline", true, "no"}, {"close", false, "no"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        // Set back to "no" before each row, so that each start asks again.
        Settings.Disclaimer = QStringLiteral("no");
        // The disk check of the case before would make the cache folder again.
        Ui(*Window).tmrFestplatte()->stop();
        QDir(Settings.Cache).removeRecursively();
        AccountQueries = 0;
        QString shownText;
        // The answer builds a dialog, reads its text, presses the row's button or rejects it, and
        // reports whether it asked to quit.
        DisclaimerAnswer = [&] {
            TfrmLizenz dialog;
            shownText = Control<QPlainTextEdit>(dialog, "sRichEdit1")->toPlainText();
            if (qstrcmp(c.Answer, "agree") == 0)
                Control<QPushButton>(dialog, "cmdEinverstanden")->click();
            else if (qstrcmp(c.Answer, "decline") == 0)
                Control<QPushButton>(dialog, "cmdAblehnen")->click();
            else
                dialog.reject();
            return dialog.QuitRequested();
        };
        MakeStartUp();
        StartUp->FormCreate();
        EXPECT_EQ(shownText, QStringLiteral("Unsere Bedingungen\n"));
        EXPECT_EQ(StartUp->QuitRequested(), c.Quit);
        EXPECT_EQ(Settings.Disclaimer, QString::fromLatin1(c.Disclaimer));
        if (qstrcmp(c.Answer, "close") != 0) {
            EXPECT_EQ(ReadStoredValue(QStringLiteral("Settings/Disclaimer")),
                      QString::fromLatin1(c.Disclaimer))
                << "stored at once";
        }
        const bool goesOn = !StartUp->QuitRequested();
        // Only a start that goes on queries the account and makes the cache folder.
        EXPECT_EQ(AccountQueries, goesOn ? 1 : 0) << "the start ends after a declined disclaimer";
        EXPECT_EQ(QFileInfo(Settings.Cache).isDir(), goesOn);
    }
    // One disclaimer per row, three in all.
    EXPECT_EQ(Disclaimers, 3);
}

// At start-up the main window exists but is not shown (and may sit anywhere): the disclaimer
// takes the middle of the screen, as the splash does.
TEST_F(StartUpTest, TheDisclaimerShowsCentredOnItsScreen)
{
    // The hidden main window sits off centre, so a centred dialog cannot simply be following it.
    Window->setGeometry(300, 200, 900, 600);
    ASSERT_FALSE(Window->isVisible());
    QRect shown;
    QRect screenArea;
    ShowDisclaimerAnd([&](TfrmLizenz& dialog) {
        shown = dialog.geometry();
        screenArea = dialog.screen()->availableGeometry();
        dialog.reject();
    });
    ASSERT_TRUE(shown.isValid()) << "the disclaimer did not show";
    EXPECT_EQ(shown.size(), QSize(606, 575));
    // Allows one pixel of difference, which covers a centre rounded from odd sizes.
    EXPECT_LE((shown.center() - screenArea.center()).manhattanLength(), 1)
        << shown.x() << "," << shown.y() << " on " << screenArea.width() << "x"
        << screenArea.height();
}

// Escape, as the key reaches the dialog's window, answers nothing: the dialog stays until a
// button decides, and the program does not start behind an unanswered disclaimer.
TEST_F(StartUpTest, EscapeLeavesTheDisclaimerOpenUntilAButtonAnswers)
{
    Settings.Disclaimer = QStringLiteral("no");
    bool openAfterEscape = false;
    const bool quit = ShowDisclaimerAnd([&](TfrmLizenz& dialog) {
        // Escape is sent twice to the dialog's window, and the events are pumped before the state
        // is read.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        PumpEvents();
        openAfterEscape = dialog.isVisible() && !dialog.QuitRequested() &&
                          Settings.Disclaimer == QLatin1String("no");
        // Declining ends the dialog, so ShowDisclaimerAnd returns true and the setting stays "no".
        Control<QPushButton>(dialog, "cmdAblehnen")->click();
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(quit);
    EXPECT_EQ(Settings.Disclaimer, QStringLiteral("no"));
}

TEST_F(StartUpTest, AnAcceptedOrOtherDisclaimerValueShowsNoDialog)
{
    // Any value other than "no", here "yes" and "vielleicht", starts without the dialog.
    for (const char* value : {"yes", "vielleicht"}) {
        Settings.Disclaimer = QString::fromLatin1(value);
        MakeStartUp();
        StartUp->FormCreate();
        EXPECT_FALSE(StartUp->QuitRequested());
    }
    EXPECT_EQ(Disclaimers, 0);
    const QStringList types{QStringLiteral(".nzb"), QStringLiteral(".mrv")};
    // Two starts, each registering .nzb and then .mrv.
    EXPECT_EQ(FileTypes, types + types) << "both file types at each start";
    for (const QString& folder :
         {Settings.Cache, Settings.Download, Wiring->NewsServers.CacheFolder(),
          Program + QStringLiteral("Help"), LogDir})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

TEST_F(StartUpTest, AFolderThatCannotBeMadeIsReportedAndTheStartGoesOn)
{
    // A plain file named blocker makes any folder below it impossible to create.
    WriteBytes(Dir.path() + QStringLiteral("/blocker"), "x");
    Settings.Cache = Dir.path() + QStringLiteral("/blocker/Cache");
    MakeStartUp();
    StartUp->FormCreate();
    EXPECT_TRUE(
        Window->MemoLines(MainLogChannel)
            .join(QLatin1Char('\n'))
            .contains(QStringLiteral("Das Cache Verzeichnis konnte nicht angelegt werden !")));
    // The failure is logged, yet the download folder is still made and the account is still
    // queried.
    EXPECT_TRUE(QFileInfo(Settings.Download).isDir());
    EXPECT_EQ(AccountQueries, 1);
}

// A transfer list as the program writes it, with one waiting item.
QByteArray SavedListBytes(TMainWindowWiring& wiring, TTransferListe& list, const QString& path)
{
    auto item = std::make_unique<TTransferListeItem>();
    item->Name = QStringLiteral("gespeichert.bin");
    item->Status = QStringLiteral("Warte auf Download");
    item->Directory = QStringLiteral("Alt");
    item->AddSegment(QStringLiteral("<a@b>"));
    list.Add(std::move(item));
    // The list is written through the program's own save, emptied again, and the written bytes are
    // returned for the rows to rewrite.
    wiring.TransferFile.SaveTransferList(path);
    list.Clear();
    return ReadBytes(path);
}

TEST_F(StartUpTest, AutomaticTransferListRule)
{
    const QString mrv = Settings.MRVPfad + AutomaticTransferListName;
    const QString mrx = Settings.MRVPfad + AutomaticCompanionName;
    const QByteArray good = SavedListBytes(*Wiring, List, mrv);
    ASSERT_FALSE(good.isEmpty());
    struct {
        const char* Automatic;
        QByteArray List;
        int CompanionBytes; // -1: none
        bool Preloaded;
        const char* StoredAutomatic;
        int Items;
        bool FilesKept;
    } const cases[] = {
        {"20000", good, -1, false, "20000", 1, true},
        {"5000", good, -1, false, "20000", 1, true},
        {"20000", good, 3840, false, "20000", 1, true},
        {"20000", good, 3839, false, "20000", 0, false},
        {"0", good, 3840, false, "0", 0, false},
        {"20000", good, -1, true, "20000", 2, true},
        {"20000", "kein Auftrag", -1, false, "20000", 0, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        List.Clear();
        // Row 6 starts with two items already in the list and still ends with 2, so the saved item
        // is not added to them.
        for (int i = 0; c.Preloaded && i < 2; ++i) {
            auto item = std::make_unique<TTransferListeItem>();
            item->Name = QStringLiteral("schon da %1").arg(i);
            List.Add(std::move(item));
        }
        WriteBytes(mrv, c.List);
        QFile::remove(mrx);
        if (c.CompanionBytes >= 0)
            WriteBytes(mrx, QByteArray(c.CompanionBytes, 'x'));
        Settings.Automatic = QString::fromLatin1(c.Automatic);
        MakeStartUp();
        StartUp->FormCreate();
        EXPECT_EQ(Settings.Automatic, QString::fromLatin1(c.StoredAutomatic));
        EXPECT_EQ(List.Count(), c.Items);
        EXPECT_EQ(QFileInfo::exists(mrv), c.FilesKept);
        // The automatic save timer runs unless Automatic is "0".
        EXPECT_EQ(Ui(*Window).timAutomaticSpeichern()->isActive(), Settings.Automatic != "0");
    }
}

TEST_F(StartUpTest, CommandLineFilesOpenOnceAtTheFirstShowAndEarlyHandOversWait)
{
    QStringList calls;
    Window->Hooks.ImportNZBFiles = [&](const QString& p) { calls << QStringLiteral("nzb ") + p; };
    Window->Hooks.OpenTransferListFile = [&](const QString& p) {
        calls << QStringLiteral("mrv ") + p;
    };
    // The empty argument and the .txt file open nothing. The extension check ignores case, and a
    // name without a dot opens as an NZB.
    MakeStartUp({QStringLiteral("/a/eins.NZB"), QString(), QStringLiteral("/a/liste.Mrv"),
                 QStringLiteral("/a/notiz.txt"), QStringLiteral("/a/ohnepunktnzb")});
    StartUp->FormCreate();
    // A handed command line quotes the program first and then the file; before the first show it
    // is only kept.
    InstanceArguments.ReceiveHandedCommandLine(QStringLiteral("\"/prog\" \"/b/zwei.nzb\""));
    EXPECT_TRUE(calls.isEmpty()) << "a hand-over before the first show waits";

    Window->show();
    PumpEvents();
    const QStringList once{QStringLiteral("nzb /a/eins.NZB"), QStringLiteral("mrv /a/liste.Mrv"),
                           QStringLiteral("nzb /a/ohnepunktnzb"),
                           QStringLiteral("nzb /b/zwei.nzb")};
    // At the show, the start's files open first, in the order given, and the waiting hand-over
    // opens last.
    EXPECT_EQ(calls, once);

    Window->hide();
    Window->show();
    PumpEvents();
    Window->hide();
    // A restore from the tray, with its pending flag cleared by the events, must not replay the
    // files either.
    Window->ShowWindow1Click();
    PumpEvents();
    EXPECT_FALSE(Window->TrayRestorePending());
    EXPECT_EQ(calls, once) << "neither a second show nor a tray restore opens them again";

    // Once the window has been shown, a hand-over opens the file at once, without pumping events.
    InstanceArguments.ReceiveHandedCommandLine(QStringLiteral("\"/prog\" \"/c/drei.mrv\""));
    EXPECT_EQ(calls.last(), QStringLiteral("mrv /c/drei.mrv")) << "after the show: at once";
}

TEST_F(StartUpTest, SimpleModeArmsTheBeginnerConnectAtTheShow)
{
    for (const char* mode : {"0", "1"}) {
        Settings.Modus = QString::fromLatin1(mode);
        // The timer is stopped before each mode, so a timer armed for the previous mode cannot
        // pass the check.
        Ui(*Window).tmrBeginnerConnect()->stop();
        MakeStartUp();
        StartUp->FormCreate();
        Window->show();
        PumpEvents();
        EXPECT_EQ(Ui(*Window).tmrBeginnerConnect()->isActive(), Settings.Modus == "0") << mode;
        Window->hide();
    }
}

} // namespace
