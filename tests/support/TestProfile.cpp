// Tests that use this never touch the real user profile: before anything runs, the configuration,
// data and cache homes point into one temporary folder of this test process, and the settings
// store's user path with them.
#include "tests/support/TestProfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

struct Profile {
    QTemporaryDir home;
    Profile()
    {
        const QString root = home.path();
        QDir().mkpath(root + QStringLiteral("/config"));
        QDir().mkpath(root + QStringLiteral("/data"));
        QDir().mkpath(root + QStringLiteral("/cache"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           root + QStringLiteral("/config"));
    }
};

Profile& TheProfile()
{
    static Profile profile;
    return profile;
}

// Set up before main(), so no test and no QSettings sees the real home first.
[[maybe_unused]] const bool ProfileReady = (TheProfile(), true);

} // namespace

namespace testprofile {

QString ConfigHome()
{
    return TheProfile().home.path() + QStringLiteral("/config");
}

QString DataHome()
{
    return TheProfile().home.path() + QStringLiteral("/data");
}

} // namespace testprofile
