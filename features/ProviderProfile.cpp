#include "features/ProviderProfile.h"

#include "core/DeploymentSettings.h"
#include "core/Settings.h"
#include "core/TextUtil.h"
#include "features/HttpRequest.h"
#include "platform/HostResolver.h"

namespace {
// The provider's own word in the volume query; a protocol value of its scripts.
const QString ProviderResellerWord = QStringLiteral("kilwo");

QString HostKey(const QString& key)
{
    return DeploymentValue(QStringLiteral("ProviderHosts/") + key).trimmed();
}

void AddHost(TProviderProfile& profile, const QString& key, TProviderFamily family)
{
    const QString name = HostKey(key);
    if (!name.isEmpty())
        profile.Hosts.append({name, family});
}
} // namespace

TProviderProfile ProviderProfileTable()
{
    TProviderProfile profile;
    for (int i = 1; i <= 6; ++i)
        AddHost(profile, QStringLiteral("Own%1").arg(i), pfOwn);
    AddHost(profile, QStringLiteral("ResellerA"), pfResellerA);
    AddHost(profile, QStringLiteral("ResellerB"), pfResellerB);
    AddHost(profile, QStringLiteral("ResellerC"), pfResellerC);
    const QStringList hostKeys{QStringLiteral("Own1"), QStringLiteral("Own2"),
                               QStringLiteral("ResellerA")};
    for (int i = 1; i <= 3; ++i) {
        profile.VolumeAccountAddresses.append(HostKey(QStringLiteral("VolumeAddress%1").arg(i)));
        profile.VolumeAccountHosts.append(HostKey(hostKeys.at(i - 1)));
    }
    profile.ResellerAWord = HostKey(QStringLiteral("ResellerAWord"));
    return profile;
}

QStringList VolumeAccountAddresses()
{
    return ProviderProfileTable().VolumeAccountAddresses;
}

TProviderFamily ProviderFamilyOf(const QString& hostName)
{
    for (const TProviderHost& host : ProviderProfileTable().Hosts) {
        if (SameTextAscii(host.Name, hostName))
            return host.Family;
    }
    return pfOther;
}

QString ResellerWordOf(TProviderFamily family)
{
    return family == pfResellerA ? ProviderProfileTable().ResellerAWord : ProviderResellerWord;
}

QStringList ProviderHostsOf(TProviderFamily family)
{
    QStringList names;
    for (const TProviderHost& host : ProviderProfileTable().Hosts) {
        if (host.Family == family)
            names.append(host.Name);
    }
    return names;
}

bool IsVolumeAccountHost()
{
    qint32 resolved = -1;
    if (!ResolveHostAddress(Settings.HostName, resolved, HttpTimings().ResolveMs))
        return false;
    const QString address = DottedAddress(resolved);
    for (const QString& volume : VolumeAccountAddresses()) {
        if (!volume.isEmpty() && volume == address)
            return true;
    }
    return false;
}

QString HostNameForVolumeAddress(const QString& address)
{
    const TProviderProfile profile = ProviderProfileTable();
    const QString wanted = address.trimmed();
    for (int i = 0; i < profile.VolumeAccountAddresses.size(); ++i) {
        if (!wanted.isEmpty() && profile.VolumeAccountAddresses.at(i) == wanted)
            return profile.VolumeAccountHosts.at(i);
    }
    return {};
}
