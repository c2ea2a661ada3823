// Keys go to the window they were sent to and are used once. A sender that addresses a box by
// its window (keyboard automation, accessibility tools) presses Return in the box; the box
// closes on the press and the sender's release never arrives, so the X server repeats the key
// as held down, into whatever has the focus next. Those repeats must not run a menu item, end
// the program or answer the next box.
#include "features/ui/MessageBoxes.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PumpUntil.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A key event as the window system delivers it: spontaneous, with the server's timestamp.
void SendKey(QWidget* target, QEvent::Type type, int key, bool qtSaysRepeat, ulong timestamp)
{
    ASSERT_NE(target, nullptr);
    if (type == QEvent::KeyPress) {
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier, QString(), qtSaysRepeat);
        override.setTimestamp(timestamp);
        QSpontaneKeyEvent::setSpontaneous(&override);
        QApplication::instance()->notify(target, &override);
    }
    QKeyEvent event(type, key, Qt::NoModifier,
                    key == Qt::Key_Return ? QStringLiteral("\r") : QString(), qtSaysRepeat);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
}

// Where the server sends keys: the open menu, else the focused widget of the active window;
// the main window when the platform has made none active again after a box.
QWidget* MainWindow = nullptr;
QWidget* KeyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : MainWindow;
}

// The server's repeats of a held key: a release and a press with one timestamp each round.
// Qt marks them as repeats only when it sees the next press queued; the guard must not rely
// on that.
void HoldKey(int key, int rounds, bool qtSaysRepeat, ulong& clock)
{
    for (int i = 0; i < rounds; ++i) {
        clock += 33;
        SendKey(KeyTarget(), QEvent::KeyRelease, key, qtSaysRepeat, clock);
        SendKey(KeyTarget(), QEvent::KeyPress, key, qtSaysRepeat, clock);
        QCoreApplication::processEvents();
    }
}

class KeyOriginTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // An earlier test may have ended the application's loop (the update's close); every
        // box's own loop would then return at once. A loop of the application's own that
        // ends again leaves that behind.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        for (int i = 0; i < 4; ++i)
            Shell.AddItem(QString::number(i));
        MainWindow = Shell.Window.get();
        Shell.Window->show();
        Shell.Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Shell.Window.get()));
        for (QMenu* menu : {Ui(*Shell.Window).Files1(), Ui(*Shell.Window).Extras1()}) {
            for (QAction* action : menu->actions())
                QObject::connect(action, &QAction::triggered,
                                 [this, action] { Triggered << action->objectName(); });
        }
    }
    void TearDown() override
    {
        MainWindow = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu*>(w) != nullptr && w->isVisible())
                w->close();
        }
    }

    // Opens the menu as a click on its title does, holds Return into it, closes it again.
    void HoldReturnIntoMenu(QMenu* menu)
    {
        QMenuBar* bar = Shell.Window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(PumpUntil([&] { return menu->isVisible(); }, 3000));
        HoldKey(Qt::Key_Return, 6, GetParam(), Clock);
        PumpUntil([] { return false; }, 100);
        EXPECT_TRUE(menu->isVisible()) << "a repeat ran an item, which closes the menu";
        menu->close();
    }

    TShellFixture Shell;
    QStringList Triggered;
    // Far from the timestamps that QTest gives the other tests' key events.
    ulong Clock = 500000000;
};

// The box takes the press that was sent to it; the held key's repeats reach neither the main
// window nor the menus opened afterwards.
TEST_P(KeyOriginTest, ReturnHeldAfterTheDeleteBoxRunsNoMenuItem)
{
    Shell.SelectRows({0, 1, 2, 3});
    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxSeen = true;
        // The sender's press, addressed to the box; its release is lost with the box.
        Clock += 100;
        SendKey(KeyTarget(), QEvent::KeyPress, Qt::Key_Return, false, Clock);
    });
    Clock += 100;
    SendKey(Ui(*Shell.Window).txtXMLAusgabe(), QEvent::KeyPress, Qt::Key_Delete, false, Clock);
    SendKey(Ui(*Shell.Window).txtXMLAusgabe(), QEvent::KeyRelease, Qt::Key_Delete, false,
            Clock + 5);
    ASSERT_TRUE(boxSeen);
    EXPECT_EQ(Shell.List.Count(), 0) << "the press reached the box's first button, \"Ja\"";

    HoldKey(Qt::Key_Return, 4, GetParam(), Clock);
    HoldReturnIntoMenu(Ui(*Shell.Window).Files1());
    HoldReturnIntoMenu(Ui(*Shell.Window).Extras1());
    EXPECT_TRUE(Triggered.isEmpty()) << Triggered.join(' ').toStdString();
    EXPECT_TRUE(Shell.Window->isVisible());
}

// The completion box opens while a key is held from an earlier box: only an input of its own
// answers it.
TEST_P(KeyOriginTest, CompletionBoxIsNotAnsweredByAHeldKey)
{
    // The earlier box took the press; the key stays held.
    QTimer::singleShot(0, [&] {
        Clock += 100;
        SendKey(KeyTarget(), QEvent::KeyPress, Qt::Key_Return, false, Clock);
    });
    EXPECT_TRUE(AskQuestion(Shell.Window.get(), QStringLiteral("Morvantigrade"),
                            QStringLiteral("Möchten Sie die Auswahl wirklich löschen ?")));

    bool openAfterTheRepeats = false;
    std::function<void()> holdThenAnswer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(10, holdThenAnswer);
            return;
        }
        HoldKey(Qt::Key_Return, 5, GetParam(), Clock);
        openAfterTheRepeats = QApplication::activeModalWidget() == box;
        // The user's own answer.
        if (openAfterTheRepeats)
            box->button(QMessageBox::No)->click();
    };
    QTimer::singleShot(0, holdThenAnswer);
    const bool open =
        AskQuestion(Shell.Window.get(), QStringLiteral("Download beendet..."),
                    QStringLiteral("Fertig mit dem Download der Dateien. Möchten Sie nun das "
                                   "Downloadverzeichnis direkt öffnen ?"));
    EXPECT_TRUE(openAfterTheRepeats) << "the box was answered by the held key";
    EXPECT_FALSE(open);

    // A press of its own is an answer.
    QTimer::singleShot(0, [&] {
        Clock += 500;
        SendKey(KeyTarget(), QEvent::KeyRelease, Qt::Key_Return, false, Clock);
        Clock += 200;
        SendKey(KeyTarget(), QEvent::KeyPress, Qt::Key_Return, false, Clock);
    });
    EXPECT_TRUE(AskQuestion(Shell.Window.get(), QStringLiteral("Download beendet..."),
                            QStringLiteral("Noch einmal ?")));
}

// A key held where it was pressed keeps repeating there: scrolling with a held arrow works.
TEST_P(KeyOriginTest, AKeyHeldInItsOwnWindowStillRepeats)
{
    Shell.SelectRows({0});
    auto* view = Ui(*Shell.Window).txtXMLAusgabe();
    view->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return view->hasFocus(); }, 2000));
    view->setCurrentIndex(view->model()->index(0, 0));
    Clock += 100;
    SendKey(view, QEvent::KeyPress, Qt::Key_Down, false, Clock);
    HoldKey(Qt::Key_Down, 2, GetParam(), Clock);
    EXPECT_EQ(view->currentIndex().row(), 3);
}

INSTANTIATE_TEST_SUITE_P(RepeatFlag, KeyOriginTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return row.param ? std::string("MarkedByQt")
                                              : std::string("TimestampOnly");
                         });

} // namespace
