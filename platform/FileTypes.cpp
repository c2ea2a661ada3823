#include "platform/FileTypes.h"

#include "core/Helpers.h"
#include "core/ProgramPaths.h"
#include "platform/CommandRunner.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr int ToolTimeoutMs = 15000;

QString ExtensionWord(const QString& extension)
{
    static const QRegularExpression valid(QStringLiteral("^\\.[A-Za-z0-9]{1,16}$"));
    return valid.match(extension).hasMatch() ? extension.mid(1).toLower() : QString();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// A value of a desktop file: line ends and backslashes escaped.
QString DesktopValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One argument of an Exec line, quoted so that no character of it is read as a field code or a
// separator (the string escaping of DesktopValue is applied to the whole line afterwards).
QString ExecArgument(const QString& argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

} // namespace

QString MimeTypeForExtension(const QString& extension)
{
    const QString word = ExtensionWord(extension);
    return word.isEmpty() ? QString() : QStringLiteral("application/x-") + word;
}

QString DesktopFileForExtension(const QString& extension)
{
    const QString word = ExtensionWord(extension);
    return word.isEmpty() ? QString()
                          : QStringLiteral("morvantigrade-") + word + QStringLiteral(".desktop");
}

bool RegisterFileType(const QString& extension, const QString& typeName, const QString& description,
                      const QString& programPath, const QString& parameter, int iconIndex)
{
    Q_UNUSED(iconIndex);
    const QString word = ExtensionWord(extension);
    if (word.isEmpty() || programPath.isEmpty())
        return false;
    const QString mimeType = MimeTypeForExtension(extension);
    const QString desktopName = DesktopFileForExtension(extension);
    const QString dataHome = AppDataFolder();

    const QString package =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>%2</comment>\n"
            "    <glob pattern=\"*.%3\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n")
            .arg(mimeType, XmlEscape(description.isEmpty() ? typeName : description), word);
    const QString mimeRoot = dataHome + QStringLiteral("/mime");
    if (!WriteFile(mimeRoot + QStringLiteral("/packages/morvantigrade-") + word +
                       QStringLiteral(".xml"),
                   package.toUtf8()))
        return false;

    // "%1" of the Windows command line is the desktop's "%f" (one local file).
    const QString fileArgument =
        parameter == QLatin1String("%1") ? QStringLiteral("%f") : ExecArgument(parameter);
    const QString exec = ExecArgument(programPath) +
                         (parameter.isEmpty() ? QString() : QLatin1Char(' ') + fileArgument);
    const QString desktop = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=%1\n"
                                           "Exec=%2\n"
                                           "MimeType=%3;\n"
                                           "NoDisplay=true\n"
                                           "Terminal=false\n")
                                .arg(DesktopValue(description.isEmpty() ? typeName : description),
                                     DesktopValue(exec), mimeType);
    const QString applications = dataHome + QStringLiteral("/applications");
    if (!WriteFile(applications + QLatin1Char('/') + desktopName, desktop.toUtf8()))
        return false;

    ICommandRunner& run = CommandRunner();
    if (!run.Run(QStringLiteral("update-mime-database"), {mimeRoot}, ToolTimeoutMs))
        return false;
    // The desktop's cache of openers is refreshed where the tool exists; desktops read the
    // files themselves otherwise.
    run.Run(QStringLiteral("update-desktop-database"), {applications}, ToolTimeoutMs);
    return run.Run(QStringLiteral("xdg-mime"), {QStringLiteral("default"), desktopName, mimeType},
                   ToolTimeoutMs);
}
