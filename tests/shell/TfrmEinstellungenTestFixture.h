/*
 * Builds the settings dialog for tests on top of the account fixture. SetUp creates Download and
 * Cache folders under Folder's path, fills the shared Settings with fixed credentials, a custom
 * tariff of four lines and those two folders, and empties the recordings. Hooks binds the dialog's
 * callbacks to this fixture: messages go into Messages, program starts into Started, skin changes
 * raise SkinApplied, and saves go to CountingSave. Open builds a dialog with those hooks, so a
 * test drives the dialog and then reads the recordings.
 */
#pragma once
// The settings dialog on the offscreen platform with a program folder of its own, recorded
// message boxes and program starts, and the account scripts on a local HTTP server.
#include "shell/NewsServerList.h"
#include "shell/TfrmEinstellungen.h"
#include "tests/features/AccountTestFixture.h"
#include "tests/support/Controls.h"

#include <QDir>
#include <QList>
#include <QPair>

#include <memory>

struct TRecordedMessage {
    TDialogMessageKind Kind;
    QString Text;
};

class DialogFixture : public AccountFixture
{
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        Root = Folder.path();
        QDir(Root).mkpath(QStringLiteral("Download"));
        QDir(Root).mkpath(QStringLiteral("Cache"));
        Settings.Username = QStringLiteral("kunde");
        Settings.Password = QStringLiteral("geheim");
        Settings.HostName = QStringLiteral("other.example.invalid");
        Settings.TarifAuswahl = QStringLiteral("Benutzerdefiniert");
        Settings.TarifLeitungen = 4;
        Settings.Download = Root + QStringLiteral("/Download");
        Settings.Cache = Root + QStringLiteral("/Cache");
        Settings.ParNRar = QStringLiteral("0");
        // Cleared here so each test sees only what its own dialog recorded.
        Messages.clear();
        Started.clear();
        SkinApplied = 0;
    }

    TSettingsDialogHooks Hooks(INewsServerList* servers = nullptr)
    {
        TSettingsDialogHooks hooks;
        hooks.Save = &CountingSave;
        hooks.SkinNames = [] {
            return QStringList{QStringLiteral("WMP 2008 (internal)"), QStringLiteral("Grau")};
        };
        hooks.ApplySkin = [this] { ++SkinApplied; };
        hooks.ShowMessage = [this](TDialogMessageKind kind, const QString& text) {
            Messages.append({kind, text});
        };
        hooks.StartProgram = [this](const QString& program, const QStringList& arguments) {
            Started.append({program, arguments});
            // Every program start is reported as successful.
            return true;
        };
        // Null unless the test passes a server list of its own.
        hooks.NewsServers = servers;
        hooks.Account = &Account;
        return hooks;
    }

    std::unique_ptr<TfrmEinstellungen> Open(INewsServerList* servers = nullptr)
    {
        // The dialog has no parent window and gets a fresh set of hooks bound to this fixture.
        return std::make_unique<TfrmEinstellungen>(nullptr, Hooks(servers));
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const TRecordedMessage& m : Messages)
            texts.append(m.Text);
        return texts;
    }

    void InstallParTool()
    {
        // Creates Tools/parnrar.exe under Root, for tests that need the tool to be present.
        testfiles::WriteBytes(Root + QStringLiteral("/Tools/parnrar.exe"), "tool");
    }

    QString Root;
    QList<TRecordedMessage> Messages;
    QList<QPair<QString, QStringList>> Started;
    int SkinApplied = 0;
};
