#include "features/LinkListTransfer.h"

#include "core/DeploymentSettings.h"
#include "platform/FtpReplace.h"
#include "platform/FtpSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

namespace {

const QString ListFolder = QStringLiteral("Linkliste");
const QString ListFolderPath = QStringLiteral("/Linkliste");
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
    InFolder = false;
    // Text transfers, as the other clients read and write the list.
    Session->SetAscii(true);
    // The list's FTP steps still run on the main thread and their callers expect the list on
    // return: the progress calls keep the window painting while it travels.
    Session->SetProgress([](qint64, qint64) { QCoreApplication::processEvents(); });
    return Session->Connect();
}

bool TLinkListConnection::EnterFolder()
{
    if (Session == nullptr)
        return false;
    // An account may log in right in the list's folder: PWD tells.
    if (!InFolder)
        InFolder = Session->WorkingDir() == ListFolderPath || Session->ChangeDir(ListFolder);
    return InFolder;
}

bool TLinkListConnection::Fetch(const QString& localPath)
{
    // The link list is a text table of some hundred links.
    constexpr qint64 LinkListLimit = 16 * 1024 * 1024;
    return EnterFolder() && Session->GetWhole(ListName, localPath, LinkListLimit);
}

bool TLinkListConnection::Replace(const QString& localPath)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError || !EnterFolder())
        return false;
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    return FtpReplaceFile(*Session, ListName, content, ListName + QStringLiteral(".neu-") + id,
                          ListName + QStringLiteral(".alt-") + id);
}
