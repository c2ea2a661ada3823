#include "features/LinkListTransfer.h"

#include "core/DeploymentSettings.h"

class FtpSession
{
};

namespace {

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

TLinkListConnection::~TLinkListConnection() = default;

// The FTP session of the update work is not on this branch yet: every connection fails, so the
// link list shows the favourites and reports the failed connection.
bool TLinkListConnection::Connect()
{
    return false;
}

bool TLinkListConnection::EnterFolder()
{
    return false;
}

bool TLinkListConnection::Fetch(const QString&)
{
    return false;
}

bool TLinkListConnection::Replace(const QString&)
{
    return false;
}
