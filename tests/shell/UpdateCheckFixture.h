/*
 * Provides a gtest fixture that runs TUpdateCheck against the FTP test server and swaps the three
 * message box handlers for lambdas that record what would be shown. SetUp builds the Updater
 * profile, shortens the check's timing and installs the recording handlers. TearDown puts the
 * saved handlers back and releases the profile. Tests pick the installed versions with Installed
 * before each run and read back what the check stored with Stored.
 */
#pragma once
// The update check against the FTP test server: the Updater profile (a program folder whose
// provider.ini names the server, the settings store of a test profile, a recording starter) and
// message boxes that record what they show.
#include "core/LogService.h"
#include "core/Settings.h"
#include "features/ui/MessageBoxes.h"
#include "shell/StartUp.h"
#include "shell/UpdateCheck.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/UpdaterProfile.h"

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

#include <optional>

class UpdateCheck : public ::testing::Test, protected TUpdaterProfile
{
protected:
    void SetUp() override
    {
        // Every later step needs the profile's FTP server, so the fixture stops here if it could
        // not be started.
        ASSERT_TRUE(PrepareUpdaterProfile()) << "pyftpdlib did not start";
        // The check's Updater lives inside the profile's program folder, which later tests reach
        // as Check->UpdaterPath.
        Check.emplace(Folder + QStringLiteral("morvantigrade-updater"));
        // With no close wait, a check that requests the end does not hold the test up.
        UpdateCheckTiming().CloseWaitMs = 0;
        // Bounds how long a check waits on a silent server, for example the case where nothing
        // listens on the port.
        UpdateCheckTiming().Ftp.IdleTimeoutMs = 3000;
        SetLogSurface(&Surface);
        SavedQuestion = QuestionBoxHandler();
        SavedInformation = InformationBoxHandler();
        SavedError = ErrorBoxHandler();
        // Questions are answered with Answer without showing a box, and the caption every offer
        // must carry is checked on each call.
        QuestionBoxHandler() = [this](QWidget*, const QString& caption, const QString& text) {
            EXPECT_EQ(caption, QStringLiteral("Update liegt vor..."));
            Questions << text;
            return Answer;
        };
        InformationBoxHandler() = [this](QWidget*, const QString& text) { Boxes << text; };
        // The prefix keeps error boxes apart from information boxes in the one ordered Boxes list.
        ErrorBoxHandler() = [this](QWidget*, const QString& text) {
            Boxes << QStringLiteral("E:") + text;
        };
    }
    void TearDown() override
    {
        QuestionBoxHandler() = SavedQuestion;
        InformationBoxHandler() = SavedInformation;
        ErrorBoxHandler() = SavedError;
        // Cleared before the member Surface is destroyed, so the log service never keeps a pointer
        // to it.
        SetLogSurface(nullptr);
        ReleaseUpdaterProfile();
    }
    // Writes the three installed versions and syncs the store, so the next check compares the
    // published versions against exactly these values.
    void Installed(const char* updater, const char* help, const char* skins)
    {
        auto store = OpenSettingsStore();
        store->setValue(QStringLiteral("Update/Update"), QLatin1String(updater));
        store->setValue(QStringLiteral("Update/Help"), QLatin1String(help));
        store->setValue(QStringLiteral("Update/Skins"), QLatin1String(skins));
        SyncSettingsStore(*store);
    }
    // Opens a fresh QSettings on the same organization and application, so it sees only what
    // reached the native store.
    static QString Stored(const char* key)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, SettingsOrganization,
                        SettingsApplication);
        return store.value(QLatin1String(key)).toString();
    }

    // The check the tests run, its Updater in the program folder.
    std::optional<TUpdateCheck> Check;
    TRecordingLogSurface Surface;
    bool Answer = true;
    QStringList Questions;
    QStringList Boxes;
    std::function<bool(QWidget*, const QString&, const QString&)> SavedQuestion;
    std::function<void(QWidget*, const QString&)> SavedInformation;
    std::function<void(QWidget*, const QString&)> SavedError;
};
