#pragma once
// The shared link list on its FTP server: file "Linkliste" in the folder "/Linkliste" of the
// account, text transfers (type A) both ways, as the other clients read and write it.
#include "features/ProviderProfile.h"

#include <QString>

#include <memory>

struct TLinkListAccount {
    QString Host;
    QString User;
    QString Password;
    int Port = 21;
};

// The account the list is loaded from: reseller B's web host for its family, the provider's
// index server for every other.
TLinkListAccount LinkListLoadAccount(TProviderFamily family);
// Links are always added on the provider's index server.
TLinkListAccount LinkListIndexAccount();

class TFtpSession;

// One connection for one operation; the destructor disconnects.
class TLinkListConnection
{
public:
    explicit TLinkListConnection(TLinkListAccount account);
    ~TLinkListConnection();
    TLinkListConnection(const TLinkListConnection&) = delete;
    TLinkListConnection& operator=(const TLinkListConnection&) = delete;

    // Connects and logs in; false when the server cannot be reached or refuses the login.
    bool Connect();
    // Into the list's folder (unless PWD says the session is there), then "Linkliste" into the
    // local file; a transfer that ends short of the size the server gives for it fails.
    bool Fetch(const QString& localPath);
    // Replaces "Linkliste" by the local file: stored complete under a name of its own in the
    // folder, then swapped in, so that the list is never missing or half written whatever the
    // server refuses (FtpReplaceFile). Nothing is left behind in the folder.
    bool Replace(const QString& localPath);

private:
    bool EnterFolder();
    TLinkListAccount Account;
    std::unique_ptr<TFtpSession> Session;
    bool InFolder = false;
};
