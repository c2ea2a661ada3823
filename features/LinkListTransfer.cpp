#include "features/LinkListTransfer.h"

#include "core/DeploymentSettings.h"
#include "platform/FtpSession.h"

#include <QCoreApplication>
#include <QUuid>

namespace {

const QString ListFolder = QStringLiteral("Linkliste");
const QString ListName = QStringLiteral("Linkliste");

TLinkListAccount AccountOf(const QString& group)
{
    TLinkListAccount account;
    account.Host = DeploymentValue(group + QStringLiteral("/Host")).trimmed();
    account.User = DeploymentValue(group + QStringLiteral("/User"));
    account.Password = DeploymentValue(group + QStringLiteral("/Password"));
    bool ok = false;
    const int port = DeploymentValue(group + QStringLiteral("/Port")).trimmed().toInt(&ok);
    account.Port = ok && port > 0 && port < 65536 ? port : 21;
    return account;
}

} // namespace

TLinkListAccount LinkListLoadAccount(TProviderFamily family)
{
    return AccountOf(family == pfResellerB ? QStringLiteral("LinkListFtp")
                                           : QStringLiteral("PoolIndexFtp"));
}

TLinkListAccount LinkListIndexAccount()
{
    return AccountOf(QStringLiteral("PoolIndexFtp"));
}

TLinkListConnection::TLinkListConnection(TLinkListAccount account) : Account(std::move(account)) {}

TLinkListConnection::~TLinkListConnection()
{
    if (Session != nullptr && Session->Connected())
        Session->Quit();
}

bool TLinkListConnection::Connect()
{
    if (Account.Host.isEmpty())
        return false;
    TFtpAccount ftp;
    ftp.Host = Account.Host;
    ftp.Port = Account.Port;
    ftp.User = Account.User;
    ftp.Password = Account.Password;
    Session = std::make_unique<TFtpSession>(ftp);
    // Text transfers, as the other clients read and write the list.
    Session->SetAscii(true);
    // The window keeps painting while the list travels.
    Session->SetProgress([](qint64, qint64) { QCoreApplication::processEvents(); });
    return Session->Connect();
}

bool TLinkListConnection::Reconnect()
{
    return Session != nullptr && (Session->Connected() || Session->Connect());
}

bool TLinkListConnection::EnterFolder()
{
    if (Session == nullptr)
        return false;
    if (Session->CurrentDir() == ListFolder)
        return true;
    return Session->ChangeDir(ListFolder);
}

bool TLinkListConnection::Fetch(const QString& localPath)
{
    return EnterFolder() && Session->Get(ListName, localPath);
}

bool TLinkListConnection::Replace(const QString& localPath)
{
    if (!EnterFolder())
        return false;
    const QString temporary =
        ListName + QStringLiteral(".neu-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!Session->Put(localPath, temporary)) {
        // A cut transfer may have left part of the copy; the list itself was not touched.
        if (Reconnect() && EnterFolder())
            Session->Delete(temporary);
        return false;
    }
    if (Session->Rename(temporary, ListName))
        return true;
    // Some servers refuse to rename onto an existing name: the old list goes only now that the
    // new copy is complete, and when even then the rename fails the copy stays on the server.
    if (!Session->Connected()) {
        if (Reconnect() && EnterFolder())
            Session->Delete(temporary);
        return false;
    }
    if (!Session->Delete(ListName)) {
        Session->Delete(temporary);
        return false;
    }
    return Session->Rename(temporary, ListName);
}
