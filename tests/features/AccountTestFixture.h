/*
 * Gives each account test a temporary program folder whose provider.ini maps the provider host
 * entries to loopback addresses and points both account script URLs at the test HTTP server. SetUp
 * writes that file, makes the folder the program folder and reloads the deployment settings, so
 * the account code reads these entries; it also resets the settings to user "kunde", zeroes the
 * save count and shortens the HTTP time limits. Answer queues responses on the server, and Queries
 * reads back what was sent. TearDown restores the timings and clears the program folder.
 */
#pragma once
// A program folder with its own provider.ini pointing the account scripts at a local HTTP server,
// a recording status panel and fresh account state for each test.
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "features/AccountInfo.h"
#include "features/HttpRequest.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Hosts of the test profile: dotted names resolve at once, without a name server.
inline const QString OwnVolumeHost = QStringLiteral("127.0.0.1");     // main news host 1
// These are the values written into provider.ini below; a test picks a provider family by putting
// one of them into Settings.HostName.
inline const QString OwnTariffHost = QStringLiteral("127.0.0.2");     // flat-rate host
inline const QString ForeignVolumeHost = QStringLiteral("127.0.0.3"); // main news host 2's address
inline const QString ResellerAHost = QStringLiteral("localhost");
inline const QString ResellerBHost = QStringLiteral("127.0.0.5");
inline const QString ResellerCHost = QStringLiteral("127.0.0.6");

class RecordingPanel : public IAccountPanel
{
public:
    // Every text is kept, so tests can check the whole sequence and not just the last one.
    void SetAccountPanelText(const QString& text) override { Texts.append(text); }
    // Returns an empty string when nothing was shown, because calling last() on an empty list is
    // not allowed.
    QString Last() const { return Texts.isEmpty() ? QString() : Texts.last(); }
    QStringList Texts;
};

// CountingSave is passed by address and has no state of its own, so the count lives here and SetUp
// sets it back to zero.
inline int SaveCount = 0;
inline void CountingSave()
{
    ++SaveCount;
}

class AccountFixture : public ::testing::Test
{
    TSettingsGuard KeptSettings;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        testprovider::WriteProviderIni(
            Folder.path(), {{"ProviderHosts/OwnHost1", OwnVolumeHost},
                            {"ProviderHosts/OwnHost2", "news2.example.invalid"},
                            {"ProviderHosts/OwnFlatHost", OwnTariffHost},
                            {"ProviderHosts/OwnBlockHost", "block.example.invalid"},
                            {"ProviderHosts/OwnTestHost", "test.example.invalid"},
                            {"ProviderHosts/OwnBrandHost", "brand.example.invalid"},
                            {"ProviderHosts/ResellerAHost", ResellerAHost},
                            {"ProviderHosts/ResellerBHost", ResellerBHost},
                            {"ProviderHosts/ResellerCHost", ResellerCHost},
                            {"ProviderHosts/ResellerAWord", "wiederverkauf a"},
                            {"ProviderHosts/VolumeAddress1", "127.0.0.1"},
                            {"ProviderHosts/VolumeAddress2", ForeignVolumeHost},
                            {"ProviderHosts/VolumeAddress3", "127.0.0.1"},
                            {"AccountScripts/VolumeScriptUrl", Server.BaseUrl() + "/konto"},
                            {"AccountScripts/TariffScriptUrl", Server.BaseUrl() + "/tarif"}});
        // The ini file must be written before the reload, and the folder must be set before it, or
        // the reload would read another provider.ini.
        SetProgramFolder(Folder.path());
        ReloadDeploymentSettings();
        Settings = TSettings();
        Settings.Username = QStringLiteral("kunde");
        SaveCount = 0;
        Account.Panel = &Panel;
        // The timings are shared by every test, so they are copied here and TearDown puts them
        // back.
        Saved = HttpTimings();
        // Shortened limits, in milliseconds, so that failing requests end quickly.
        HttpTimings().ResolveMs = 1000;
        HttpTimings().ConnectMs = 2000;
        HttpTimings().RequestMs = 5000;
    }

    void TearDown() override
    {
        HttpTimings() = Saved;
        // Clears the folder and reloads, so later tests do not read entries from a file that
        // QTemporaryDir deletes with the fixture.
        SetProgramFolder(QString());
        ReloadDeploymentSettings();
    }

    // Queues one response; the status defaults to 200.
    void Answer(const QByteArray& body, int status = 200)
    {
        THttpTestResponse r;
        r.Status = status;
        r.Body = body;
        Server.Enqueue(r);
    }

    // Path and query are joined with '?', the form that the tariff tests compare against.
    QList<QByteArray> Queries() const
    {
        QList<QByteArray> out;
        for (const THttpTestRequest& r : Server.Requests())
            out.append(r.Path + '?' + r.Query);
        return out;
    }

    QTemporaryDir Folder;
    THttpTestServer Server;
    RecordingPanel Panel;
    THttpTimings Saved;
    // The account state the queries of a test write, fresh for each test.
    TAccountState Account;
};
