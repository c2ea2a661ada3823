/*
 * Loads a skin's style sheet, either from the compiled-in resource or from a file in the program
 * folder's Skins/, and reads three colours from the sheet's leading comment, falling back to the
 * defaults of TSkinColors for any that are missing. AvailableSkins lists the built-in name first,
 * then the base names of the .qss files. CurrentSkinColors is one colour set shared by the whole
 * program, and the painting code reads it at paint time.
 */
#include "shell/TSkin.h"

#include "core/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QColor ColourAfter(const QString& text, const QString& key, const QColor& fallback)
{
    // The key must be followed by a colon, optional blanks and exactly six hex digits after '#'.
    // "Background: #112233" yields that colour; "Background: red" keeps the fallback. The first
    // match in the text wins.
    const QRegularExpression re(key + QStringLiteral(":\\s*(#[0-9A-Fa-f]{6})"));
    const auto match = re.match(text);
    return match.hasMatch() ? QColor(match.captured(1)) : fallback;
}

bool ReadSheet(const QString& path, QString& sheet)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    sheet = QString::fromUtf8(f.readAll());
    return true;
}

} // namespace

bool LoadSkin(const QString& name, TSkin& skin)
{
    QString sheet;
    if (name == InternalSkinName) {
        if (!ReadSheet(QStringLiteral(":/skins/wmp2008.qss"), sheet))
            return false;
    } else {
        // The name comes from the settings file: it must name one file inside Skins/.
        if (name.isEmpty() || QFileInfo(name).fileName() != name || name == QLatin1String(".") ||
            name == QLatin1String(".."))
            return false;
        if (!ReadSheet(ProgramFolder() + QStringLiteral("Skins/") + name + QStringLiteral(".qss"),
                       sheet))
            return false;
    }
    const TSkinColors defaults;
    const QString head = sheet.left(sheet.indexOf(QStringLiteral("*/")) + 2);
    skin.Name = name;
    skin.StyleSheet = sheet;
    skin.Colors.Background = ColourAfter(head, QStringLiteral("Background"), defaults.Background);
    skin.Colors.Font = ColourAfter(head, QStringLiteral("Font"), defaults.Font);
    skin.Colors.Highlight = ColourAfter(head, QStringLiteral("Highlight"), defaults.Highlight);
    return true;
}

QStringList AvailableSkins()
{
    QStringList names{InternalSkinName};
    const QDir dir(ProgramFolder() + QStringLiteral("Skins"));
    // Only files are listed, sorted by name. completeBaseName strips only the last suffix
    // ("dark.blue.qss" gives "dark.blue"), which matches LoadSkin appending ".qss" to the name.
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name))
        names << info.completeBaseName();
    return names;
}

TSkinColors& CurrentSkinColors()
{
    // The object is built with the TSkinColors defaults on the first call. Every caller gets this
    // same object, so assigning to it changes the colours of all later painting.
    static TSkinColors colours;
    return colours;
}
