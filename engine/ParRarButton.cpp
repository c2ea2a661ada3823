#include "engine/ParRarButton.h"

#include "core/LogService.h"
#include "core/Settings.h"
#include "engine/ParRarSettingsFile.h"
#include "engine/ParRarThread.h"

#include <QCoreApplication>

#include <stdexcept>

TParRarButtonState ParRarButtonState()
{
    TParRarButtonState state;
    state.Enabled = !Settings.ParNRarOff();
    state.Down = Settings.ParNRarOn() && Settings.ParNRarPauseOff();
    return state;
}

QString ParRarButtonHint()
{
    return QCoreApplication::translate(
        "TfrmMain",
        "Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)");
}

void ParRarButtonClicked(bool pressed, const std::function<void()>& saveSettings,
                         const std::shared_ptr<TParRarRunner>& runner)
{
    Settings.ParNRarPause = pressed ? QStringLiteral("0") : QStringLiteral("1");
    try {
        WriteParNRarSettingsWhenMissing();
    } catch (const std::runtime_error& e) {
        // The tool would find no settings of ours: the click ends with the error, nothing is
        // started or stopped and nothing saved.
        DisplayErrorStatus(QString::fromUtf8(e.what()));
        return;
    }
    BeginParRar(runner); // a thread that cannot be created changes nothing
    if (saveSettings)
        saveSettings();
}
