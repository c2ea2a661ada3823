#pragma once
// The temporary user profile of a test process: set up before main() in every test executable
// that calls one of these, so its settings store, data and cache homes never reach the real
// profile.
#include <QString>

namespace testprofile {

// XDG_CONFIG_HOME of the tests: the settings store lives below it.
QString ConfigHome();
// XDG_DATA_HOME of the tests: AppDataFolder() is this folder.
QString DataHome();

} // namespace testprofile
