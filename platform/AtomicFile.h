#pragma once
// A file that replaces its target only once it is complete: it is written under a unique
// temporary name in the target's own folder (a rename never crosses file systems), flushed to
// disk, given its mode and then renamed over the target. Until Commit the target is untouched;
// the temporary is removed on every failure and when the object ends uncommitted.
#include <QFile>
#include <QString>

class TAtomicFile
{
public:
    // executable: mode 0755 (programs, the installer, Tools/), else 0644. marker goes into the
    // temporary's name (".<name>.<marker>XXXXXX"), so that its writer can tell its own
    // leftovers apart.
    TAtomicFile(const QString& targetPath, bool executable, const QString& marker = QString());
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the temporary; false when the folder cannot take it.
    bool Open();
    QFile& Device() { return File; }
    // Flushes, syncs and closes the temporary and sets its mode; false on any write failure
    // (the temporary is then removed).
    bool Finish();
    // Renames the finished temporary over the target; false when the rename fails (the
    // temporary stays for another try until Discard or the end of the object).
    bool Commit();
    void Discard();

    QString TargetPath() const { return Target; }
    QString TemporaryPath() const { return Temporary; }
    bool IsFinished() const { return Finished; }

private:
    QString Target;
    bool Executable;
    QString Marker;
    QFile File;
    QString Temporary;
    bool Finished = false;
    bool Committed = false;
};
