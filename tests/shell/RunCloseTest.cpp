// The real window's download run, with the window closed, or the settings dialog left with OK,
// at each point of the run: the close asks once, stops the run where it stands and leaves no
// step of it going on over a window that is gone; OK in the settings lets the run finish.
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferStatus.h"
#include "engine/EngineRun.h"
#include "engine/EngineServices.h"
#include "engine/RunController.h"
#include "features/ui/MessageBoxes.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TMainWindowHooks.h"
#include "shell/TSettingsDialogHooks.h"
#include "shell/TfrmEinstellungen.h"
#include "shell/TfrmMain.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/StoredProfile.h"
#include "tests/support/Controls.h"
#include "tests/support/FastEngineTiming.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"
#include "tests/support/YEncTestEncoder.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct TSampleFile {
    std::string Name;
    std::string Data;
};

const QString EndQuestionStart = QStringLiteral("Fertig mit dem Download der Dateien.");

// The program as main() runs it: window, wiring, start-up with the NZB on its command line.
struct TWindowRun {
    explicit TWindowRun(const QStringList& params, const TStartUpHooks& hooks)
        : Window(List, RunState), Wiring(Window), StartUp(Window, Wiring, params, hooks),
          ShutDown(Window, Wiring.MainHooks, Wiring.RunState, Wiring.TransferListe,
                   Wiring.Parts.Timers, TShutDownTiming{5000, 10000})
    {
        Wiring.Services->SetEngineTiming(FastProgramTiming());
        StartUp.FormCreate();
        Window.show();
    }
    TTransferListe List;
    TEngineRunStateAdapter RunState;
    TfrmMain Window;
    TMainWindowWiring Wiring;
    TStartUp StartUp;
    TShutDown ShutDown;
};

// Where in the run the act comes.
enum class TPoint { Start, Dispatch, Decode, BetweenItems, EndQuestion };
// What the user does there.
enum class TAct { Close, SettingsOk };

struct TRunPointCase {
    const char* Name;
    TPoint Point;
    TAct Act;
};

void PrintTo(const TRunPointCase& c, std::ostream* os)
{
    *os << c.Name;
}

class RunPoints : public ::testing::TestWithParam<TRunPointCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(OpenSettingsStore()->fileName().startsWith(testprofile::ConfigHome()));
        Root = Dir.path();
        SetProgramFolder(Root + QStringLiteral("/program/"));
        QDir().mkpath(Root + QStringLiteral("/program/Daten"));
        SavedQuestion = QuestionBoxHandler();
        SavedInformation = InformationBoxHandler();
        SavedWarning = WarningBoxHandler();
        InformationBoxHandler() = [this](QWidget*, const QString& text) { Boxes << text; };
        WarningBoxHandler() = [this](QWidget*, const QString& text) { Boxes << text; };
        Hooks.ShowDisclaimer = [] { return false; };
        Hooks.RefreshAccountInfo = [](TAccountState&) {};
        Hooks.RegisterFileType = [](const QString&, const QString&, const QString&) {
            return true;
        };
        // The second file's first body comes slowly: the dispatch point lasts.
        TNntpFault stall;
        stall.Type = TNntpFault::Kind::PartialStall;
        stall.Bytes = 100;
        stall.StallMs = 800;
        Server.AddFault("<p1.f2@close.test>", "BODY", 1, stall);
        std::string nzb = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n"
                          "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n";
        for (size_t f = 0; f < Files.size(); ++f) {
            const auto parts = YEncEncodeParts(Files[f].Name, Files[f].Data, 10000);
            nzb += " <file poster=\"test@example.invalid\" date=\"1700000000\" subject=\"&quot;" +
                   Files[f].Name + "&quot; yEnc (1/" + std::to_string(parts.size()) +
                   ")\">\n  <groups><group>alt.binaries.test</group></groups>\n  <segments>\n";
            for (size_t k = 0; k < parts.size(); ++k) {
                const std::string id =
                    "p" + std::to_string(k + 1) + ".f" + std::to_string(f + 1) + "@close.test";
                Server.AddArticle("<" + id + ">", parts[k].Body);
                nzb += "   <segment bytes=\"" + std::to_string(parts[k].Body.size()) +
                       "\" number=\"" + std::to_string(k + 1) + "\">" + id + "</segment>\n";
            }
            nzb += "  </segments>\n </file>\n";
        }
        nzb += "</nzb>\n";
        Server.Start(false);
        NzbPath = Root + QStringLiteral("/Sammlung.nzb");
        testfiles::WriteBytes(NzbPath, QByteArray::fromStdString(nzb));
        WriteStoredProfile(SimpleModeProfile(Server.PlainPort(), Root));
    }

    void TearDown() override
    {
        QuestionBoxHandler() = SavedQuestion;
        InformationBoxHandler() = SavedInformation;
        WarningBoxHandler() = SavedWarning;
        auto store = OpenSettingsStore();
        store->clear();
        SyncSettingsStore(*store);
        SetProgramFolder(QString());
        Server.Stop();
    }

    static QStringList Statuses(const TWindowRun& run)
    {
        QStringList out;
        for (int i = 0; i < run.List.Count(); ++i)
            out << run.List.Item(i)->Status;
        return out;
    }

    bool Reached(const TWindowRun& run, TPoint point) const
    {
        const auto status = [&run](int i) {
            return run.List.Count() > i ? run.List.Item(i)->Status : QString();
        };
        switch (point) {
        case TPoint::Start:
            return run.Wiring.Runs.IsRunning();
        case TPoint::Dispatch:
            return Server.Attempts("<p1.f2@close.test>", "BODY") > 0;
        case TPoint::Decode:
            return status(0) == StatusDecoding;
        case TPoint::BetweenItems:
            return status(0) == StatusSucceeded &&
                   Server.Attempts("<p1.f2@close.test>", "BODY") == 0;
        case TPoint::EndQuestion:
            return false; // the end question's own handler acts
        }
        return false;
    }

    // Opens the settings dialog and leaves it with OK; boxes on the way are answered with OK.
    void ConfirmSettings(TWindowRun& run)
    {
        int ticks = 0;
        bool pressed = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->accept();
            } else if (auto* dialog = qobject_cast<TfrmEinstellungen*>(modal);
                       dialog != nullptr && !pressed) {
                pressed = true;
                Control<QPushButton>(*dialog, "cmdOK")->click();
            } else if (++ticks > 500 && modal != nullptr) {
                ADD_FAILURE() << "the settings dialog did not close";
                modal->close();
            }
        });
        poll.start();
        // The window's button is off while a run is on; the dialog is what its click opens (as
        // when it was opened just before the start timer began the run).
        CallHook(run.Wiring.MainHooks.EinstellungenWaehlen, TSettingsStartPage::Programm);
        poll.stop();
        EXPECT_TRUE(pressed);
        ++SettingsConfirmed;
    }

    void Act(TWindowRun& run, TAct act)
    {
        if (act == TAct::Close) {
            Closed = run.Window.close();
            ++Closes;
        } else {
            ConfirmSettings(run);
        }
    }

    QTemporaryDir Dir;
    QString Root;
    QString NzbPath;
    TSettingsGuard KeptSettings;
    TNntpTestServer Server;
    const std::vector<TSampleFile> Files = {
        {"Ferien.part1.rar", yenctest::RandomBytes(45000, 11)},
        {"Ferien.part2.rar", yenctest::RandomBytes(30000, 12)},
        {"Ferien.par2", yenctest::RandomBytes(5000, 13)},
    };
    QStringList Questions;
    QStringList Boxes;
    std::function<bool(QWidget*, const QString&, const QString&)> SavedQuestion;
    std::function<void(QWidget*, const QString&)> SavedInformation;
    std::function<void(QWidget*, const QString&)> SavedWarning;
    TStartUpHooks Hooks;
    bool Closed = false;
    int Closes = 0;
    int SettingsConfirmed = 0;
};

TEST_P(RunPoints, TheRunEndsCleanly)
{
    const TRunPointCase& c = GetParam();
    {
        TWindowRun run({NzbPath}, Hooks);
        bool acted = false;
        QuestionBoxHandler() = [&](QWidget*, const QString&, const QString& text) {
            Questions << text;
            if (text == ReallyQuitQuestion) {
                // The run takes no step while the question waits for its answer; only a decode
                // in work, which runs on its own thread, may reach its end meanwhile.
                const QStringList before = Statuses(run);
                PumpUntil([] { return false; }, 300);
                const QStringList after = Statuses(run);
                EXPECT_EQ(after.size(), before.size());
                for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i) {
                    if (before[i] != StatusDecoding || after[i] == StatusDecoding)
                        EXPECT_EQ(after[i], before[i]) << i;
                    else
                        EXPECT_TRUE(after[i] == StatusSucceeded || after[i] == StatusIncomplete)
                            << after[i].toStdString();
                }
            }
            if (text.startsWith(EndQuestionStart) && c.Point == TPoint::EndQuestion && !acted) {
                acted = true;
                Act(run, c.Act);
            }
            // The close is confirmed; the end question and the save question are declined.
            return text == ReallyQuitQuestion;
        };
        // Looks at every turn of the event loop, also those a step of the run lets through.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!acted && Reached(run, c.Point)) {
                acted = true;
                Act(run, c.Act);
            }
        });
        watch.start();
        ASSERT_TRUE(PumpUntil([&] { return acted; }, 30000)) << "the point was not reached";
        watch.stop();

        if (c.Act == TAct::Close) {
            EXPECT_TRUE(Closed);
            EXPECT_EQ(Questions.count(ReallyQuitQuestion), 1);
            EXPECT_TRUE(PumpUntil([&] { return !run.Wiring.Runs.IsRunning(); }, 20000));
            run.ShutDown.Finalize();
            EXPECT_FALSE(run.Wiring.Runs.EngineThreadsAlive());
            // A decode the close cut off leaves its item waiting for a later start.
            EXPECT_FALSE(Statuses(run).contains(StatusDecoding));
            // Nobody is left to read a stop box once the user has chosen to quit.
            EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('|')).toStdString();
            // What the window still gets from the event loop meets no step of the run.
            PumpEvents(20);
            EXPECT_FALSE(run.Wiring.Runs.IsRunning());
        } else {
            EXPECT_EQ(SettingsConfirmed, 1);
            ASSERT_TRUE(PumpUntil(
                [&] {
                    return !run.Wiring.Runs.IsRunning() && !run.Wiring.Runs.EngineThreadsAlive();
                },
                60000));
            EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(Questions.filter(EndQuestionStart).size(), 1);
            for (const TSampleFile& f : Files) {
                const QString decoded =
                    Root + QStringLiteral("/Download/Sammlung/") + QString::fromStdString(f.Name);
                EXPECT_EQ(testfiles::ReadBytes(decoded), QByteArray::fromStdString(f.Data))
                    << f.Name;
            }
            EXPECT_TRUE(run.Window.close());
            EXPECT_EQ(Questions.count(ReallyQuitQuestion), 1);
            run.ShutDown.Finalize();
            EXPECT_FALSE(run.Wiring.Runs.EngineThreadsAlive());
        }
    }
    // The window and its run have gone; whatever was still posted for them finds nothing.
    PumpEvents(20);
}

INSTANTIATE_TEST_SUITE_P(
    Points, RunPoints,
    ::testing::Values(
        TRunPointCase{"CloseAtTheStart", TPoint::Start, TAct::Close},
        TRunPointCase{"CloseDuringADispatch", TPoint::Dispatch, TAct::Close},
        TRunPointCase{"CloseDuringTheDecode", TPoint::Decode, TAct::Close},
        TRunPointCase{"CloseBetweenItems", TPoint::BetweenItems, TAct::Close},
        TRunPointCase{"CloseAtTheEndQuestion", TPoint::EndQuestion, TAct::Close},
        TRunPointCase{"SettingsOkAtTheStart", TPoint::Start, TAct::SettingsOk},
        TRunPointCase{"SettingsOkDuringADispatch", TPoint::Dispatch, TAct::SettingsOk},
        TRunPointCase{"SettingsOkDuringTheDecode", TPoint::Decode, TAct::SettingsOk},
        TRunPointCase{"SettingsOkBetweenItems", TPoint::BetweenItems, TAct::SettingsOk},
        TRunPointCase{"SettingsOkAtTheEndQuestion", TPoint::EndQuestion, TAct::SettingsOk}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
