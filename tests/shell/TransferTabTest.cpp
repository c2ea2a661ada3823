// The transfer tab: drag-and-drop and moves, sorting, the selection by name, deleting, status
// and folder changes, the pop-up menu's rules, keys and drawing classes.
#include "core/DateTimeFormat.h"
#include "core/TransferStatus.h"
#include "engine/EngineRun.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TSkin.h"
#include "shell/TTransferItemDelegate.h"
#include "shell/TTransferListModel.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/EventLoopProbe.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Items "0".."9" in that order.
void TenItems(TShellFixture& f)
{
    for (int i = 0; i < 10; ++i)
        f.AddItem(QString::number(i));
}

// Joins the names with no separator, so ten one-character names read as the row order, for example
// "0123456789".
QString Order(const TShellFixture& f)
{
    return f.Names().join(QString());
}

} // namespace

TEST(TransferDrop, MovesTheSelectionAsOneBlock)
{
    struct Case {
        QList<int> selected;
        int target;
        const char* order;
        QList<int> selectedAfter;
    };
    // Worked case three: taking items 2 and 5 out leaves 0 1 3 4 6 7 8 9; they go in after item 8,
    // the item that stood on row 8, giving 0134678259 with the moved items on rows 7 and 8.
    const Case cases[] = {
        {{5, 6}, 2, "0156234789", {2, 3}},  // onto a row above: before it
        {{2, 3}, 7, "0145672389", {6, 7}},  // onto a row below: after it
        {{2, 5}, 8, "0134678259", {7, 8}},  // after the former row 8's item
        {{2, 3}, 3, "0123456789", {2, 3}},  // onto a selected row: nothing
        {{2, 3}, -1, "0123456789", {2, 3}}, // beside the rows: nothing
    };
    // A fresh fixture per case, so one case's drop cannot shift the next case's rows.
    for (const Case& c : cases) {
        TShellFixture f;
        TenItems(f);
        f.SelectRows(c.selected);
        Ui(*f.Window).TabSheet5()->DropSelectionOnRow(c.target);
        EXPECT_EQ(Order(f), QString::fromLatin1(c.order)) << c.order;
        EXPECT_EQ(Ui(*f.Window).txtXMLAusgabe()->SelectedRows(), c.selectedAfter) << c.order;
    }
}

TEST(TransferDrop, EdgesSetTheScrollDirectionAndTheTimerScrollsAPage)
{
    struct Case {
        int y;
        int direction;
    };
    // With a height of 300, y from 0 to 14 scrolls up, 286 to 299 scrolls down and 15 to 285 not
    // at all: a band of 15 pixels at the top and 14 at the bottom.
    for (const Case c :
         {Case{0, -1}, Case{14, -1}, Case{15, 0}, Case{285, 0}, Case{286, 1}, Case{299, 1}})
        EXPECT_EQ(TTransferListView::EdgeDirection(c.y, 300), c.direction) << c.y;

    TShellFixture f;
    // Three hundred rows give the scroll bar room to move down and then back up, which the checks
    // below need.
    f.AddItems(300);
    f.Window->resize(1157, 770);
    f.Window->ShowMainTab(Ui(*f.Window).TabSheet5());
    f.Window->show();
    TTransferTab& t = *Ui(*f.Window).TabSheet5();
    QScrollBar* bar = Ui(*f.Window).txtXMLAusgabe()->verticalScrollBar();
    Ui(*f.Window).txtXMLAusgabe()->SetDragScrollDirection(1);
    // One tick per direction: 1 moves the bar down, 0 leaves it where it is, -1 moves it back up,
    // each checked against the value after the first tick.
    t.tmrScrollenTimer();
    const int down = bar->value();
    EXPECT_GT(down, 0);
    Ui(*f.Window).txtXMLAusgabe()->SetDragScrollDirection(0);
    t.tmrScrollenTimer();
    EXPECT_EQ(bar->value(), down);
    Ui(*f.Window).txtXMLAusgabe()->SetDragScrollDirection(-1);
    t.tmrScrollenTimer();
    EXPECT_LT(bar->value(), down);
    Ui(*f.Window).txtXMLAusgabe()->SetDragScrollDirection(0);

    // A drag from elsewhere is refused.
    QMimeData mime;
    mime.setData(TTransferListModel::DragMimeType(), "rows");
    // The MIME data carries the list's own drag type, yet the move is still refused, so the type
    // alone does not make a drag acceptable.
    QDragMoveEvent move(QPoint(40, 3), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Ui(*f.Window).txtXMLAusgabe()->viewport(), &move);
    EXPECT_FALSE(move.isAccepted());
}

TEST(TransferMove, TopAndBottomKeepTheSelectedItemsInOrder)
{
    TShellFixture f;
    TenItems(f);
    f.SelectRows({3, 5, 8});
    // To top: the selected items 3, 5 and 8 keep their order at the front, the rest follow in
    // theirs, and the selection moves with them to rows 0 to 2; to bottom then sends the same
    // three after 0124679.
    Ui(*f.Window).TabSheet5()->MoveSelectedToTop();
    EXPECT_EQ(Order(f), QStringLiteral("3580124679"));
    EXPECT_EQ(Ui(*f.Window).txtXMLAusgabe()->SelectedRows(), (QList<int>{0, 1, 2}));
    Ui(*f.Window).TabSheet5()->MoveSelectedToBottom();
    EXPECT_EQ(Order(f), QStringLiteral("0124679358"));
    EXPECT_EQ(Ui(*f.Window).txtXMLAusgabe()->SelectedRows(), (QList<int>{7, 8, 9}));
}

TEST(TransferSort, EachHeaderClickFlipsTheSharedDirection)
{
    TShellFixture f;
    for (const char* name : {"b", "c", "a"})
        f.AddItem(QString::fromLatin1(name));
    f.List.Item(0)->Group1 = QStringLiteral("g2");
    f.List.Item(1)->Group1 = QStringLiteral("g3");
    f.List.Item(2)->Group1 = QStringLiteral("g1");
    QHeaderView* header = Ui(*f.Window).txtXMLAusgabe()->header();
    // The first click on a column sorts descending, so b, c, a becomes c, b, a; each further click
    // flips the direction.
    Ui(*f.Window).TabSheet5()->txtXMLAusgabeColumnClick(ColName);
    EXPECT_EQ(Order(f), QStringLiteral("cba"));
    Ui(*f.Window).TabSheet5()->txtXMLAusgabeColumnClick(ColName);
    EXPECT_EQ(Order(f), QStringLiteral("abc"));
    Ui(*f.Window).TabSheet5()->txtXMLAusgabeColumnClick(ColName);
    EXPECT_EQ(Order(f), QStringLiteral("cba"));
    // The next column sorts with the flag flipped back: ascending by group.
    emit header->sectionClicked(ColGroup);
    EXPECT_EQ(Order(f), QStringLiteral("abc"));
    EXPECT_FALSE(Ui(*f.Window).TabSheet5()->LastClickDescending());
}

TEST(TransferSort, TheSelectedItemsStaySelectedByName)
{
    TShellFixture f;
    TenItems(f);
    f.SelectRows({1, 2, 7});
    Ui(*f.Window).TabSheet5()->txtXMLAusgabeColumnClick(ColName);
    // The selection follows the names, not the row numbers: "7", "2" and "1" end up on rows 2, 7
    // and 8 of the descending order.
    EXPECT_EQ(Order(f), QStringLiteral("9876543210"));
    EXPECT_EQ(Ui(*f.Window).txtXMLAusgabe()->SelectedRows(), (QList<int>{2, 7, 8}));
    EXPECT_EQ(f.List.SelectionCount(), 3);
}

TEST(TransferSort, ADateThatIsNoDateLeavesTheOrderAndReportsTheError)
{
    TShellFixture f;
    TenItems(f);
    f.List.Item(4)->NZBDate = QStringLiteral("kein Datum");
    // With DebugModus at "1" the failed sort is expected as exactly one line in the error log,
    // naming TTransferListView.
    Settings.DebugModus = QStringLiteral("1");
    Ui(*f.Window).TabSheet5()->txtXMLAusgabeColumnClick(ColNZBDate);
    EXPECT_EQ(Order(f), QStringLiteral("0123456789"));
    const QStringList errors = f.Window->MemoLines(ErrorLogChannel);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Fehler Debug LOG : In der Klasse "
                                                  "TTransferListView ist der folgende Fehler")));
}

// The item being downloaded, and the one being decoded (its decode still writes to it from the
// decode's own thread), stay in the list when they are selected.
TEST(TransferDelete, TheRunningItemIsNeverDeleted)
{
    for (const QString& running : {StatusStarting, StatusDecoding}) {
        SCOPED_TRACE(running.toStdString());
        TShellFixture f;
        TenItems(f);
        // Only item 3 is running; of the selection 2, 3, 4 the items 2 and 4 go, leaving eight
        // rows, and the status bar gauge's maximum follows the new count.
        f.List.Item(3)->Status = running;
        f.SelectRows({2, 3, 4});
        QString asked;
        // Stands in for the question box: it records the question and answers yes, so the deletion
        // goes ahead.
        Ui(*f.Window).TabSheet5()->Confirm = [&](const QString& q) {
            asked = q;
            return true;
        };
        Ui(*f.Window).TabSheet5()->DeleteSelectedTransfers();
        EXPECT_EQ(asked, QStringLiteral("Möchten Sie die Auswahl wirklich löschen ?"));
        EXPECT_EQ(Order(f), QStringLiteral("01356789"));
        EXPECT_EQ(Ui(*f.Window).txtXMLAusgabe()->model()->rowCount(), 8);
        EXPECT_EQ(Ui(*f.Window).stbStatus()->GaugeMaximum(), 8);
    }
}

// "Auswahl löschen" of 4,000 rows: the Delete key and the answered question are handled in one
// pass of the event loop, which then goes on serving its timers; the view is reset once, not per
// row. Names repeat: a selected row takes one item of its name, the last one first.
TEST(TransferDelete, FourThousandEntriesGoInOnePassOfTheEventLoop)
{
    TShellFixture f;
    f.Window->show();
    // Items are added straight to the list; ListCountChanged below is called once after all 4004.
    const auto add = [&f](const QString& name, const QString& status) {
        auto item = std::make_unique<TTransferListeItem>();
        item->Name = name;
        item->Status = status;
        item->Size = QStringLiteral("1.000");
        f.List.Add(std::move(item));
    };
    for (int i = 0; i < 4000; ++i)
        add(QStringLiteral("datei%1.rar").arg(i), StatusWaiting);
    // The running item sits on row 4000, inside the selection, and must survive the deletion.
    add(QStringLiteral("läuft.rar"), StatusStarting);
    // Rows 0 to 2 lie outside the selection and stay, so each of these three selected names must
    // remove only its later item.
    for (int i = 0; i < 3; ++i)
        add(QStringLiteral("DATEI%1.RAR").arg(i), StatusWaiting); // the names of rows 0 to 2
    Ui(*f.Window).TabSheet5()->ListCountChanged();
    // Rows 3 to 4003 as a shift-click selects them: 3997 distinct names, the running item and
    // the three repeated names.
    TTransferListView* view = Ui(*f.Window).txtXMLAusgabe();
    view->selectionModel()->select(
        QItemSelection(view->model()->index(3, 0),
                       view->model()->index(4003, TransferColumnCount - 1)),
        QItemSelectionModel::ClearAndSelect);
    // Rows 3 to 4003 inclusive are 4001 rows.
    ASSERT_EQ(f.List.SelectionCount(), 4001);
    Ui(*f.Window).TabSheet5()->Confirm = [](const QString&) { return true; };
    QAbstractItemModel* model = Ui(*f.Window).txtXMLAusgabe()->model();
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // A zero-interval timer fires on every pass of the event loop, so its count shows whether the
    // loop keeps running after the deletion.
    ticker.start(0);

    // Posted rather than sent, so the key is handled inside processEvents below and the passes can
    // be counted.
    QCoreApplication::postEvent(Ui(*f.Window).txtXMLAusgabe(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier));
    int passes = 0;
    // Stops as soon as the count drops below 4004, with a cap of 20 passes so a deletion that
    // never finishes cannot hang the test.
    while (f.List.Count() == 4004 && passes < 20) {
        QCoreApplication::processEvents();
        ++passes;
    }
    EXPECT_EQ(passes, 1) << "the whole deletion is one handler run";
    const int ticksAfterDelete = ticks;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_GT(ticks, ticksAfterDelete) << "the event loop goes on";

    // Left: the three first rows' items (their names' later items went) and the running one.
    EXPECT_EQ(f.Names(), (QStringList{"datei0.rar", "datei1.rar", "datei2.rar", "läuft.rar"}));
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(resets, 1);
    // The running item was selected but not deleted, so it alone remains in the list's selected
    // names.
    EXPECT_EQ(f.List.SelectedNames, QStringList{"läuft.rar"}) << "the running item stays selected";
    EXPECT_EQ(Ui(*f.Window).stbStatus()->GaugeMaximum(), 4);
}

TEST(TransferDelete, NoAnswerNoDeleteAndTheDeleteKeyAsks)
{
    TShellFixture f;
    TenItems(f);
    f.SelectRows({0});
    int asked = 0;
    // Answers no and counts the questions: one Delete key press must ask exactly once and delete
    // nothing.
    Ui(*f.Window).TabSheet5()->Confirm = [&](const QString&) {
        ++asked;
        return false;
    };
    QTest::keyClick(Ui(*f.Window).txtXMLAusgabe(), Qt::Key_Delete);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.List.Count(), 10);
}

TEST(TransferKeys, BothDeleteKeysDeleteTheSelection)
{
    const struct {
        const char* Name;
        Qt::KeyboardModifiers Modifiers;
        bool Deletes;
    } cases[] = {{"MainDelete", Qt::NoModifier, true},
                 {"KeypadDelete", Qt::KeypadModifier, true},
                 {"ShiftDelete", Qt::ShiftModifier, false},
                 {"CtrlKeypadDelete", Qt::ControlModifier | Qt::KeypadModifier, false}};
    // Plain Delete and keypad Delete remove row 2; with Shift, or with Ctrl on the keypad, the key
    // leaves the list as it was.
    for (const auto& c : cases) {
        TShellFixture f;
        TenItems(f);
        f.SelectRows({2});
        Ui(*f.Window).TabSheet5()->Confirm = [](const QString&) { return true; };
        QTest::keyClick(Ui(*f.Window).txtXMLAusgabe(), Qt::Key_Delete, c.Modifiers);
        EXPECT_EQ(Order(f), c.Deletes ? QStringLiteral("013456789") : QStringLiteral("0123456789"))
            << c.Name;
    }
}

TEST(TransferKeys, CtrlASelectsAllAndCtrlDEmptiesTheSelection)
{
    TShellFixture f;
    TenItems(f);
    TTransferListView* view = Ui(*f.Window).txtXMLAusgabe();
    // Ctrl+A selects all ten items in the list's own count; Ctrl+D empties both that count and the
    // view's selected rows.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.List.SelectionCount(), 10);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.List.SelectionCount(), 0);
    EXPECT_TRUE(view->SelectedRows().isEmpty());
}

TEST(TransferStatus, SelectedStatusSparesTheRunningItemAndDeselects)
{
    for (const QString& running : {StatusStarting, StatusDecoding}) {
        SCOPED_TRACE(running.toStdString());
        TShellFixture f;
        TenItems(f);
        f.List.Item(1)->Status = running;
        f.SelectRows({0, 1, 2});
        // Disabling skips the running item 1, leaves the unselected item 3 at Waiting, and clears
        // the selection afterwards.
        Ui(*f.Window).TabSheet5()->SetSelectedTransferStatus(StatusDisabled);
        EXPECT_EQ(f.List.Item(0)->Status, StatusDisabled);
        EXPECT_EQ(f.List.Item(1)->Status, running);
        EXPECT_EQ(f.List.Item(2)->Status, StatusDisabled);
        EXPECT_EQ(f.List.Item(3)->Status, StatusWaiting);
        EXPECT_EQ(f.List.SelectionCount(), 0);
    }
}

// The tab's handlers change the list and the controls and return: the view repaints when the
// event loop next runs, and nothing posted before them (a timer's tick, a worker's lines, a
// second click) runs in their middle.
TEST(TransferHandlers, NoneLetsTheEventLoopRun)
{
    TShellFixture f;
    TenItems(f);
    TTransferTab& t = *Ui(*f.Window).TabSheet5();
    // Answers the folder question at once with "Neu", so the rename opens no dialog with an event
    // loop of its own.
    t.AskDirectoryName = [](QString& name) {
        name = QStringLiteral("Neu");
        return true;
    };
    const struct {
        const char* Name;
        QList<int> Selected;
        std::function<void()> Call;
    } calls[] = {
        {"Status", {1, 2}, [&] { t.SetSelectedTransferStatus(StatusDisabled); }},
        {"Ordner der Gruppe", {3, 4}, [&] { t.RenameSelectedTargets(0); }},
        {"Ordner eingegeben", {5}, [&] { t.RenameSelectedTargets(1); }},
        {"Abbrechen", {}, [&] { Ui(*f.Window).cmdXMLAbort()->click(); }},
        {"Knöpfe aus", {}, [&] { t.SetTransferControlsEnabled(false); }},
        {"Knöpfe an", {}, [&] { t.SetTransferControlsEnabled(true); }},
        {"Fenster aus", {}, [&] { f.Window->DisableAllControls(); }},
    };
    // Enabled so that the click below reaches the abort handler; a disabled button ignores
    // click().
    Ui(*f.Window).cmdXMLAbort()->setEnabled(true);
    for (const auto& c : calls) {
        f.SelectRows(c.Selected);
        // Each call runs with its own selection; TurnsTheEventLoop reports whether the event loop
        // ran during the call.
        EXPECT_FALSE(TurnsTheEventLoop(c.Call)) << c.Name;
    }
    EXPECT_EQ(f.List.Item(2)->Status, StatusDisabled);
    // Item 3 took its group's name in mode 0, and item 5 the entered name in mode 1.
    EXPECT_EQ(f.List.Item(3)->Directory, QStringLiteral("alt.binaries.test"));
    EXPECT_EQ(f.List.Item(5)->Directory, QStringLiteral("Neu"));
    EXPECT_EQ(f.RunState.DownloadState(), DownloadStopRequested);
    // After the last calls the abort and download buttons end up disabled.
    EXPECT_FALSE(Ui(*f.Window).cmdXMLAbort()->isEnabled());
    EXPECT_FALSE(Ui(*f.Window).cmdXMLDownload()->isEnabled());
}

TEST(TransferRename, GroupNameOrTheEnteredFolderTrimmed)
{
    TShellFixture f;
    TenItems(f);
    f.SelectRows({1, 2});
    // Mode 0 gives the selected items their group's folder name; the unselected item 3 keeps
    // "Test".
    Ui(*f.Window).TabSheet5()->RenameSelectedTargets(0);
    EXPECT_EQ(f.List.Item(1)->Directory, QStringLiteral("alt.binaries.test"));
    EXPECT_EQ(f.List.Item(3)->Directory, QStringLiteral("Test"));
    f.SelectRows({4, 5});
    QString proposed;
    Ui(*f.Window).TabSheet5()->AskDirectoryName = [&](QString& name) {
        proposed = name;
        name = QStringLiteral("  Urlaub 2009  ");
        return true;
    };
    // Mode 1 proposes the current folder, "Test", and stores the answer with its surrounding
    // spaces trimmed for every selected item.
    Ui(*f.Window).TabSheet5()->RenameSelectedTargets(1);
    EXPECT_EQ(proposed, QStringLiteral("Test"));
    EXPECT_EQ(f.List.Item(4)->Directory, QStringLiteral("Urlaub 2009"));
    EXPECT_EQ(f.List.Item(5)->Directory, QStringLiteral("Urlaub 2009"));
    f.SelectRows({6});
    Ui(*f.Window).TabSheet5()->AskDirectoryName = [](QString& name) {
        name = QStringLiteral("Anders");
        return false;
    };
    // A cancelled question changes nothing, even though the hook wrote a new name into its
    // argument.
    Ui(*f.Window).TabSheet5()->RenameSelectedTargets(1);
    EXPECT_EQ(f.List.Item(6)->Directory, QStringLiteral("Test"));
}

TEST(TransferMenu, EnableRulesWithoutSelectionWithSelectionAndDuringARun)
{
    TShellFixture f;
    TenItems(f);
    TTransferTab& t = *Ui(*f.Window).TabSheet5();
    // With no selection every listed entry is disabled, while loading an NZB stays available.
    t.pmDMKopfMenuPopup();
    for (QAction* a :
         {Ui(*f.Window).mnuSpeichernUnter()->menuAction(),
          Ui(*f.Window).mnuStatusAendern()->menuAction(), Ui(*f.Window).mnuAuftragSpeichern(),
          Ui(*f.Window).mnuAuftragLoeschen()->menuAction(), Ui(*f.Window).mnuDownloadStarten(),
          Ui(*f.Window).mnuPruefungStarten(), Ui(*f.Window).mnuDownloadAbbrechen(),
          Ui(*f.Window).mnuAuftragMarkieren(), Ui(*f.Window).mnuAuftragVerschieben()->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(Ui(*f.Window).mnuNZBLaden()->isEnabled());

    f.SelectRows({2});
    // With one row selected and no run going, everything but aborting is enabled.
    t.pmDMKopfMenuPopup();
    EXPECT_FALSE(Ui(*f.Window).mnuDownloadAbbrechen()->isEnabled());
    for (QAction* a : {Ui(*f.Window).mnuAuftragLaden(), Ui(*f.Window).mnuAllesLoeschen(),
                       Ui(*f.Window).mnuDownloadStarten(), Ui(*f.Window).mnuPruefungStarten(),
                       Ui(*f.Window).mnuAlleWarte(), Ui(*f.Window).mnuAlleDeaktiviert(),
                       Ui(*f.Window).mnuAuftragSpeichern(), Ui(*f.Window).mnuAuftragMarkieren()})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // Item 7 is not selected: a running item anywhere in the list enables aborting and disables
    // loading, clearing, starting, checking and the set-all entries, while setting the selection
    // to waiting stays enabled.
    f.List.Item(7)->Status = StatusStarting;
    t.pmDMKopfMenuPopup();
    EXPECT_TRUE(Ui(*f.Window).mnuDownloadAbbrechen()->isEnabled());
    for (QAction* a : {Ui(*f.Window).mnuAuftragLaden(), Ui(*f.Window).mnuAllesLoeschen(),
                       Ui(*f.Window).mnuDownloadStarten(), Ui(*f.Window).mnuPruefungStarten(),
                       Ui(*f.Window).mnuAlleWarte(), Ui(*f.Window).mnuAlleDeaktiviert()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(Ui(*f.Window).mnuAuswahlWarte()->isEnabled());
}

TEST(TransferToolbar, ClearAbortStartAndShutdownToggle)
{
    TShellFixture f;
    TenItems(f);
    int autoSaves = 0;
    int starts = 0;
    f.Window->Hooks.SaveAutomaticTransferList = [&] { ++autoSaves; };
    f.Window->Hooks.StartDownload = [&] { ++starts; };
    // The menu entry empties the list without the automatic save and resets the size panel to "0
    // MB"; the toolbar button below empties it with one automatic save and leaves an empty view.
    Ui(*f.Window).mnuAllesLoeschen()->trigger();
    EXPECT_EQ(f.List.Count(), 0);
    EXPECT_EQ(autoSaves, 0);
    EXPECT_EQ(Ui(*f.Window).stbStatus()->PanelText(2), QStringLiteral("0 MB"));
    TenItems(f);
    Ui(*f.Window).cmdNZBClear()->click();
    EXPECT_EQ(f.List.Count(), 0);
    EXPECT_EQ(autoSaves, 1);
    EXPECT_EQ(Ui(*f.Window).txtXMLAusgabe()->model()->rowCount(), 0);

    Ui(*f.Window).cmdXMLAbort()->setEnabled(true);
    // Abort requests the stop and disables its own button.
    Ui(*f.Window).cmdXMLAbort()->click();
    EXPECT_EQ(f.RunState.DownloadState(), DownloadStopRequested);
    EXPECT_FALSE(Ui(*f.Window).cmdXMLAbort()->isEnabled());

    // The shutdown toggle sets the run state's Shutdown flag.
    Ui(*f.Window).cmdXMLDownloadShut()->click();
    EXPECT_TRUE(f.RunState.Shutdown.load());

    // The start button only arms the one-shot timer; its tick starts the run once.
    Ui(*f.Window).cmdXMLDownload()->click();
    EXPECT_TRUE(Ui(*f.Window).tmrBeginDownload()->isActive());
    // The tick is called by hand: it stops the one-shot timer and calls StartDownload once.
    Ui(*f.Window).Timers()->tmrBeginDownloadTimer();
    EXPECT_FALSE(Ui(*f.Window).tmrBeginDownload()->isActive());
    EXPECT_EQ(starts, 1);
}

TEST(TransferDrawing, DateClassesAndStateColours)
{
    const QDate today(2026, 6, 1);
    struct Case {
        int daysOld;
        int cls;
    };
    // From 0 to 549 days old a date is class 1, from 550 to 599 class 2, from 600 on class 3; a
    // date one day ahead gives class 0, and text that is no date gives class 1.
    for (const Case c : {Case{0, 1}, Case{549, 1}, Case{550, 2}, Case{551, 2}, Case{599, 2},
                         Case{600, 3}, Case{601, 3}, Case{-1, 0}}) {
        EXPECT_EQ(NZBDateClass(FormatShortDate(today.addDays(-c.daysOld)), today), c.cls)
            << c.daysOld;
    }
    EXPECT_EQ(NZBDateClass(QStringLiteral("kein Datum"), today), 1);

    // Waiting is grey, a passed check green, a failed check or an incomplete item red, and a
    // starting item gets an invalid colour.
    EXPECT_EQ(TTransferItemDelegate::StateFill(StatusWaiting), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(TTransferItemDelegate::StateFill(StatusCheckSucceeded), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(TTransferItemDelegate::StateFill(StatusCheckFailed), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(TTransferItemDelegate::StateFill(StatusIncomplete), QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(TTransferItemDelegate::StateFill(StatusStarting).isValid());
}

TEST(TransferDrawing, TheBarGoesWhenTheRunStops)
{
    TShellFixture f;
    TenItems(f);
    f.List.Item(2)->Status = StatusStarting;
    f.List.Item(2)->ProgressMax = 10;
    f.List.Item(2)->Progress = 5;
    f.RunState.SetCurrentTransferItem(f.List.Item(2));
    f.RunState.SetItemInProgress(true);
    f.Window->resize(1157, 770);
    f.Window->ShowMainTab(Ui(*f.Window).TabSheet5());
    f.Window->show();
    // grab() paints the view offscreen, which runs the delegate for the progress cell.
    Ui(*f.Window).txtXMLAusgabe()->grab();
    EXPECT_TRUE(f.RunState.ItemInProgress());
    // The flag drops after a stop set through SetDownloadState; the next test shows that painting
    // alone leaves ItemInProgress as it is.
    f.RunState.SetDownloadState(DownloadStopRequested);
    Ui(*f.Window).txtXMLAusgabe()->grab();
    EXPECT_FALSE(f.RunState.ItemInProgress());
}

TEST(TransferDrawing, PaintingLeavesTheRunStateAsItIsAndAStoppingRunShowsNoBar)
{
    TShellFixture f;
    TenItems(f);
    TTransferListeItem* item = f.List.Item(2);
    item->Status = StatusStarting;
    item->ProgressMax = 10;
    item->Progress = 10;
    f.RunState.SetCurrentTransferItem(item);
    f.RunState.SetItemInProgress(true);
    f.Window->resize(1157, 770);
    f.Window->ShowMainTab(Ui(*f.Window).TabSheet5());
    f.Window->show();
    TTransferListView* view = Ui(*f.Window).txtXMLAusgabe();
    const QRect cell = view->visualRect(view->model()->index(2, ColProgress));
    ASSERT_FALSE(cell.isEmpty());
    // Counts the pixels of the skin's highlight colour inside row 2's progress cell; each grab
    // repaints the viewport, so every call sees the current state.
    const auto barPixels = [&] {
        const QImage image = view->viewport()->grab().toImage();
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += image.pixelColor(x, y) == CurrentSkinColors().Highlight ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(barPixels(), 0);
    // A stop that the engine's threads set reaches the view through its state alone.
    f.RunState.State = DownloadNoLineConnected;
    EXPECT_EQ(barPixels(), 0);
    EXPECT_TRUE(f.RunState.ItemInProgress());
    EXPECT_EQ(f.RunState.DownloadState(), DownloadNoLineConnected);
    // Back to running, the bar is drawn again, so whether it is hidden depends on the state alone.
    f.RunState.State = DownloadRunning;
    EXPECT_GT(barPixels(), 0);
}
