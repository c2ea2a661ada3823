#pragma once
// The running program's main window with its real wiring over a temporary program folder and
// temporary folders for downloads, cache and transfer lists. The settings stay the test's own
// (loading is switched off); the disclaimer, account query, file types and par/rar thread are
// recorded instead of shown or started.
#include "core/InstanceArguments.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "engine/EngineRun.h"
#include "features/ui/MessageBoxes.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestProfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class StartUpFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Naming the test profile links it in: the settings store and the data folder of this
        // process stay in its temporary home.
        ASSERT_TRUE(AppDataFolder().startsWith(testprofile::DataHome()));
        Settings = TSettings();
        InstanceArguments = TInstanceArguments();
        RunState.SetShutdownAfterDownload(false);
        Program = Dir.path() + QStringLiteral("/program/");
        QDir().mkpath(Program + QStringLiteral("Daten"));
        SetProgramFolder(Program);
        Settings.Download = Dir.path() + QStringLiteral("/Download");
        Settings.Cache = Dir.path() + QStringLiteral("/Cache");
        Settings.MRVPfad = Dir.path() + QStringLiteral("/mrv/");
        QDir().mkpath(Settings.MRVPfad);
        Settings.Disclaimer = QStringLiteral("yes");
        Settings.ParNRar = QStringLiteral("0");
        Settings.Modus = QStringLiteral("1");
        Window = std::make_unique<TfrmMain>(List, RunState);
        Wiring = std::make_unique<TMainWindowWiring>(*Window);
        Window->Hooks.LoadSettings = [] {};
        Window->Hooks.SaveSettings = [this] { ++Saves; };
        Hooks.ShowDisclaimer = [this] {
            ++Disclaimers;
            return DisclaimerAnswer ? DisclaimerAnswer() : false;
        };
        Hooks.RefreshAccountInfo = [this](TAccountState&) { ++AccountQueries; };
        Hooks.RegisterFileType = [this](const QString& extension, const QString&, const QString&) {
            FileTypes << extension;
            return true;
        };
        Hooks.BeginParRar = [] { return false; };
        SavedQuestion = QuestionBoxHandler();
        QuestionBoxHandler() = [this](QWidget*, const QString&, const QString& text) {
            Questions << text;
            return Answers.isEmpty() ? false : Answers.takeFirst();
        };
    }

    void TearDown() override
    {
        QuestionBoxHandler() = SavedQuestion;
        ShutDown.reset();
        StartUp.reset();
        Wiring.reset();
        Window.reset();
        InstanceArguments = TInstanceArguments();
        SetProgramFolder(QString());
        RunState.SetShutdownAfterDownload(false);
    }

    void MakeStartUp(const QStringList& params = {})
    {
        StartUp = std::make_unique<TStartUp>(*Window, *Wiring, params, Hooks);
    }

    void MakeShutDown()
    {
        TShutDownTiming timing;
        timing.LineWaitMs = 2000;
        timing.EngineWaitMs = 5000;
        ShutDown = std::make_unique<TShutDown>(*Window, Wiring->MainHooks, Wiring->RunState,
                                               Wiring->TransferListe, Wiring->Parts.Timers, timing);
    }

    QTemporaryDir Dir;
    QString Program;
    TSettingsGuard KeptSettings;
    TTransferListe List;
    TEngineRunStateAdapter RunState;
    std::unique_ptr<TfrmMain> Window;
    std::unique_ptr<TMainWindowWiring> Wiring;
    std::unique_ptr<TStartUp> StartUp;
    std::unique_ptr<TShutDown> ShutDown;
    TStartUpHooks Hooks;
    // Answers the disclaimer; true when it was declined.
    std::function<bool()> DisclaimerAnswer;
    int Disclaimers = 0;
    int AccountQueries = 0;
    int Saves = 0;
    QStringList FileTypes;
    QStringList Questions;
    QList<bool> Answers;
    std::function<bool(QWidget*, const QString&, const QString&)> SavedQuestion;
};
