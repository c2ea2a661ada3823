/*
 * Whole-file read and rename-on-commit write, both reporting failure as false instead of throwing.
 */
#include "core/Tpf0FileIo.h"

#include <QFile>
#include <QSaveFile>

bool ReadWholeFile(const QString& path, QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // A read that fails partway still returns false, whatever readAll gave.
    return file.error() == QFileDevice::NoError;
}

bool ReplaceFileContents(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
