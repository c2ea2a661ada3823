#pragma once
// What the web tabs need of the main window: the wait form, the quick-help balloon, information
// boxes, the settings reload, the link list's control set, and what the tabs share within the
// session. TWebTabs implements it for the tabs it holds; tests give their own.
#include <QString>

class IWebTabHost
{
public:
    virtual ~IWebTabHost() = default;

    // The wait form protocol: LastStatusText takes the text, the form shows and the call returns
    // once it is on screen. HideWebWaitForm hides and frees it.
    virtual void ShowWebWaitForm(const QString& text) = 0;
    virtual void HideWebWaitForm() = 0;
    // The quick-help balloon of the active tab, shown only while the quick-help tray icon is
    // visible and "Suche" is the main tab.
    virtual void ShowSearchQuickHelp() = 0;
    virtual void ShowWebInformation(const QString& text) = 0;
    virtual void ReloadSettings() = 0;
    virtual void SetLinkListControlsEnabled(bool enabled) = 0;
    // The link list's partner request leaves its answer (empty: none) with the community tab.
    virtual void SetPartnerAnswer(const QString& answer) = 0;
    // The web-search start page opens once in a session: at the first look at its page, or with
    // all pages behind the wait form.
    virtual bool IsWebSearchPageLoaded() const = 0;
    virtual void SetWebSearchPageLoaded() = 0;
};
