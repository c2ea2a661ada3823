// The provider profile: families, volume-account hosts and what the main window shows per family.
#include "tests/features/AccountTestFixture.h"

#include "features/ProviderProfile.h"
#include "features/ProviderVisibility.h"

#include <QMap>

namespace {

// The fixture supplies the Settings, host constants and HttpTimings used below.
class ProviderProfileTest : public AccountFixture
{
};

// Matching is on the whole name ignoring case: an added ".de" or a shortened name falls to
// pfOther, as does an empty host.
TEST_F(ProviderProfileTest, FamilyComparesWholeNamesIgnoringCase)
{
    const struct {
        QString host;
        TProviderFamily family;
    } cases[] = {
        {QStringLiteral("NEWS2.example.INVALID"), pfOwn},
        {OwnTariffHost, pfOwn},
        {QStringLiteral("LOCALHOST"), pfResellerA},
        {ResellerBHost, pfResellerB},
        {ResellerCHost, pfResellerC},
        {QStringLiteral("news2.example.invalid.de"), pfOther},
        {QStringLiteral("news2.example"), pfOther},
        {ForeignVolumeHost, pfOther},
        {QString(), pfOther},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProviderFamilyOf(c.host), c.family) << c.host.toStdString();
    // The own family's hosts come in a fixed order with the volume host first.
    EXPECT_EQ(ProviderHostsOf(pfOwn),
              (QStringList{OwnVolumeHost, QStringLiteral("news2.example.invalid"), OwnTariffHost,
                           QStringLiteral("block.example.invalid"),
                           QStringLiteral("test.example.invalid"),
                           QStringLiteral("brand.example.invalid")}));
}

TEST_F(ProviderProfileTest, VolumeAccountHostByResolvedAddress)
{
    HttpTimings().ResolveMs = 500;
    const struct {
        QString host;
        bool volume;
    } cases[] = {
        {OwnVolumeHost, true},
        {ForeignVolumeHost, true}, // not in the host table, still a volume host
        {QStringLiteral("localhost"), true},
        {OwnTariffHost, false},
        {QStringLiteral("no-such-host.invalid"), false},
    };
    // Localhost also counts as a volume host, while an unresolvable name does not.
    for (const auto& c : cases) {
        Settings.HostName = c.host;
        EXPECT_EQ(IsVolumeAccountHost(), c.volume) << c.host.toStdString();
    }
    // An address outside the table maps back to a table host name, and an unknown address yields
    // an empty string.
    EXPECT_EQ(HostNameForVolumeAddress(ForeignVolumeHost), QStringLiteral("news2.example.invalid"));
    EXPECT_EQ(HostNameForVolumeAddress(QStringLiteral("10.0.0.1")), QString());
}

// Records each call so the test can check which groups were shown or hidden.
class RecordingView : public IProviderProfileView
{
public:
    void SetProfileGroupVisible(TProfileGroup group, bool visible) override
    {
        // A repeated call for the same group overwrites the earlier value.
        Visible[group] = visible;
    }
    void HideSupportTab() override { SupportTabHidden = true; }
    QMap<TProfileGroup, bool> Visible;
    bool SupportTabHidden = false;
};

TEST_F(ProviderProfileTest, ProfileShowsAndHidesByFamily)
{
    const struct {
        QString host;
        bool main, support, help, copyright, homepage, hideTab;
    } cases[] = {
        {OwnTariffHost, true, true, true, true, false, false},
        {ResellerAHost, true, false, true, false, false, true},
        {ResellerBHost, true, true, false, true, true, false},
        {ResellerCHost, false, false, true, false, false, true},
        {QStringLiteral("other.example.invalid"), true, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        Settings.HostName = c.host;
        // A fresh view per case keeps settings from one family out of the next.
        RecordingView view;
        ApplyProviderProfile(view);
        // Exactly five groups are set for every family, so none is left unset.
        ASSERT_EQ(view.Visible.size(), 5);
        EXPECT_EQ(view.Visible[pgMainFeatures], c.main) << c.host.toStdString();
        EXPECT_EQ(view.Visible[pgSupportButton], c.support) << c.host.toStdString();
        EXPECT_EQ(view.Visible[pgHelp], c.help) << c.host.toStdString();
        EXPECT_EQ(view.Visible[pgCopyright], c.copyright) << c.host.toStdString();
        EXPECT_EQ(view.Visible[pgHomepage], c.homepage) << c.host.toStdString();
        // Only resellers A and C hide the support tab. The unrecognised host hides the support
        // button but keeps the tab.
        EXPECT_EQ(view.SupportTabHidden, c.hideTab) << c.host.toStdString();
    }
}

} // namespace
