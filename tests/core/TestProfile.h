#pragma once
// The temporary user profile of the core tests (set up before main).
#include <QString>

namespace testprofile {

// XDG_CONFIG_HOME of the tests: the settings store lives below it.
QString ConfigHome();
// XDG_DATA_HOME of the tests: AppDataFolder() is this folder.
QString DataHome();

} // namespace testprofile
