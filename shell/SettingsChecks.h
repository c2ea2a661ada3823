#pragma once
// What the settings pages share beyond the dialog's hooks.
#include <QString>

// The priority of the calling thread by the dialog's entry; lowering always works, raising what
// the system does not allow fails silently. Returns whether the system took it.
bool SetMainThreadPriority(const QString& entry);

// The folder as the file system sees it: symbolic links and "." / ".." resolved for the part
// that exists, the rest appended; empty for an empty text.
QString CanonicalFolderPath(const QString& folder);
