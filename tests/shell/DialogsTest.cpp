// The small forms and routines of the window: directory-name dialog, exception report, route
// trace host check, find-next, wait form, timers, standby and resume, engine events.
#include "core/LogService.h"
#include "core/TransferStatus.h"
#include "engine/EngineRun.h"
#include "features/ui/FindListViewItem.h"
#include "features/ui/MessageBoxes.h"
#include "shell/IPowerMonitor.h"
#include "shell/RouteTrace.h"
#include "shell/TMainPowerHandling.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TMvApplication.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmSaveDlg.h"
#include "shell/TfrmWarteForm.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <stdexcept>

// Each case builds a fresh dialog, types its text into ed_filename and presses OK. The dialog must
// end as Accepted exactly when no error text was reported, so every refused name has to produce at
// least one message. Blanks around a name pass, but input made only of blanks, or empty input, is
// refused.
TEST(SaveDlg, AcceptsFolderNamesAndRefusesTheRest)
{
    // One input and whether OK should accept it; the text is read as UTF-8 before it is typed in.
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"Urlaub_2009 (Teil-1)", true},
        {"  Leerzeichen aussen  ", true},
        {"!#$%&'()+,-.;=[]^_{}~`", true},
        {"a/b", false},
        {"wer?", false},
        {"M\xc3\xbcnchen", false},
        {"mail@host", false},
        {"a:b", false},
        {"   ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        TfrmSaveDlg dialog;
        QStringList errors;
        // ShowError is replaced so that messages are collected instead of shown; their count
        // decides the check below.
        dialog.ShowError = [&](const QString& text) { errors << text; };
        Control<QLineEdit>(dialog, "ed_filename")->setText(QString::fromUtf8(c.text));
        dialog.btbtn_okClick();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.text;
        EXPECT_EQ(errors.isEmpty(), c.accepted) << c.text;
    }
    // A single dialog gets two refused inputs in turn, so the errors pile up in order. Blank-only
    // input gets the ask-for-a-name text, and a forbidden character such as '|' gets the
    // invalid-name text.
    TfrmSaveDlg dialog;
    QStringList errors;
    dialog.ShowError = [&](const QString& text) { errors << text; };
    Control<QLineEdit>(dialog, "ed_filename")->setText(QStringLiteral("  "));
    dialog.btbtn_okClick();
    Control<QLineEdit>(dialog, "ed_filename")->setText(QStringLiteral("a|b"));
    dialog.btbtn_okClick();
    EXPECT_EQ(errors,
              (QStringList{QStringLiteral("Bitte geben Sie einen Verzeichnisnamen an."),
                           QStringLiteral("Sie haben einen ungültigen Verzeichnisnamen "
                                          "eingegeben. Bitte überprüfen Sie Ihre Eingabe !")}));
}

// Execute puts the given name into the edit field and, on OK, writes the typed text back
// untrimmed. On Cancel it leaves the name as it was.
TEST(SaveDlg, ExecuteReturnsTheNameWithItsBlanks)
{
    TfrmSaveDlg dialog;
    QString name = QStringLiteral("Vorschlag");
    // Execute blocks in the dialog's own event loop, so the clicks are queued with a zero timeout
    // to run once that loop has started.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(Control<QLineEdit>(dialog, "ed_filename")->text(), QStringLiteral("Vorschlag"));
        Control<QLineEdit>(dialog, "ed_filename")->setText(QStringLiteral(" Neu "));
        Control<QPushButton>(dialog, "btbtn_ok")->click();
    });
    EXPECT_EQ(dialog.Execute(name), int(QDialog::Accepted));
    EXPECT_EQ(name, QStringLiteral(" Neu "));
    // The Cancel run must keep " Neu " from the accepted run, not restore "Vorschlag".
    QTimer::singleShot(0, &dialog, [&] { Control<QPushButton>(dialog, "btbtn_cancel")->click(); });
    EXPECT_EQ(dialog.Execute(name), int(QDialog::Rejected));
    EXPECT_EQ(name, QStringLiteral(" Neu "));
}

// ExceptionReportText joins class, exception type and message with " -> ". With an empty class
// name the "In der Klasse ... aufgetreten:" clause is dropped completely.
TEST(ExceptionReport, TextAndItsWayIntoTheLogs)
{
    EXPECT_EQ(
        ExceptionReportText(QStringLiteral("TTransferTab"), QStringLiteral("std::runtime_error"),
                            QStringLiteral("kaputt")),
        QStringLiteral("Fehler Debug LOG : In der Klasse TTransferTab ist der folgende Fehler "
                       "aufgetreten: std::runtime_error -> kaputt"));
    EXPECT_EQ(ExceptionReportText(QString(), QStringLiteral("std::bad_alloc"), QStringLiteral("x")),
              QStringLiteral("Fehler Debug LOG : std::bad_alloc -> x"));
    EXPECT_EQ(ExceptionClassName(std::invalid_argument("a")),
              QStringLiteral("std::invalid_argument"));

    // With DebugModus "0" the exception is swallowed and no error-log line is written. With "1"
    // exactly one line is written, naming TfrmMain as the class. Status panel 7 stays empty in
    // both cases.
    TShellFixture f;
    Settings.DebugModus = QStringLiteral("0");
    ApplicationEvents1Exception(f.Window.get(), std::runtime_error("leise"));
    EXPECT_EQ(f.Window->MemoLineCount(ErrorLogChannel), 0);
    EXPECT_EQ(Ui(*f.Window).stbStatus()->PanelText(7), QString());
    Settings.DebugModus = QStringLiteral("1");
    ApplicationEvents1Exception(f.Window.get(), std::runtime_error("laut"));
    ASSERT_EQ(f.Window->MemoLineCount(ErrorLogChannel), 1);
    EXPECT_TRUE(f.Window->MemoLines(ErrorLogChannel)[0].endsWith(
        QStringLiteral("Fehler Debug LOG : In der Klasse TfrmMain ist der folgende Fehler "
                       "aufgetreten: std::runtime_error -> laut")));
    EXPECT_EQ(Ui(*f.Window).stbStatus()->PanelText(7), QString());
}

// A host is accepted only as one plain word. Text starting with '-', as an option would, text with
// a blank, tab or newline, and empty text are all refused. RouteTraceArguments hands the host as
// the only argument.
TEST(RouteTrace, OnlyOneHostNameIsHandedToTheProgram)
{
    struct Case {
        const char* host;
        bool ok;
    };
    for (const Case c : {Case{"news.example.invalid", true}, Case{"127.0.0.1", true},
                         Case{"-n", false}, Case{"--help", false}, Case{"a b", false},
                         Case{"a\tb", false}, Case{"host\n", false}, Case{"", false}})
        EXPECT_EQ(IsTraceableHost(QString::fromLatin1(c.host)), c.ok) << c.host;
    EXPECT_EQ(RouteTraceArguments(QStringLiteral("news.example.invalid")),
              QStringList{QStringLiteral("news.example.invalid")});
}

// A host name shaped like options is refused. The click still logs its three introduction lines,
// but no trace is started.
TEST(RouteTrace, ARefusedHostLogsTheIntroductionOnly)
{
    TShellFixture f;
    Settings.HostName = QStringLiteral("-f /etc/passwd");
    Ui(*f.Window).TabSheet3()->cmdLogTracertClick();
    const QStringList lines = f.Window->MemoLines(MainLogChannel);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Beginne mit Tracert...")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" Ein Tracert auf -f /etc/passwd wird ausgefüht. "
                                                 "Einen Moment Geduld bitte...")));
    // The introduction closes with a rule of 85 dashes.
    EXPECT_TRUE(lines[2].endsWith(QString(85, QLatin1Char('-'))));
    EXPECT_FALSE(Ui(*f.Window).TabSheet3()->TraceRunning());
}

// When the trace ends, its output is split on CRLF or LF and empty lines are dropped. Each
// remaining line is logged once, so the blank line and the trailing newline add nothing here.
TEST(RouteTrace, OutputLinesGoToTheMainLogOnceEach)
{
    TShellFixture f;
    Ui(*f.Window).txtLogTracertAusagbe()->setPlainText(
        QStringLiteral("1  router (192.0.2.1)  0.3 ms\r\n\r\n2  news (192.0.2.9)  9.1 ms\n"));
    Ui(*f.Window).TabSheet3()->dcdTracertTerminated();
    const QStringList lines = f.Window->MemoLines(MainLogChannel);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" 1  router (192.0.2.1)  0.3 ms")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" 2  news (192.0.2.9)  9.1 ms")));
}

// FindListViewItem searches the given column from the start row, ignoring case, and selects the
// matching row. It returns the row after the match as the next start. Traced here: from 0 it finds
// row 1 and returns 2, from 2 it finds row 3 and returns 4, and from 4 nothing is left, so it
// returns -1 and shows one message.
TEST(FindListViewItem, FindsRowsOneAfterTheOtherThenSaysSo)
{
    QStandardItemModel model(5, 2);
    for (int r = 0; r < 5; ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("Zeile %1").arg(r)));
        model.setItem(r, 1,
                      new QStandardItem(r == 1 || r == 3 ? QStringLiteral("Ein TREFFER")
                                                         : QStringLiteral("nichts")));
    }
    QTreeView view;
    view.setModel(&model);
    QStringList messages;
    // The information box handler is global, so it is saved and restored to keep other tests
    // unaffected.
    auto saved = InformationBoxHandler();
    InformationBoxHandler() = [&](QWidget*, const QString& text) { messages << text; };
    EXPECT_EQ(FindListViewItem(&view, QStringLiteral("treffer"), 1, 0), 2);
    EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_EQ(FindListViewItem(&view, QStringLiteral("treffer"), 1, 2), 4);
    EXPECT_EQ(view.currentIndex().row(), 3);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(FindListViewItem(&view, QStringLiteral("treffer"), 1, 4), -1);
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("Es wurden keine weiteren Ergebnisse gefunden.")});
    // The calls from rows 5 and 6 add one more message between them. Starting from 6, past the
    // five rows, returns 0 instead of -1.
    EXPECT_EQ(FindListViewItem(&view, QStringLiteral("treffer"), 1, 5), -1);
    EXPECT_EQ(FindListViewItem(&view, QStringLiteral("treffer"), 1, 6), 0);
    EXPECT_EQ(messages.size(), 2);
    InformationBoxHandler() = saved;
}

// The wait form copies LastStatusText when it is shown and ignores later ShowStatus calls. It has
// a fixed 299x169 size. HideWaitForm discards it, so Form() returns null afterwards.
TEST(WaitForm, ShowsTheTextItBeganWith)
{
    TShellFixture f;
    f.Window->show();
    LastStatusText = QStringLiteral("Verbinde zum System...");
    f.Window->WaitForm().ShowWaitForm();
    TfrmWarteForm* form = f.Window->WaitForm().Form();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsOnScreen());
    EXPECT_EQ(form->size(), QSize(299, 169));
    ShowStatus(QStringLiteral("Etwas anderes"));
    EXPECT_EQ(Control<QLabel>(*form, "lblWarteText")->text(),
              QStringLiteral("Verbinde zum System..."));
    f.Window->WaitForm().HideWaitForm();
    EXPECT_EQ(f.Window->WaitForm().Form(), nullptr);
}

// When Von is after Bis, as with 22:00 to 06:00 across midnight, no time falls inside: both 23:00
// and 03:00 are out. When Von is not after Bis, both ends count, and 17:00:01 is one second past
// the end.
TEST(Timers, SilentDownloadWindowIncludesBothEnds)
{
    const QTime von(22, 0, 0);
    const QTime bis(6, 0, 0);
    EXPECT_FALSE(TMainTimers::InSilentDownloadWindow(QTime(23, 0, 0), von, bis));
    EXPECT_FALSE(TMainTimers::InSilentDownloadWindow(QTime(3, 0, 0), von, bis));
    EXPECT_TRUE(
        TMainTimers::InSilentDownloadWindow(QTime(8, 0, 0), QTime(8, 0, 0), QTime(17, 0, 0)));
    EXPECT_TRUE(
        TMainTimers::InSilentDownloadWindow(QTime(17, 0, 0), QTime(8, 0, 0), QTime(17, 0, 0)));
    EXPECT_FALSE(
        TMainTimers::InSilentDownloadWindow(QTime(17, 0, 1), QTime(8, 0, 0), QTime(17, 0, 0)));
}

// Every tick scans the silent-download folder and keeps tmrSilentDownload running. The begin timer
// is started only inside the time window and only while cmdXMLDownload is enabled. Three ticks
// therefore give three scans but a single start.
TEST(Timers, SilentDownloadTickImportsAlwaysAndStartsOnlyInItsWindow)
{
    TShellFixture f;
    f.AddItem(QStringLiteral("a"));
    int scans = 0;
    f.Window->Hooks.ScanSilentDownloadFolder = [&] { ++scans; };
    // The status line lets events run; on a loaded machine the begin timer's half second could
    // pass there and end it before it is looked at.
    Ui(*f.Window).tmrBeginDownload()->setInterval(600000);
    // A window that never matches (Von after Bis): imports, but never starts.
    Settings.Von = QTime(22, 0, 0);
    Settings.Bis = QTime(6, 0, 0);
    Ui(*f.Window).Timers()->tmrSilentDownloadTimer();
    EXPECT_EQ(scans, 1);
    EXPECT_FALSE(Ui(*f.Window).tmrBeginDownload()->isActive());
    EXPECT_TRUE(Ui(*f.Window).tmrSilentDownload()->isActive());
    // The whole day: starts, but not while a run is going (start button disabled).
    Settings.Von = QTime(0, 0, 0);
    // Ending at 23:59:59.999 puts any time of day inside the window.
    Settings.Bis = QTime(23, 59, 59, 999);
    // A disabled start button stands for a run in progress, which is why the tick must not start
    // another one.
    Ui(*f.Window).cmdXMLDownload()->setEnabled(false);
    Ui(*f.Window).Timers()->tmrSilentDownloadTimer();
    EXPECT_FALSE(Ui(*f.Window).tmrBeginDownload()->isActive());
    Ui(*f.Window).cmdXMLDownload()->setEnabled(true);
    Ui(*f.Window).Timers()->tmrSilentDownloadTimer();
    EXPECT_TRUE(Ui(*f.Window).tmrBeginDownload()->isActive());
    EXPECT_TRUE(f.Window->MemoLines(MainLogChannel)
                    .last()
                    .endsWith(QStringLiteral(" Der Download wird gestartet !")));
    EXPECT_EQ(scans, 3);
}

// The scan's exception passes out of the tick, but the silent-download timer stays active so that
// later ticks still come.
TEST(Timers, SilentDownloadTimerRunsAgainAfterAnError)
{
    TShellFixture f;
    f.Window->Hooks.ScanSilentDownloadFolder = [] { throw std::runtime_error("Ordner weg"); };
    EXPECT_THROW(Ui(*f.Window).Timers()->tmrSilentDownloadTimer(), std::runtime_error);
    EXPECT_TRUE(Ui(*f.Window).tmrSilentDownload()->isActive());
}

// One tick of the forced-disconnect timer stops that timer and sets the ForcedDisconnect flag to
// 1.
TEST(Timers, ForcedDisconnectAppIconAndBeginnerConnect)
{
    TShellFixture f;
    Ui(*f.Window).tmrZwangsdisconnect()->start();
    Ui(*f.Window).Timers()->tmrZwangsdisconnectTimer();
    EXPECT_FALSE(Ui(*f.Window).tmrZwangsdisconnect()->isActive());
    EXPECT_EQ(f.RunState.ForcedDisconnect.load(), 1);

    // The tray icon step cycles 1, 2, 3, 0 and on again, with the timer kept running. A step
    // outside that cycle, such as 7, stops the timer.
    for (int expected : {1, 2, 3, 0, 1}) {
        Ui(*f.Window).Tray()->tmrAppIconTimer();
        EXPECT_EQ(Ui(*f.Window).Tray()->AppIconStep(), expected);
        EXPECT_TRUE(Ui(*f.Window).tmrAppIcon()->isActive());
    }
    Ui(*f.Window).Tray()->SetAppIconStep(7);
    Ui(*f.Window).Tray()->tmrAppIconTimer();
    EXPECT_FALSE(Ui(*f.Window).tmrAppIcon()->isActive());

    // Each beginner-connect tick calls ConnectWebPages. The begin-download timer starts only once
    // the list holds an item.
    int connects = 0;
    f.Window->Hooks.ConnectWebPages = [&] { ++connects; };
    Ui(*f.Window).tmrBeginnerConnect()->start();
    Ui(*f.Window).Timers()->tmrBeginnerConnectTimer();
    EXPECT_EQ(connects, 1);
    EXPECT_FALSE(Ui(*f.Window).tmrBeginDownload()->isActive());
    f.AddItem(QStringLiteral("x"));
    Ui(*f.Window).Timers()->tmrBeginnerConnectTimer();
    EXPECT_TRUE(Ui(*f.Window).tmrBeginDownload()->isActive());
}

// A suspend request marks the run DownloadStandbyRequested and stops the monitors; two wait steps
// keep the test short. On resume, the begin timer starts only while the start button is enabled,
// that is with no run going, and the resume line is logged.
TEST(Power, StandbyStopsTheRunAndResumeStartsOnlyWithoutARun)
{
    TShellFixture f;
    f.AddItem(QStringLiteral("a"));
    Ui(*f.Window).Power()->StandbyWaitSteps = 2;
    Ui(*f.Window).Power()->PowerSuspendRequested();
    EXPECT_EQ(f.RunState.DownloadState(), DownloadStandbyRequested);
    EXPECT_TRUE(f.RunState.MonitorsStopped.load());

    Ui(*f.Window).cmdXMLDownload()->setEnabled(false);
    Ui(*f.Window).Power()->PowerResumed();
    EXPECT_FALSE(Ui(*f.Window).tmrBeginDownload()->isActive());
    Ui(*f.Window).cmdXMLDownload()->setEnabled(true);
    Ui(*f.Window).Power()->PowerResumed();
    EXPECT_TRUE(Ui(*f.Window).tmrBeginDownload()->isActive());
    EXPECT_TRUE(
        f.Window->MemoLines(MainLogChannel)
            .last()
            .endsWith(QStringLiteral(
                " Der PC wird aus dem Standby Betrieb gebootet. Der Download wird fortgesetzt !")));
}

// Automatic is the save interval in milliseconds, and "0" stops the save timer. Aktiviert "1" runs
// the silent-download timer at AutomaticZeit milliseconds, and "0" keeps it stopped.
TEST(Timers, IntervalsFromTheSettings)
{
    TShellFixture f;
    Settings.Automatic = QStringLiteral("15000");
    Settings.AutomaticZeit = QStringLiteral("45000");
    Settings.Aktiviert = QStringLiteral("0");
    Ui(*f.Window).Timers()->ApplyTimerSettings();
    EXPECT_TRUE(Ui(*f.Window).timAutomaticSpeichern()->isActive());
    EXPECT_EQ(Ui(*f.Window).timAutomaticSpeichern()->interval(), 15000);
    EXPECT_FALSE(Ui(*f.Window).tmrSilentDownload()->isActive());
    Settings.Aktiviert = QStringLiteral("1");
    Settings.Automatic = QStringLiteral("0");
    Ui(*f.Window).Timers()->ApplyTimerSettings();
    EXPECT_FALSE(Ui(*f.Window).timAutomaticSpeichern()->isActive());
    EXPECT_TRUE(Ui(*f.Window).tmrSilentDownload()->isActive());
    EXPECT_EQ(Ui(*f.Window).tmrSilentDownload()->interval(), 45000);
    // A text that is no number leaves the automatic save as it was, on or off.
    Settings.Automatic = QStringLiteral("kein Wert");
    Ui(*f.Window).Timers()->ApplyTimerSettings();
    EXPECT_FALSE(Ui(*f.Window).timAutomaticSpeichern()->isActive());
    Settings.Automatic = QStringLiteral("25000");
    Ui(*f.Window).Timers()->ApplyTimerSettings();
    Settings.Automatic = QStringLiteral("kein Wert");
    Ui(*f.Window).Timers()->ApplyTimerSettings();
    EXPECT_TRUE(Ui(*f.Window).timAutomaticSpeichern()->isActive());
    EXPECT_EQ(Ui(*f.Window).timAutomaticSpeichern()->interval(), 25000);
}

TEST(Power, TheMonitorReachesTheHandlers)
{
    // The fake monitor keeps the two callbacks that SetPowerMonitor hands to Start, so the test
    // can fire suspend and resume as the system would.
    struct TFakePower : IPowerMonitor {
        std::function<void()> Suspending, Resumed;
        void Start(std::function<void()> s, std::function<void()> r) override
        {
            Suspending = std::move(s);
            Resumed = std::move(r);
        }
    } power;
    TShellFixture f;
    Ui(*f.Window).Power()->StandbyWaitSteps = 1;
    Ui(*f.Window).Power()->SetPowerMonitor(power);
    power.Suspending();
    EXPECT_EQ(f.RunState.DownloadState(), DownloadStandbyRequested);
    f.AddItem(QStringLiteral("a"));
    power.Resumed();
    EXPECT_TRUE(Ui(*f.Window).tmrBeginDownload()->isActive());
}

TEST(EngineEvents, LineWorkCountsAndDecoderProgress)
{
    TShellFixture f;
    using E = TfrmMain::TLineWorkEvent;
    f.Window->DownloadWorkEvent(3, E::Begin, 0);
    // The stored count is 7, the low 32 bits of the value. The End event resets it to 0 whatever
    // value it carries.
    f.Window->DownloadWorkEvent(3, E::Work, 0x1'0000'0007LL);
    EXPECT_EQ(f.RunState.LineWorkCounts[3].load(), 7u);
    f.Window->DownloadWorkEvent(3, E::End, 99);
    EXPECT_EQ(f.RunState.LineWorkCounts[3].load(), 0u);

    f.AddItem(QStringLiteral("a"), StatusDecoding);
    f.RunState.SetCurrentTransferItem(f.List.Item(0));
    // Each start-part event raises the current transfer item's Progress by one. Done-decode resets
    // it to 0, and the UUE progress sets it directly to the given value.
    f.Window->yDecoderDLStartPart();
    f.Window->yDecoderDLStartPart();
    EXPECT_EQ(f.List.Item(0)->Progress.load(), 2);
    f.Window->yDecoderDLDoneDecode();
    EXPECT_EQ(f.List.Item(0)->Progress.load(), 0);
    f.Window->QuvelUUEProgress(42);
    EXPECT_EQ(f.List.Item(0)->Progress.load(), 42);
}
