#pragma once
// What the start-up and the close do on the main window itself rather than on one of its parts:
// the widget whose show and close they watch, the main tabs in their fixed order, the bounds,
// the start-up's control sets, the tray's restore mark and the account the top bar works on;
// with the window's share of the control-state routines and of the provider profile, which
// they apply. The main window implements this.
#include "features/ProviderVisibility.h"
#include "shell/IControlStateWindow.h"

#include <QList>

class QRect;
class QWidget;
struct TAccountState;

class IMainWindowFrame : public IControlStateWindow, public IProviderProfileView
{
public:
    // The window as a widget: its show and close events, and the parent of the close's
    // questions.
    virtual QWidget& Widget() = 0;
    // The eight main tabs in their fixed order (TfrmMain::FixedTabOrder).
    virtual QList<QWidget*> FixedTabOrder() const = 0;
    // Takes a tab off the tab bar.
    virtual void HideMainTab(QWidget* page) = 0;
    // The bounds to keep in Settings: the window's own while it is shown normally, else the
    // last ones it had in the normal state.
    virtual QRect RestorableBounds() const = 0;
    // The kept bounds of Settings, maximised when Settings.Maximiert says so.
    virtual void ApplyWindowBounds() = 0;
    // The control sets as the start-up leaves them.
    virtual void SetStartUpControlStates() = 0;
    // Reads the tray restore's mark and clears it.
    virtual bool TakeTrayRestore() = 0;
    // What the last account query of this program found.
    virtual TAccountState& Account() = 0;
};
