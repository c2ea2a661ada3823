#pragma once
// The update check against the FTP test server: a program folder whose provider.ini names the
// server, the settings store of a test profile, and message boxes that record what they show.
#include "core/DeploymentSettings.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "platform/ProgramStarter.h"
#include "shell/MainWindowAdapter.h"
#include "shell/MessageBoxes.h"
#include "shell/StartUp.h"
#include "shell/UpdateCheck.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/TestProfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Server.IsRunning());
        testprofile::ConfigHome();
        Folder = Program.path() + u'/';
        QSettings ini(Folder + QStringLiteral("provider.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("UpdateFtp/Host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("UpdateFtp/Port"), Server.Port());
        ini.setValue(QStringLiteral("UpdateFtp/User"), QLatin1String(TFtpTestServer::ReaderUser));
        ini.setValue(QStringLiteral("UpdateFtp/Password"),
                     QLatin1String(TFtpTestServer::ReaderPassword));
        ini.sync();
        SetProgramFolder(Folder);
        ReloadDeploymentSettings();
        UpdaterPath = Folder + QStringLiteral("morvantigrade-updater");
        UpdateCheckTiming().CloseWaitMs = 0;
        UpdateCheckTiming().Ftp.IdleTimeoutMs = 3000;
        SetProgramStarter(&Starter);
        SetLogSurface(&Surface);
        SavedQuestion = QuestionBoxHandler();
        SavedInformation = InformationBoxHandler();
        SavedError = ErrorBoxHandler();
        QuestionBoxHandler() = [this](QWidget*, const QString& caption, const QString& text) {
            EXPECT_EQ(caption, QStringLiteral("Update liegt vor..."));
            Questions << text;
            return Answer;
        };
        InformationBoxHandler() = [this](QWidget*, const QString& text) { Boxes << text; };
        ErrorBoxHandler() = [this](QWidget*, const QString& text) {
            Boxes << QStringLiteral("E:") + text;
        };
    }
    void TearDown() override
    {
        QuestionBoxHandler() = SavedQuestion;
        InformationBoxHandler() = SavedInformation;
        ErrorBoxHandler() = SavedError;
        SetLogSurface(nullptr);
        SetProgramStarter(nullptr);
        SetProgramFolder(QString());
        ReloadDeploymentSettings();
    }
    void Installed(const char* updater, const char* help, const char* skins)
    {
        auto store = OpenSettingsStore();
        store->setValue(QStringLiteral("Update/Update"), QLatin1String(updater));
        store->setValue(QStringLiteral("Update/Help"), QLatin1String(help));
        store->setValue(QStringLiteral("Update/Skins"), QLatin1String(skins));
        SyncSettingsStore(*store);
    }
    static QString Stored(const char* key)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, SettingsOrganization,
                        SettingsApplication);
        return store.value(QLatin1String(key)).toString();
    }

    TFtpTestServer Server;
    QTemporaryDir Program;
    QString Folder;
    TFakeProgramStarter Starter;
    TRecordingLogSurface Surface;
    bool Answer = true;
    QStringList Questions;
    QStringList Boxes;
    std::function<bool(QWidget*, const QString&, const QString&)> SavedQuestion;
    std::function<void(QWidget*, const QString&)> SavedInformation;
    std::function<void(QWidget*, const QString&)> SavedError;
};
