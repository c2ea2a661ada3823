#pragma once
// Small file helpers for tests that work on real files in temporary folders.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testfiles {

// Writes the bytes to the path, creating missing parent folders; fails the test on error.
void WriteBytes(const QString& path, const QByteArray& bytes);
// The whole content of the file; an empty array when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Every file under the folder, hidden ones included.
QStringList FilesUnder(const QString& folder);

// Marks a file or folder immutable (nobody, root included, may change, replace or delete it, or
// add to or remove from the folder) for as long as the object lives. Setting the mark needs
// root on a file system that has it; Active() tells whether it took.
class TImmutable
{
public:
    explicit TImmutable(const QString& path);
    ~TImmutable();
    TImmutable(const TImmutable&) = delete;
    TImmutable& operator=(const TImmutable&) = delete;
    bool Active() const { return Set; }

private:
    QString Path;
    bool Set = false;
};

} // namespace testfiles
