#pragma once
// What the web tabs need of the main window: the wait form, the quick-help balloon, information
// boxes, the settings reload and the link list's control set. TWebTabs implements it for the
// tabs it holds; tests give their own.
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
};
