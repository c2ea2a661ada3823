// Skins by name, the log tab's save of all logs into one file, and the control states and log
// tab routines that return without letting the event loop run.
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "shell/ControlStates.h"
#include "shell/TLogTab.h"
#include "shell/TSkin.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/EventLoopProbe.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

TEST(Skins, BuiltInAndFileSkinsByNameOnly)
{
    // A temporary program folder gets one skin inside Skins and one stylesheet outside it, to
    // check that only names inside Skins load.
    QTemporaryDir dir;
    const QString saved = ProgramFolder();
    SetProgramFolder(dir.path() + QStringLiteral("/"));
    // The header comment of Sand supplies the colours that the test expects to be parsed:
    // background, font and highlight.
    testfiles::WriteBytes(
        dir.filePath(QStringLiteral("Skins/Sand.qss")),
        "/* Sand\n   Background: #f0e0c0\n   Font: #302010\n   Highlight: #c08040 */\n"
        "QMainWindow { background: #f0e0c0; }\n");
    testfiles::WriteBytes(dir.filePath(QStringLiteral("geheim.qss")), "QWidget { color: red; }");

    TSkin skin;
    ASSERT_TRUE(LoadSkin(InternalSkinName, skin));
    EXPECT_TRUE(skin.StyleSheet.contains(QStringLiteral("QToolBar#tbrHauptLeiste")));
    ASSERT_TRUE(LoadSkin(QStringLiteral("Sand"), skin));
    EXPECT_EQ(skin.Colors.Background, QColor(0xF0, 0xE0, 0xC0));
    EXPECT_EQ(skin.Colors.Highlight, QColor(0xC0, 0x80, 0x40));
    // The empty name, names that climb out of Skins and a missing skin are all refused.
    for (const char* bad : {"", "../geheim", "Skins/../../geheim", "..", "Fehlt"})
        EXPECT_FALSE(LoadSkin(QString::fromLatin1(bad), skin)) << bad;
    // The listing holds the built-in skin and Sand only; geheim.qss outside Skins is not offered.
    EXPECT_EQ(AvailableSkins(), (QStringList{InternalSkinName, QStringLiteral("Sand")}));

    TShellFixture f;
    Settings.Style = QStringLiteral("Sand");
    ApplySkin(*f.Window);
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#f0e0c0")));
    EXPECT_EQ(CurrentSkinColors().Font, QColor(0x30, 0x20, 0x10));
    // An unknown skin falls back to the built-in one.
    Settings.Style = QStringLiteral("Fehlt");
    ApplySkin(*f.Window);
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("QToolBar#tbrHauptLeiste")));
    // Restores the application stylesheet and the program folder, so later tests start without
    // this skin.
    qApp->setStyleSheet(QString());
    SetProgramFolder(saved);
}

TEST(LogSave, MainLogThenTheLinesThenTheErrorLogAppended)
{
    QTemporaryDir dir;
    TShellFixture f;
    Settings.DebugModus = QStringLiteral("0");
    Settings.Logs = QStringLiteral("0");
    // MRVPfad points at the temporary folder; the save dialog is expected to be offered it as the
    // start folder.
    Settings.MRVPfad = dir.path() + QStringLiteral("/");
    f.Window->AppendMemoLine(MainLogChannel, QStringLiteral("haupt"));
    f.Window->AppendMemoLine(2, QStringLiteral("leitung2"));
    f.Window->AppendMemoLine(20, QStringLiteral("leitung20"));
    f.Window->AppendMemoLine(ErrorLogChannel, QStringLiteral("fehler"));
    const QString target = dir.filePath(QStringLiteral("alles.log"));
    // The target already has a line, so the expected content shows that the save appends rather
    // than overwrites.
    testfiles::WriteBytes(target, "vorher\r\n");
    QString askedFolder;
    Ui(*f.Window).TabSheet3()->AskLogFile = [&](const QString& folder, const QString&) {
        askedFolder = folder;
        return target;
    };
    Ui(*f.Window).TabSheet3()->cmdLogSpeichernClick();
    EXPECT_EQ(askedFolder, Settings.MRVPfad);
    // Order: main log, channel 2, channel 20, then the error log, each ended by CRLF after the
    // earlier content.
    EXPECT_EQ(testfiles::ReadBytes(target),
              QByteArray("vorher\r\nhaupt\r\nleitung2\r\nleitung20\r\nfehler\r\n"));

    // An empty name from the dialog means no file; the target keeps its five lines, the old one
    // plus the four appended.
    Ui(*f.Window).TabSheet3()->AskLogFile = [](const QString&, const QString&) {
        return QString();
    };
    Ui(*f.Window).TabSheet3()->cmdLogSpeichernClick();
    EXPECT_EQ(testfiles::ReadBytes(target).count('\n'), 5);
}

// The mode and tab placing, the log tab's switches and the route trace's lines set controls and
// write the log, and return: the window repaints when the event loop next runs, and nothing
// posted before them runs in their middle.
TEST(ControlStatesAndLogTab, NoneLetsTheEventLoopRun)
{
    TShellFixture f;
    // The LoadSettings hook does nothing here, so the calls below work on the settings the test
    // sets.
    f.Window->Hooks.LoadSettings = [] {};
    Settings.Page = QStringLiteral("01------");
    TLogTab& log = *Ui(*f.Window).TabSheet3();
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Reiter", [&] { ApplyPageTabs(*f.Window); }},
        {"Modus 0", [&] { ApplyMode(*f.Window, QStringLiteral("0")); }},
        {"Modus 1", [&] { ApplyMode(*f.Window, QStringLiteral("1")); }},
        {"Log aus", [&] { log.SetLogControlsEnabled(false); }},
        {"Log an", [&] { log.SetLogControlsEnabled(true); }},
        {"Tracert",
         [&] {
             Ui(*f.Window).txtLogTracertAusagbe()->setPlainText(
                 QStringLiteral("1  router (192.0.2.1)  0.3 ms\n2  news (192.0.2.9)  9.1 ms\n"));
             log.dcdTracertTerminated();
         }},
    };
    // Each call is checked on its own, and its name is reported if it ran the event loop.
    for (const auto& [name, call] : calls)
        EXPECT_FALSE(TurnsTheEventLoop(call)) << name;
    EXPECT_EQ(Ui(*f.Window).PageControl1()->currentWidget(), Ui(*f.Window).TabSheet1());
    EXPECT_TRUE(Ui(*f.Window).txtLog()->isEnabled());
    const QStringList lines = f.Window->MemoLines(MainLogChannel);
    ASSERT_GE(lines.size(), 2);
    // The last log line ends with the trace's last line, after a space.
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" 2  news (192.0.2.9)  9.1 ms")));
}
