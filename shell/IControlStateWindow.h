#pragma once
// What the control-state routines (shell/ControlStates.h) set on the main window: the tab places,
// the mode's buttons, the skin's colours and the language menu, and the settings store they
// load from and save to. The main window implements this.
#include <QString>

class QColor;

class IControlStateWindow
{
public:
    virtual ~IControlStateWindow() = default;
    // The tab places of Settings.Page (TfrmMain::PlaceMainTabs).
    virtual void PlaceMainTabs(const QString& page) = 0;
    virtual QString MainTabPlaces() const = 0;
    // The buttons that only the normal mode shows.
    virtual void SetModeControlsVisible(bool visible) = 0;
    // The skin's colours where a tab paints them itself.
    virtual void ApplySkinColours(const QColor& background, const QColor& font) = 0;
    // The language menu's check mark on item number.
    virtual void CheckLanguageItem(int number) = 0;
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
};
