#pragma once
// What the update check of the main program and the Updater both start from: the FTP test
// server, a throwaway program folder whose provider.ini names that server with the reader's
// account, the test profile's settings store, and a program starter that records instead of
// starting. Test fixtures of either program derive from it next to ::testing::Test.
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "platform/ProgramStarter.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/TestProfile.h"

#include <QMap>
#include <QTemporaryDir>

class TUpdaterProfile
{
protected:
    // In SetUp; false when the FTP server (pyftpdlib) did not start.
    bool PrepareUpdaterProfile()
    {
        if (!Server.IsRunning())
            return false;
        testprofile::ConfigHome();
        Folder = Program.path() + u'/';
        WriteProvider({});
        SetProgramStarter(&Starter);
        return true;
    }
    // In TearDown: the program folder and starter of the process are the real ones again.
    void ReleaseUpdaterProfile()
    {
        SetProgramStarter(nullptr);
        SetProgramFolder(QString());
        ReloadDeploymentSettings();
    }

    // provider.ini naming the server, with further values over it; the program folder is the
    // test's and its deployment settings are read again.
    void WriteProvider(const QMap<QString, QString>& extra)
    {
        testprovider::TValues values = {
            {"UpdateFtp/Host", "127.0.0.1"},
            {"UpdateFtp/Port", Server.Port()},
            {"UpdateFtp/User", QLatin1String(TFtpTestServer::ReaderUser)},
            {"UpdateFtp/Password", QLatin1String(TFtpTestServer::ReaderPassword)}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            values.emplace_back(it.key(), it.value());
        testprovider::WriteProviderIni(Folder, values, testprovider::EWrite::OnTop);
        SetProgramFolder(Folder);
        ReloadDeploymentSettings();
    }

    TFtpTestServer Server;
    QTemporaryDir Program;
    QString Folder;
    TFakeProgramStarter Starter;
};
