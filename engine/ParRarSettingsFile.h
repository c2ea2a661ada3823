#pragma once
// The par/rar tool's settings file "Tools/settings.dat" in the program folder: 56 lines of
// Windows-1252 text, each ended by CR LF, that point the tool at the download folder. Start-up
// and the toolbar button write it when it is missing; the settings dialog reads single values
// and rewrites it with the user's choices. Main thread only.
#include <QByteArray>
#include <QString>

// The values the settings dialog may choose; everything else in the file is fixed.
struct TParNRarFileValues {
    QString ExtractDir;         // also the folder for what is not a rar archive
    bool DeleteWhenDone = true; // the par/rar files, and the folders they leave empty
    bool MoveNonRar = true;     // the remaining data into the extract folder
    bool UseRecycleBin = true;  // for deleted files and emptied folders
    QString MonitorDir;         // the folder the tool watches
};

// The tool's file name in Tools/: the deployment value Tools/ParNRarExecutable, "parnrar.exe"
QString ParNRarSettingsPath();

// The file's bytes for these values.
QByteArray ParNRarSettingsBytes(const TParNRarFileValues& values);

// Creates or overwrites the file, pointing every folder at the download folder
// (Settings.Download) with the default switches. Throws std::runtime_error when it cannot be
// written (a missing Tools folder among other causes).
void WriteParNRarSettings();
// The same with the settings dialog's choices.
void WriteParNRarSettings(const TParNRarFileValues& values);
// WriteParNRarSettings when the file does not exist yet; an existing file is never rewritten,
// even when it points at another folder. Throws like WriteParNRarSettings.
void WriteParNRarSettingsWhenMissing();

// The text between tag (an opening tag like "<ExtractDir>") and its closing tag on the first
// line from index startLine on that holds tag; empty when there is no such line or the closing
// tag is missing. Throws std::runtime_error when the file cannot be read.
QString ReadParNRarSetting(const QString& tag, int startLine);
