// What start-up and close set on the window beyond the settings: the search pages, the program's
// 8-bit text files, the watch-folder timer, the reset flags and counters, the kept bounds of a
// maximised window; and the idle gauge and the tray icon's restore.
#include "tests/shell/StartUpTestFixture.h"

#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "shell/ControlStates.h"
#include "shell/ProgramTextFile.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TOverallGauge.h"
#include "shell/TVersionsinfoTab.h"
#include "shell/TfrmDisclaimer.h"
#include "shell/WindowBounds.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SearchPageControls.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

using namespace testfiles;
using WindowStateTest = StartUpFixture;

// The kept bounds are the frame's top left and the client area's size: 0/0 shows the title bar
// at the screen's corner.
QRect FrameBounds(const QWidget& w)
{
    return QRect(w.pos(), w.size());
}

void PlaceFrame(QWidget& w, const QRect& bounds)
{
    w.resize(bounds.size());
    w.move(bounds.topLeft());
}

// Lets the window's bounds settle: a rectangle is kept once it has held for a moment.
void SettleBounds()
{
    // First the window-system events of the last change, then until every window's settle
    // timer has fired: a loaded machine may take longer than the timer's own length.
    PumpUntil([] { return false; }, 150);
    PumpUntil(
        [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                const auto* t = w->findChild<QTimer*>(QStringLiteral("BoundsSettle"),
                                                      Qt::FindDirectChildrenOnly);
                if (t != nullptr && t->isActive())
                    return false;
            }
            return true;
        },
        10000);
}

QStringList VisibleSearchPages(TSearchTab* tab)
{
    QStringList pages;
    QTabWidget* inner = SearchUi(*tab).sPageControl2();
    for (int i = 0; i < inner->count(); ++i) {
        if (inner->isTabVisible(i))
            pages << inner->widget(i)->objectName();
    }
    return pages;
}

TEST(ProgramTextFile, WindowsCodePageUnlessMarkedUtf8)
{
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Text;
    } cases[] = {
        {"8-bit umlauts and the euro sign",
         QByteArray("Gr\xF6\xDF"
                    "e \xE4\xFC \x80"),
         QStringLiteral("Größe äü €")},
        {"UTF-8 with its mark",
         QByteArray("\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
                    "e"),
         QStringLiteral("Größe")},
        // Without the mark the bytes are the code page's, as the update server ships them.
        {"UTF-8 without a mark",
         QByteArray("Gr\xC3\xB6"
                    "e"),
         QStringLiteral("GrÃ¶e")},
        {"a mark before 8-bit text",
         QByteArray("\xEF\xBB\xBFGr\xF6\xDF"
                    "e"),
         QStringLiteral("ï»¿Größe")},
        {"empty", QByteArray(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeProgramText(c.Bytes).toStdString(), c.Text.toStdString()) << c.Name;
}

TEST_F(WindowStateTest, StartUpReadsTheTextFilesHidesTheIndexSearchAndResetsTheFlags)
{
    WriteBytes(Program + QStringLiteral("Daten/Histrorie.txt"), "Version 1017: gr\xF6\xDF"
                                                                "ere Leitungen\n");
    WriteBytes(Program + QStringLiteral("Daten/Lizenz.txt"), "Bedingungen f\xFCr Nutzer\n");
    Settings.Disclaimer = QStringLiteral("no");
    QString disclaimerText;
    DisclaimerAnswer = [&] {
        TfrmLizenz dialog;
        disclaimerText = Control<QPlainTextEdit>(dialog, "sRichEdit1")->toPlainText();
        dialog.reject();
        return dialog.QuitRequested();
    };
    MakeStartUp();
    StartUp->FormCreate();
    EXPECT_EQ(disclaimerText.toStdString(), "Bedingungen für Nutzer\n");
    EXPECT_EQ(Ui(*Window).txtVersionsinfo()->toPlainText().toStdString(),
              "Version 1017: größere Leitungen\n");
    // The window's search session starts with NZB files going into the transfer list.
    EXPECT_EQ(IndexUi(Ui(*Window).TabSheet6()->IndexPage()).rdbPostgreDateien()->text(),
              QStringLiteral("alle Dateien"));

    // The search tab shows two pages, also once the page setting has shown every tab.
    Settings.Page = QStringLiteral("01234567");
    ApplyPageTabs(*Window);
    Window->cmdHauptLeisteSucheClick();
    EXPECT_EQ(VisibleSearchPages(Ui(*Window).TabSheet6()),
              (QStringList{QStringLiteral("sTabSheet4"), QStringLiteral("sTabSheet7")}));
}

TEST_F(WindowStateTest, TheWatchFolderTimerRunsForAnyValueButZero)
{
    const struct {
        const char* Aktiviert;
        bool Runs;
    } cases[] = {{"0", false}, {"1", true}, {"2", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Aktiviert);
        Settings.Aktiviert = QString::fromLatin1(c.Aktiviert);
        Settings.AutomaticZeit = QStringLiteral("45000");
        Ui(*Window).tmrSilentDownload()->stop();
        MakeStartUp();
        StartUp->FormCreate();
        EXPECT_EQ(Ui(*Window).tmrSilentDownload()->isActive(), c.Runs);
        if (c.Runs) {
            EXPECT_EQ(Ui(*Window).tmrSilentDownload()->interval(), 45000);
        }
    }
}

// Only the normal state's bounds are kept: whatever the window is at close, it opens again
// where the user last had it as a normal window.
TEST_F(WindowStateTest, CloseKeepsTheLastNormalBoundsWhateverTheStateAndResetsTheByteCount)
{
    const QRect normal(40, 50, 1150, 600);
    const struct {
        const char* Name;
        std::function<void(TfrmMain&)> Act;
        QRect Kept;
    } cases[] = {
        {"normal, then moved and resized",
         [](TfrmMain& w) {
             PlaceFrame(w, {60, 70, 1200, 700});
         },
         QRect(60, 70, 1200, 700)},
        {"maximised", [](TfrmMain& w) { w.showMaximized(); }, normal},
        {"full screen", [](TfrmMain& w) { w.showFullScreen(); }, normal},
        {"minimised", [](TfrmMain& w) { w.showMinimized(); }, normal},
        {"maximised, then restored and moved",
         [](TfrmMain& w) {
             w.showMaximized();
             SettleBounds();
             w.showNormal();
             SettleBounds();
             w.move(w.pos() + QPoint(5, 5));
         },
         normal.translated(5, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.Maximiert = QStringLiteral("0");
        MakeStartUp();
        StartUp->FormCreate();
        MakeShutDown();
        Window->showNormal();
        // Back from full screen the frame's size is known only once the window is shown again.
        SettleBounds();
        PlaceFrame(*Window, normal);
        SettleBounds();
        c.Act(*Window);
        SettleBounds();
        RunState.SetTotalDownloadedBytes(123456);
        Answers = {true};
        EXPECT_TRUE(ShutDown->FormCloseQuery());
        EXPECT_EQ(
            QRect(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight),
            c.Kept);
        EXPECT_EQ(RunState.TotalDownloadedBytes(), 0);
        Window->hide();
    }

    // Put back as kept, the window lands where it was, not shifted.
    Settings.Maximiert = QStringLiteral("0");
    Window->show();
    Window->ApplyWindowBounds();
    PumpEvents();
    EXPECT_FALSE(Window->isMaximized());
    EXPECT_EQ(FrameBounds(*Window), cases[std::size(cases) - 1].Kept);
}

// A start with Maximiert "1" gives the window its kept bounds before it maximises: those are
// what it returns to, and what the next close keeps.
TEST_F(WindowStateTest, AMaximisedStartKeepsTheStoredNormalBounds)
{
    Settings.Maximiert = QStringLiteral("1");
    Settings.FormLeft = 300;
    Settings.FormTop = 200;
    Settings.FormWidth = 1150;
    Settings.FormHeight = 600;
    MakeStartUp();
    StartUp->FormCreate();
    MakeShutDown();
    Window->show();
    SettleBounds();
    ASSERT_TRUE(Window->isMaximized());
    const QPoint frame = Window->geometry().topLeft() - Window->pos();
    EXPECT_EQ(Window->normalGeometry().translated(-frame), QRect(300, 200, 1150, 600));
    Answers = {true};
    EXPECT_TRUE(ShutDown->FormCloseQuery());
    EXPECT_EQ(QRect(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight),
              QRect(300, 200, 1150, 600));
    Window->showNormal();
    SettleBounds();
    EXPECT_EQ(FrameBounds(*Window), QRect(300, 200, 1150, 600));
}

TEST(WindowBounds, FitIntoArea)
{
    const QMargins frame(3, 25, 3, 3);
    const QSize minimum(850, 550);
    const QRect laptop(0, 0, 1366, 738); // 1366 x 768 less a 30-pixel panel
    const struct {
        const char* Case;
        QRect Bounds, Area, Shown;
    } cases[] = {
        {"fits: unchanged", {194, 107, 1043, 600}, laptop, {194, 107, 1043, 600}},
        {"the default is too high", {194, 107, 1043, 842}, laptop, {194, 0, 1043, 710}},
        {"too wide and too high", {0, 0, 1600, 900}, laptop, {0, 0, 1360, 710}},
        {"off to the right and below", {1200, 700, 900, 600}, laptop, {460, 110, 900, 600}},
        {"above and left of the area", {-300, -50, 900, 600}, laptop, {0, 0, 900, 600}},
        {"on a second screen", {2000, 100, 900, 600}, {1366, 0, 1920, 1200}, {2000, 100, 900, 600}},
        {"the area is smaller than the minimum: top left stays reachable",
         {100, 100, 1043, 842},
         {0, 0, 800, 560},
         {0, 0, 850, 550}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitIntoArea(c.Bounds, frame, minimum, c.Area), c.Shown) << c.Case;
}

// A window whose kept bounds do not fit the screen they lie on is shown fitted into it; the kept
// bounds change only when the user moves or resizes it.
TEST_F(WindowStateTest, BoundsOutsideASmallScreenAreFitted)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the test main's offscreen screens";
    const QRect laptop = screens[1]->availableGeometry();
    ASSERT_EQ(laptop.size(), QSize(1366, 768));
    const struct {
        const char* Case;
        QRect Kept;
        QRect Area;
    } cases[] = {
        {"the default bounds on the laptop's screen", QRect(laptop.x() + 194, 107, 1043, 842),
         laptop},
        {"beyond every screen", QRect(9000, 5000, 1043, 842),
         QGuiApplication::primaryScreen()->availableGeometry()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Settings.Maximiert = QStringLiteral("0");
        Settings.FormLeft = c.Kept.x();
        Settings.FormTop = c.Kept.y();
        Settings.FormWidth = c.Kept.width();
        Settings.FormHeight = c.Kept.height();
        MakeStartUp();
        StartUp->FormCreate();
        MakeShutDown();
        Window->show();
        SettleBounds();
        EXPECT_TRUE(c.Area.contains(Window->frameGeometry()))
            << "frame " << Window->frameGeometry().x() << "," << Window->frameGeometry().y() << " "
            << Window->frameGeometry().width() << "x" << Window->frameGeometry().height();
        // The width fits and stays (where the test platform's fonts need no wider minimum).
        EXPECT_EQ(Window->width(), qMax(1043, Window->minimumWidth()));
        EXPECT_EQ(
            QRect(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight),
            c.Kept)
            << "showing fitted keeps the kept bounds";
        Answers = {true};
        EXPECT_TRUE(ShutDown->FormCloseQuery());
        EXPECT_EQ(
            QRect(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight),
            c.Kept)
            << "so does a close before the user moved it";
        Window->hide();
    }

    // Moved by the user, the window's own bounds are kept again.
    Window->show();
    SettleBounds();
    const QRect moved(laptop.x() + 100, 50, 1150, 600);
    PlaceFrame(*Window, moved);
    SettleBounds();
    EXPECT_EQ(QRect(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight),
              moved);
}

TEST(OverallGauge, AnEmptyOrderShowsZeroPercentAndStaysStill)
{
    TShellFixture f;
    f.Window->show();
    auto* gauge = f.Window->findChild<QProgressBar*>(QStringLiteral("prbGesamtDownload"));
    ASSERT_NE(qobject_cast<TOverallGauge*>(gauge), nullptr);
    gauge->setRange(0, 0);
    EXPECT_EQ(gauge->text(), QStringLiteral("0%"));
    PumpEvents();
    const QImage first = gauge->grab().toImage();
    // A busy bar would have moved within this time.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_EQ(gauge->grab().toImage(), first);
    gauge->setMaximum(4);
    gauge->setValue(1);
    EXPECT_EQ(gauge->text(), QStringLiteral("25%"));
}

TEST(TrayIcon, OnlyADoubleClickRestoresTheWindow)
{
    TShellFixture f;
    const struct {
        QSystemTrayIcon::ActivationReason Reason;
        bool Restores;
    } cases[] = {{QSystemTrayIcon::Trigger, false},
                 {QSystemTrayIcon::MiddleClick, false},
                 {QSystemTrayIcon::Context, false},
                 {QSystemTrayIcon::DoubleClick, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Reason));
        f.Window->hide();
        f.Window->TakeTrayRestore();
        emit Ui(*f.Window).CoolTrayIcon1()->activated(c.Reason);
        EXPECT_EQ(f.Window->isVisible(), c.Restores);
        EXPECT_EQ(f.Window->TrayRestorePending(), c.Restores);
    }
}

} // namespace
