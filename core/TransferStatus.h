#pragma once
// Item status texts and segment work entries. They are data, compared literally everywhere in
// the program and stored in transfer-list files, so they never pass through a translation.
#include <QString>

inline const QString StatusWaiting = QStringLiteral("Warte auf Download");
inline const QString StatusStarting = QStringLiteral("Beginne mit Download");
inline const QString StatusDisabled = QStringLiteral("Download deaktiviert");
inline const QString StatusDecoding = QStringLiteral("Decodiere Download");
inline const QString StatusSucceeded = QStringLiteral("Download erfolgreich");
inline const QString StatusDecodeFailed = QStringLiteral("Decodieren fehlgeschlagen");
// Decoded into its folder, but with parts missing or damaged (the holes stay for a repair).
inline const QString StatusIncomplete = QStringLiteral("Download unvollständig");
inline const QString StatusCheckSucceeded = QStringLiteral("Prüfung erfolgreich");
inline const QString StatusCheckFailed = QStringLiteral("Prüfung fehlgeschlagen");

// The item a run works on: being downloaded, or being decoded on the decode's own thread, which
// still writes its status and progress. The list's commands leave it alone.
inline bool IsInRunStatus(const QString& status)
{
    return status == StatusStarting || status == StatusDecoding;
}

// A segment's work entry is its message-id while pending, then one of these two.
inline const QString WorkActive = QStringLiteral("Aktiv");
inline const QString WorkDone = QStringLiteral("Fertig");
