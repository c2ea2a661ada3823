// The engine tests run in the test profile too: the settings store and the data folder lie in
// the temporary profile that the test main sets up, never in the real home folder. (Naming
// nothing of the profile here on purpose: that would pull it in by itself.)
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(EngineTestProfile, SettingsAndDataStayOutOfTheHomeFolder)
{
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    ASSERT_FALSE(config.isEmpty());
    ASSERT_FALSE(data.isEmpty());
    EXPECT_FALSE(config.startsWith(QDir::homePath() + QStringLiteral("/.config")));
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Kilwo Usenet LTD"), QStringLiteral("Kilwo Morvantigrad"));
    EXPECT_TRUE(store.fileName().startsWith(config)) << store.fileName().toStdString();
    EXPECT_TRUE(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(data));
}

} // namespace
