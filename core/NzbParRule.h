#pragma once
// Par2 recovery volumes are imported switched off while Settings.ParDownloadPause is "1": a name
// with ".PAR2" in it (ASCII letters in any case) whose part count is not 1. A one-part par2 file
// is the index and stays waiting.
#include "core/Settings.h"
#include "core/TextUtil.h"

#include <QString>

inline bool NameHasPar2(const QString& name)
{
    return UpperAscii(name).contains(QLatin1String(".PAR2"));
}

inline bool IsPausedParVolume(const QString& name, int partCount)
{
    return Settings.ParDownloadPauseOn() && NameHasPar2(name) && partCount != 1;
}
