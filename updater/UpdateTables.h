#pragma once
// The fixed tables of the update run: which libraries a program version needs, the help files,
// the skins and the delete lists. Local paths are relative to the program folder.
#include <QList>
#include <QString>
#include <QStringList>

struct TLibraryFile {
    QString Folder; // server folder: "Update" or "dll" (inside "Update")
    QString Remote;
    QString Local;
    bool operator==(const TLibraryFile&) const = default;
};

// The library files of program version p, in the order they are fetched: the row of the
// "Update" folder first, then the rows of "dll".
QList<TLibraryFile> LibrarySelection(qint32 p);

// The nine help files of the server folder "Hilfe", in order (local name = remote name).
const QStringList& HelpFileNames();
// UpdateSkinNames: the 51 skin files, in order.
const QStringList& UpdateSkinNames();

// The delete lists, local paths relative to the program folder.
const QStringList& LibraryDeleteList();
const QStringList& HelpDeleteList();
const QStringList& ToolDeleteList();

// The libraries the restores of 1008 and 1009 fetch from "Update" after the skins.
QList<TLibraryFile> RestoreLibraries(qint32 v);
