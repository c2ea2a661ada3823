#pragma once
// What each page of the settings dialog does for the dialog: fill its controls from the settings,
// check them on OK, and take them over into the settings. The dialog runs each step over the
// pages in tab order, so the first page's messages come first.
#include "shell/TSettingsDialogHooks.h"

#include <QWidget>

#include <functional>
#include <utility>

class TSettingsPage : public QWidget
{
public:
    using TMessage = std::function<void(TDialogMessageKind, const QString&)>;

    // From Settings into the controls; the dialog calls it once, after every page is built.
    virtual void Load() = 0;
    // OK's checks of the page in their order; false after the message of the first that fails.
    // A check may leave what it needs on disk (a folder, a tool's file), as OK always has.
    virtual bool Validate() = 0;
    // The controls into Settings; nothing is written yet.
    virtual void Store() = 0;
    // The settings file holds what Store took over.
    virtual void Stored() {}

protected:
    // hooks and message belong to the dialog and live as long as it.
    TSettingsPage(const TSettingsDialogHooks& hooks, TMessage message)
        : Hooks(hooks), Message(std::move(message))
    {
    }

    const TSettingsDialogHooks& Hooks;
    TMessage Message;
};
