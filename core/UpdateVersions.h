#pragma once
// The published versions ("GUpdate.txt") and how versions compare, shared by the main program's
// update check and the Updater, and the one table that turns the server's Windows file names of
// the two programs into the local names on Linux.
#include <QByteArray>
#include <QString>

#include <optional>

// A version text as a 32-bit signed integer, read as a whole ("0012" is 12); no value when the
// text is not a decimal integer of that range.
std::optional<qint32> VersionNumber(const QString& text);
// A stored version that is no number counts 0.
qint32 VersionOrZero(const QString& text);
// True when both are numbers and a < b.
bool VersionLess(const QString& a, const QString& b);
// "<", "=" or ">" for installed a against published b (a text that is no number counts 0).
QString VersionSign(const QString& installed, const QString& published);

// Lines 0..3 of the version file: Updater, program, help, skins.
struct TPublishedVersions {
    QString Updater;
    QString Program;
    QString Help;
    QString Skins;
};

// Reads the version file. Each line is trimmed (CR, blanks, a leading byte-order mark); lines
// after line 3 are ignored. Fewer than four lines, or a line that is no number, is no version
// file: std::nullopt.
std::optional<TPublishedVersions> ParseVersionFile(const QByteArray& bytes);

// The server's names of the two programs and their local names beside each other in the
// program folder.
inline const QString RemoteProgramName = QStringLiteral("Morvantigrade.exe");
inline const QString RemotePreviousProgramName = QStringLiteral("Morvantigrade.alt");
inline const QString RemoteUpdaterName = QStringLiteral("Updater.exe");
inline const QString LocalProgramName = QStringLiteral("morvantigrade");
inline const QString LocalUpdaterName = QStringLiteral("morvantigrade-updater");

// The local file name of a file the server publishes under a Windows name: the two programs get
// their Linux names, every other file keeps its name.
QString LocalNameOf(const QString& remoteName);
