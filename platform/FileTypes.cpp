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

enum class Written { Failed, Unchanged, Changed };

// The program registers its types at every start: a file that already holds these bytes is
// left alone, so the desktop's databases are rebuilt only when something changed.
Written WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return Written::Unchanged;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Written::Failed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Written::Failed;
    file.write(bytes);
    return file.commit() ? Written::Changed : Written::Failed;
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
    const Written packageWritten = WriteFile(mimeRoot + QStringLiteral("/packages/morvantigrade-") +
                                                 word + QStringLiteral(".xml"),
                                             package.toUtf8());
    if (packageWritten == Written::Failed)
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
    const Written desktopWritten =
        WriteFile(applications + QLatin1Char('/') + desktopName, desktop.toUtf8());
    if (desktopWritten == Written::Failed)
        return false;

    ICommandRunner& run = CommandRunner();
    const bool databaseBuilt =
        QFileInfo::exists(mimeRoot + QLatin1Char('/') + mimeType + QStringLiteral(".xml"));
    if ((packageWritten == Written::Changed || !databaseBuilt) &&
        !run.Run(QStringLiteral("update-mime-database"), {mimeRoot}, ToolTimeoutMs))
        return false;
    // The desktop's cache of openers is refreshed where the tool exists; desktops read the
    // files themselves otherwise.
    if (desktopWritten == Written::Changed)
        run.Run(QStringLiteral("update-desktop-database"), {applications}, ToolTimeoutMs);
    // The default opener is set at every start, as the type registration always was.
    return run.Run(QStringLiteral("xdg-mime"), {QStringLiteral("default"), desktopName, mimeType},
                   ToolTimeoutMs);
}
