/*
 * Maps a provider family to six visibility flags and pushes them to the window's view, keyed by
 * the family of Settings.HostName.
 */
#include "features/ProviderVisibility.h"

#include "core/Settings.h"

TProfileVisibility ProfileVisibilityOf(TProviderFamily family)
{
    switch (family) {
    case pfOwn:
        return {true, true, true, true, false, false};
    case pfResellerA:
        return {true, false, true, false, false, true};
    case pfResellerB:
        return {true, true, false, true, true, false};
    case pfResellerC:
        return {false, false, true, false, false, true};
    case pfOther:
        break;
    }
    return {true, false, true, true, false, false};
}

void ApplyProviderProfile(IProviderProfileView& view)
{
    const TProfileVisibility v = ProfileVisibilityOf(ProviderFamilyOf(Settings.HostName));
    view.SetProfileGroupVisible(pgMainFeatures, v.MainFeatures);
    view.SetProfileGroupVisible(pgSupportButton, v.SupportButton);
    view.SetProfileGroupVisible(pgHelp, v.Help);
    view.SetProfileGroupVisible(pgCopyright, v.Copyright);
    view.SetProfileGroupVisible(pgHomepage, v.Homepage);
    // Only a true flag acts; a false flag leaves the support tab as it already is.
    if (v.HideSupportTab)
        view.HideSupportTab();
}
