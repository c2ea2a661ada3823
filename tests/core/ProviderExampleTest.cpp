/*
 * Checks the example deployment file kept with the sources against the keys the programs read. The
 * example is copied as provider.ini into a temporary program folder, loaded through
 * ReloadDeploymentSettings, and each listed key is then looked up with DeploymentValue.
 * Address-like keys must hold placeholders, the other listed keys must be present, and a key count
 * rules out extra entries. The folder is reset at the end so later tests read no provider file.
 */
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The committed example names every deployment value the programs read, under the names they
// read it by, with placeholders only.
TEST(ProviderExample, NamesEveryDeploymentValueWithPlaceholders)
{
    QTemporaryDir program;
    // MV_SOURCE_DIR must expand to a string literal, since it is joined to the path by
    // adjacent-literal concatenation.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MV_SOURCE_DIR "/provider.example.ini"),
                            program.filePath("provider.ini")));
    SetProgramFolder(program.path());
    // The reload follows the folder change so that DeploymentValue reads from the copied file.
    ReloadDeploymentSettings();

    const QStringList addresses = {"UpdateFtp/Host",
                                   "PoolIndexFtp/Host",
                                   "LinkListFtp/Host",
                                   "SearchDatabase/Host",
                                   "WebPages/CommunityPageUrl",
                                   "WebPages/ResellerAHomeUrl",
                                   "WebPages/ResellerBWebUrl",
                                   "WebPages/TicketPageUrl",
                                   "WebPages/WebSearchSiteUrl",
                                   "WebPages/SubjectSearchUrl",
                                   "WebPages/LinkListStartUrl",
                                   "AccountScripts/VolumeScriptUrl",
                                   "AccountScripts/TariffScriptUrl",
                                   "ProviderHosts/OwnHost1",
                                   "ProviderHosts/OwnHost2",
                                   "ProviderHosts/OwnFlatHost",
                                   "ProviderHosts/OwnBlockHost",
                                   "ProviderHosts/OwnTestHost",
                                   "ProviderHosts/OwnBrandHost",
                                   "ProviderHosts/ResellerAHost",
                                   "ProviderHosts/ResellerBHost",
                                   "ProviderHosts/ResellerCHost",
                                   "Partner/PartnerNzbSiteUrl",
                                   "Support/EmailAddress"};
    // Every address must point into the reserved example domain, so no real host ships in the
    // example.
    for (const QString& key : addresses)
        EXPECT_TRUE(DeploymentValue(key).contains("example.invalid")) << key.toStdString();

    const QStringList present = {"UpdateFtp/User",
                                 "UpdateFtp/Password",
                                 "UpdateFtp/Port",
                                 "PoolIndexFtp/User",
                                 "PoolIndexFtp/Password",
                                 "PoolIndexFtp/Port",
                                 "LinkListFtp/User",
                                 "LinkListFtp/Password",
                                 "LinkListFtp/Port",
                                 "SearchDatabase/Port",
                                 "SearchDatabase/Database",
                                 "SearchDatabase/User",
                                 "SearchDatabase/Password",
                                 "SearchDatabase/SslMode",
                                 "SearchDatabase/QueryTimeout",
                                 "ProviderHosts/ResellerAWord",
                                 "ProviderHosts/VolumeAddress1",
                                 "ProviderHosts/VolumeAddress2",
                                 "ProviderHosts/VolumeAddress3",
                                 "Tools/ParRarProgram"};
    // These keys only need some value; their contents are not checked.
    for (const QString& key : present)
        EXPECT_FALSE(DeploymentValue(key).isEmpty()) << key.toStdString();

    EXPECT_TRUE(DeploymentValue("WebPages/SubjectSearchUrl").endsWith("/search?q="));
    // Only the length of the partner suffix is fixed, at 32 characters.
    EXPECT_EQ(DeploymentValue("Partner/PartnerRequestSuffix").size(), 32);
    EXPECT_TRUE(DeploymentValue("ProviderHosts/VolumeAddress1").startsWith("192.0.2."));
    // The CA file and root certificate entries must come out empty, with no path filled in.
    EXPECT_EQ(DeploymentValue("NewsServer/CaFile", "fehlt"), "");
    EXPECT_EQ(DeploymentValue("SearchDatabase/SslRootCert", "fehlt"), "");
    // The example sets no key of its own, so the scramble key stays at its default.
    EXPECT_EQ(ScrambleKey(), char(DefaultScrambleKey));

    // Nothing else hides in the file.
    QSettings ini(program.filePath("provider.ini"), QSettings::IniFormat);
    EXPECT_EQ(DeploymentValue("UpdateFtp/PublicKey", "fehlt"), "");
    // The total must be the two lists plus five further keys, 24 + 20 + 5 = 49, so an entry added
    // anywhere in the file fails here.
    EXPECT_EQ(ini.allKeys().size(), addresses.size() + present.size() + 5);

    // Resetting the folder and reloading keeps later tests from seeing this example's values.
    SetProgramFolder(QString());
    ReloadDeploymentSettings();
}
