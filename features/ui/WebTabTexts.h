#pragma once
// The status-line texts of the community and support connections, shown by their tabs, by the
// web tabs' first connection and by the program's start. Status texts are data: not translated.
#include <QString>

inline const QString CommunityConnecting =
    QStringLiteral("Versuche die Verbindung zu der Community herzustellen...");
inline const QString CommunityConnected = QStringLiteral("Verbunden zur Community...");
inline const QString CommunityFailed = QStringLiteral("Verbindung zur Community fehlgeschlagen !");
inline const QString SupportConnecting =
    QStringLiteral("Versuche die Verbindung zu Support herzustellen...");
