#pragma once
// The settings store as a test program leaves it for the start-up it runs: cleared, then the given
// values, written through to the file the start-up reads.
#include "core/Settings.h"

#include <QList>
#include <QSettings>
#include <QString>

#include <utility>

using TStoredValues = QList<std::pair<const char*, QString>>;

inline void WriteStoredProfile(const TStoredValues& values)
{
    auto store = OpenSettingsStore();
    store->clear();
    for (const auto& [key, value] : values)
        store->setValue(QString::fromLatin1(key), value);
    SyncSettingsStore(*store);
}

// Simple mode against a local news server without TLS, the disclaimer accepted, no par/rar tool,
// the folders under root.
inline TStoredValues SimpleModeProfile(quint16 port, const QString& root)
{
    return {
        {"Settings/HostName", QStringLiteral("127.0.0.1")},
        {"Settings/Port", QString::number(port)},
        {"Settings/PortSSL", QStringLiteral("0")},
        {"Settings/Username", QStringLiteral("testuser")},
        {"Settings/Password", QStringLiteral("testpass")},
        {"Settings/Modus", QStringLiteral("0")},
        {"Settings/Disclaimer", QStringLiteral("yes")},
        {"Settings/ParNRar", QStringLiteral("0")},
        {"Settings/DownloadCenter", QStringLiteral("0")},
        {"Update/Version", QStringLiteral("0")},
        {"Verzeichnis/Download", root + QStringLiteral("/Download")},
        {"Verzeichnis/Cache", root + QStringLiteral("/Cache")},
        {"Verzeichnis/MRV-Pfad", root + QStringLiteral("/")},
    };
}
