/*
 * Builds the provider profile from deployment values and answers lookups against it. Each lookup
 * calls ProviderProfileTable again, so every answer reflects the deployment values as they are at
 * that moment, and nothing is cached between calls. IsVolumeAccountHost resolves Settings.HostName
 * and compares the dotted result with the configured volume addresses. HostNameForVolumeAddress
 * maps such an address back to its host name through two index-aligned lists.
 */
#include "features/ProviderProfile.h"

#include "core/DeploymentSettings.h"
#include "core/Settings.h"
#include "core/TextUtil.h"
#include "features/HttpRequest.h"
#include "platform/HostResolver.h"

namespace {
// The provider's own word in the volume query; a protocol value of its scripts.
const QString ProviderResellerWord = QStringLiteral("kilwo");

// Reads "ProviderHosts/<key>" and trims it, so blanks around a value do not stop a name or address
// from comparing equal.
QString HostKey(const QString& key)
{
    return DeploymentValue(QStringLiteral("ProviderHosts/") + key).trimmed();
}

// An empty value adds no host, so an unconfigured key can never match a host name and the list
// simply gets shorter.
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
    // The provider's six hosts in their fixed order, then one host per reseller.
    for (const char* key :
         {"OwnHost1", "OwnHost2", "OwnFlatHost", "OwnBlockHost", "OwnTestHost", "OwnBrandHost"})
        AddHost(profile, QLatin1String(key), pfOwn);
    AddHost(profile, QStringLiteral("ResellerAHost"), pfResellerA);
    AddHost(profile, QStringLiteral("ResellerBHost"), pfResellerB);
    AddHost(profile, QStringLiteral("ResellerCHost"), pfResellerC);
    // The volume addresses stand for main news host 1, main news host 2 and reseller A's host.
    const QStringList hostKeys{QStringLiteral("OwnHost1"), QStringLiteral("OwnHost2"),
                               QStringLiteral("ResellerAHost")};
    // Both lists get an entry on every pass, even an empty one, so index i of the addresses always
    // pairs with index i of the hosts.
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

// Linear scan in table order; the first host whose name equals hostName, ignoring ASCII case,
// decides the family.
TProviderFamily ProviderFamilyOf(const QString& hostName)
{
    for (const TProviderHost& host : ProviderProfileTable().Hosts) {
        if (SameTextAscii(host.Name, hostName))
            return host.Family;
    }
    return pfOther;
}

// Only reseller A has a configured word; every other family, pfOther included, gets the fixed
// word.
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

// A failed resolve counts as no volume account; empty address slots are skipped so they never
// match.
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

// An empty or all-blank address returns empty even when a slot is unconfigured and therefore also
// empty.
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
