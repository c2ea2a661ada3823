/*
 * Reads provider.ini values under one mutex through a QSettings that Current creates lazily.
 * ReloadDeploymentSettings only drops that object, so the next DeploymentValue opens the file
 * afresh.
 */
#include "core/DeploymentSettings.h"

#include "core/ProgramPaths.h"

#include <QMutex>
#include <QSettings>

#include <memory>

namespace {
QMutex Guard;
std::unique_ptr<QSettings> Ini;
QString IniPath;

QSettings& Current()
{
    const QString path = ProgramFolder() + QStringLiteral("provider.ini");
    // Recreated when none exists yet or ProgramFolder() now gives another path, so an old path is
    // never read.
    if (!Ini || IniPath != path) {
        Ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
        IniPath = path;
    }
    return *Ini;
}
} // namespace

QString DeploymentValue(const QString& key, const QString& fallback)
{
    QMutexLocker lock(&Guard);
    const QVariant v = Current().value(key);
    if (!v.isValid())
        return fallback;
    // QSettings splits an unquoted value at commas; such a value is still one text.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

void ReloadDeploymentSettings()
{
    QMutexLocker lock(&Guard);
    Ini.reset();
}
