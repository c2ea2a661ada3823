#pragma once
// The program's settings are one global: a test that changes them puts them back, so that no
// value reaches the next test. The guard keeps the settings it met and restores them when it
// goes.
#include "core/Settings.h"

class TSettingsGuard
{
public:
    TSettingsGuard() : Saved(Settings) {}
    ~TSettingsGuard() { Settings = Saved; }
    TSettingsGuard(const TSettingsGuard&) = delete;
    TSettingsGuard& operator=(const TSettingsGuard&) = delete;

    // Back to the settings the guard met (a table's next row).
    void Restore() const { Settings = Saved; }

private:
    TSettings Saved;
};
