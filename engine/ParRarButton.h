#pragma once
// What the main window's par/rar toolbar button cmdRarandRar does and shows. The button is a
// check button: pressed means the tool shall run. Main thread only.
#include "engine/ParRarRunner.h"

#include <QString>

#include <functional>
#include <memory>

struct TParRarButtonState {
    bool Enabled = false; // par/rar handling is available (Settings.ParNRar not "0")
    bool Down = false;    // the tool shall run (Settings.ParNRarPause "0")
};

// The state the button shows for the current settings.
TParRarButtonState ParRarButtonState();
// The button's hint.
QString ParRarButtonHint();

// cmdRarandRarClick: pressed is the button's state after the click. Sets Settings.ParNRarPause,
// writes the tool's settings file when it is missing (a failure is shown on the status line and
// ends the click there: no tool is started or stopped, nothing is saved), starts or stops the
// tool on a thread of its own and saves the settings through saveSettings.
void ParRarButtonClicked(bool pressed, const std::function<void()>& saveSettings,
                         const std::shared_ptr<TParRarRunner>& runner);
