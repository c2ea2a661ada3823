#pragma once
// Whether a file can be made in a folder, and the system's reason when not, in German: a folder
// that exists but takes no file (read-only, a pseudo file system, no permission) fails every
// download the same way, so it is refused where it is chosen and named where a run stops for it.
#include <QString>

// 0 when a file could be made (and removed again) in the folder; else the errno of the attempt.
int FolderWriteError(const QString& folder);

// The German text of an errno value for the messages of this program; the system's own text
// for values it does not list.
QString SystemErrorText(int error);
