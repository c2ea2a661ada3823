#pragma once
// The files of one update set (a program with its libraries and tool, the tools, a restore, the
// reload's libraries), placed all or nothing. Each file is first written complete beside its
// target; only when every file of the set is there are they renamed in, one after the other.
// Each replaced file stays under a temporary name until the set is committed, so a file that
// cannot take its place puts back the ones placed before it. Every temporary of the Updater,
// new file or kept old one, carries the name ".<target name>.mvupdate-XXXXXX"; a later run
// removes what a killed one left.
#include "platform/AtomicFile.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TUpdateSet
{
public:
    struct TEntry {
        QString Remote;
        std::unique_ptr<TAtomicFile> File;
        // The old file under its temporary name while the new one is in place ("": the target
        // did not exist).
        QString Kept;
        bool Placed = false;
    };

    TUpdateSet() = default;
    ~TUpdateSet();
    TUpdateSet(const TUpdateSet&) = delete;
    TUpdateSet& operator=(const TUpdateSet&) = delete;

    // A new file of the set; the caller writes and finishes it.
    TAtomicFile& Add(const QString& remote, const QString& targetPath, bool executable);
    // Drops the file added last (its download failed).
    void DropLast();
    std::vector<TEntry>& Entries() { return Files; }
    QStringList TargetPaths() const;

    // Renames one finished file over its target, the old file kept aside; false when the
    // target cannot be replaced (nothing changed then).
    bool Place(TEntry& entry);
    // Every placed file gives way to the old one again (a target that was new goes); the
    // temporaries of the set are removed.
    void RollBack();
    // The set stays: the kept old files are removed.
    void Commit();

    // True for a name that only the Updater's temporaries carry.
    static bool IsTemporaryName(const QString& fileName);
    // Removes the Updater's temporaries in the folder (not below it); returns how many.
    static int RemoveTemporaries(const QString& folder);

private:
    QString KeepOld(const QString& target);

    std::vector<TEntry> Files;
    bool Done = false;
};
