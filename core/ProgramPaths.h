#pragma once
// Where the program lives: the program folder (the executable's folder, with Daten/, Help/,
// Tools/, Skins/ and provider.ini beside it) and the user's application-data folder.
#include <QString>

// The program folder with a trailing "/".
QString ProgramFolder();
// Tests and tools point the program at another folder; an empty path restores the default.
void SetProgramFolder(const QString& folder);

// The user's application-data folder (~/.local/share), without a trailing "/".
QString AppDataFolder();
