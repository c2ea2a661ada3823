/*
 * Decodes the program's text files as UTF-8, without the byte order mark, only when they begin
 * with the mark and decode without error; all other bytes are read as Windows-1252.
 */
#include "shell/ProgramTextFile.h"

#include "core/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

QString DecodeProgramText(const QByteArray& bytes)
{
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Bom)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes.mid(utf8Bom.size()));
        // Invalid UTF-8 after the mark is decoded again from the start, mark included, as
        // Windows-1252.
        if (!utf8.hasError())
            return text;
    }
    return FromWindows1252(bytes);
}

bool ReadProgramTextFile(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = DecodeProgramText(file.readAll());
    return true;
}
