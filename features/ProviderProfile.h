#pragma once
// The provider profile: which news host belongs to which provider family, and the addresses of
// the volume-account hosts. The host names and addresses are deployment data (provider.ini,
// sections [ProviderHosts] and [AccountScripts]); only the rules live here.
#include <QList>
#include <QString>
#include <QStringList>

enum TProviderFamily { pfOwn, pfResellerA, pfResellerB, pfResellerC, pfOther };

struct TProviderHost {
    QString Name;
    TProviderFamily Family = pfOther;
};

struct TProviderProfile {
    // The provider's six hosts in their fixed order, then reseller A, B and C; hosts missing from
    // the deployment settings are left out.
    QList<TProviderHost> Hosts;
    // Main news host 1, main news host 2 and reseller A's host, in dotted form (empty when not
    // configured).
    QStringList VolumeAccountAddresses;
    // The host name each of the three addresses stands for.
    QStringList VolumeAccountHosts;
    QString ResellerAWord;
};

// Read from the deployment settings at each call, so a rewritten provider.ini takes effect.
TProviderProfile ProviderProfileTable();
QStringList VolumeAccountAddresses();

// The family of a host name: whole names compared ignoring letter case; pfOther without a match.
TProviderFamily ProviderFamilyOf(const QString& hostName);

// The word sent as "reseller" in the remaining-volume query.
QString ResellerWordOf(TProviderFamily family);

// The table's hosts of one family in table order.
QStringList ProviderHostsOf(TProviderFamily family);

// True when Settings.HostName resolves to one of the volume-account addresses.
bool IsVolumeAccountHost();

// The host name that a volume-account address stands for, or empty (start-up replaces a host
// given as such an address by its name).
QString HostNameForVolumeAddress(const QString& address);
