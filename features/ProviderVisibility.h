#pragma once
// What the main window offers for each provider family. The window implements the view; the
// rule lives here so that it can be checked without a window.
#include "features/ProviderProfile.h"

// Groups of main-window controls that are shown or hidden together.
enum TProfileGroup {
    // cmdHauptLeisteSuche, cmdHauptLeisteNewsreader, cmdHauptLeisteLinkListe,
    // cmdHauptLeisteExplorer, the user-data labels and fields (lblHauptLeisteUserdatenUsername,
    // txtHauptLeisteUserdatenUsername, lblHauptLeisteUserdatenUserpasswort,
    // txtHauptLeisteUserdatenUserpasswort, lblHauptLeisteUserdatenHost,
    // txtHauptLeisteUserdatenHost) and the par/rar button cmdRarandRar
    pgMainFeatures,
    // cmdHauptLeisteSupport
    pgSupportButton,
    // cmdHauptLeisteHilfe, its separator cmdHauptLeisteTrenner3 and the help menu items Hilfe1, N4,
    // HilfeKilwoCommunity1, HilfeDorvSuchmaschine1, HilfeDorvNZBPoolSuchmaschine1,
    // HilfeDorvDownloadManager1, HilfeTicketsystem1, N3
    pgHelp,
    // Copyrightverletzungenanzeigen1 and the separator N15 below it
    pgCopyright,
    // cmdConnectHomepage
    pgHomepage,
};

class IProviderProfileView
{
public:
    virtual ~IProviderProfileView() = default;
    virtual void SetProfileGroupVisible(TProfileGroup group, bool visible) = 0;
    // Hides the support tab (TabSheet2, "Support"); the profile never shows it again, its
    // visibility otherwise follows the page-tab setting.
    virtual void HideSupportTab() = 0;
};

struct TProfileVisibility {
    bool MainFeatures;
    bool SupportButton;
    bool Help;
    bool Copyright;
    bool Homepage;
    bool HideSupportTab;
};

TProfileVisibility ProfileVisibilityOf(TProviderFamily family);

// Shows and hides the groups by the family of Settings.HostName.
void ApplyProviderProfile(IProviderProfileView& view);
