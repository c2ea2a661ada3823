#include "shell/SettingsChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/resource.h>
#include <unistd.h>

bool SetMainThreadPriority(const QString& entry)
{
    // Nice values of the calling thread for the five entries; raising above normal needs a
    // privilege most users lack, and then the change simply does not happen.
    const std::pair<const char*, int> levels[] = {
        {"über Normal", -5}, {"Normal", 0}, {"unter Normal", 5}, {"niedrig", 10}, {"Leerlauf", 19}};
    for (const auto& [name, nice] : levels) {
        if (entry == QString::fromUtf8(name))
            return setpriority(PRIO_PROCESS, id_t(gettid()), nice) == 0;
    }
    return false;
}

QString CanonicalFolderPath(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return {};
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(path)) {
        const QFileInfo info(path);
        const QString parent = info.path();
        if (parent == path)
            break;
        missing.prepend(info.fileName());
        path = parent;
    }
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = path;
    for (const QString& part : missing)
        canonical = QDir::cleanPath(canonical + QLatin1Char('/') + part);
    return canonical;
}

QString HostNameProblem(const QString& host)
{
    const QString name = host.trimmed();
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return QString();
    const QString before = name.left(colon);
    const bool bracketed = before.startsWith(QLatin1Char('[')) && before.endsWith(QLatin1Char(']'));
    // More than one colon without brackets is an IPv6 address, not a name with a port.
    if (!bracketed && before.contains(QLatin1Char(':')))
        return QString();
    return QCoreApplication::translate(
               "SettingsChecks",
               "Der Host „%1“ enthält einen Doppelpunkt mit einer Portnummer. Bitte nur den "
               "Namen des Servers eingeben; der Port wird in den Einstellungen unter „Port :“ "
               "gewählt.")
        .arg(name);
}
