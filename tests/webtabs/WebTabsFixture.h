/*
 * Gives each web-tab test its own program folder, a private TMPDIR, fresh settings and a log
 * surface that records status lines, then undoes these in TearDown. TRecordingWebHost stands in
 * for the window host and stores every call it gets, so tests can assert on what was shown and how
 * often. SetUp points TMPDIR at Temp before any test code runs, so TempFiles() can count the files
 * a test leaves behind. WriteIni replaces provider.ini in the program folder and reloads the
 * deployment settings, so later reads see the new values.
 */
#pragma once
// A program folder with its own provider.ini, a recording window host and status line, fresh
// settings, and a private temporary folder (so left-over "LNK" files can be counted).
#include "core/DeploymentSettings.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "features/ui/IWebTabHost.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Texts are appended, counters are increased and flags are set, so a test can check the order and
// number of calls. WebSearchPageLoaded starts false and only SetWebSearchPageLoaded turns it on.
class TRecordingWebHost : public IWebTabHost
{
public:
    void ShowWebWaitForm(const QString& text) override { WaitForms << text; }
    void HideWebWaitForm() override { ++WaitFormsHidden; }
    void ShowSearchQuickHelp() override { ++QuickHelps; }
    void ShowWebInformation(const QString& text) override { Boxes << text; }
    void ReloadSettings() override { ++SettingsReloads; }
    void SetLinkListControlsEnabled(bool enabled) override { ControlSets << enabled; }
    void SetPartnerAnswer(const QString& answer) override { PartnerAnswer = answer; }
    bool IsWebSearchPageLoaded() const override { return WebSearchPageLoaded; }
    void SetWebSearchPageLoaded() override { WebSearchPageLoaded = true; }

    QStringList WaitForms;
    int WaitFormsHidden = 0;
    int QuickHelps = 0;
    QStringList Boxes;
    int SettingsReloads = 0;
    QList<bool> ControlSets;
    QString PartnerAnswer;
    bool WebSearchPageLoaded = false;
};

class WebTabsFixture : public ::testing::Test
{
    // Declared before the other members, so it is built before them and destroyed after them.
    TSettingsGuard KeptSettings;

protected:
    void SetUp() override
    {
        testprofile::DataHome();
        // A fatal failure in SetUp stops the test before its body runs.
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(Temp.isValid());
        // Kept so that TearDown can put TMPDIR back after the test.
        OldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Temp.path()));
        SetProgramFolder(Folder.path());
        Settings = TSettings();
        // Status gets the log output during the test. TearDown detaches it before Status is
        // destroyed.
        SetLogSurface(&Status);
    }
    void TearDown() override
    {
        SetLogSurface(nullptr);
        qputenv("TMPDIR", OldTemp);
        SetProgramFolder(QString());
        // Reloaded after the program folder is cleared, so the next test does not see this test's
        // provider.ini.
        ReloadDeploymentSettings();
    }

    void WriteIni(const QByteArray& ini)
    {
        testprovider::WriteProviderIniText(Folder.path(), ini);
        // The reload makes the written ini take effect at once.
        ReloadDeploymentSettings();
    }

    QString ProgramPath(const QString& relative) const { return Folder.filePath(relative); }
    // Lists only the names of plain files, with no subfolders and no dot entries.
    QStringList TempFiles() const
    {
        return QDir(Temp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QTemporaryDir Folder;
    QTemporaryDir Temp;
    QByteArray OldTemp;
    TRecordingWebHost Host;
    TRecordingLogSurface Status;
};
