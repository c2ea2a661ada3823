/*
 * Builds the tool's settings file as 56 tag lines: fixed values, the chosen folders and switches,
 * and 25 empty LastMonitorDir entries. It writes the file in one replace through QSaveFile and
 * reads single values back by line index and tag. WriteParNRarSettings() fills both folders from
 * Settings.Download and passes them to the overload, which WriteParNRarSettingsWhenMissing calls
 * only when the file is absent.
 */
#include "engine/ParRarSettingsFile.h"

#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <stdexcept>

namespace {
const QString SettingsFileName = QStringLiteral("settings.dat");

QString TrueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString Element(const QString& name, const QString& value)
{
    // Element("Priority", "Normal") gives "<Priority>Normal</Priority>"; the value goes in as
    // given.
    return QLatin1Char('<') + name + QLatin1Char('>') + value + QStringLiteral("</") + name +
           QLatin1Char('>');
}
} // namespace

QString ParNRarSettingsPath()
{
    return ProgramFolder() + QStringLiteral("Tools/") + SettingsFileName;
}

QByteArray ParNRarSettingsBytes(const TParNRarFileValues& values)
{
    // A line's index is its position here: "<ParNRar>" is index 0 and ExtractDir index 13, which
    // is what ReadParNRarSetting's startLine counts. ExtractDir fills both ExtractDir and
    // NonRarDir, DeleteWhenDone both delete switches, and UseRecycleBin both recycle switches.
    QStringList lines{
        QStringLiteral("<ParNRar>"),
        Element(QStringLiteral("lstVerChkM"), QStringLiteral("8")),
        Element(QStringLiteral("lstVerChkD"), QStringLiteral("21")),
        Element(QStringLiteral("lstVerChkY"), QStringLiteral("2008")),
        Element(QStringLiteral("MainMax"), QStringLiteral("0")),
        Element(QStringLiteral("MainWidth"), QStringLiteral("625")),
        Element(QStringLiteral("MainHeight"), QStringLiteral("350")),
        Element(QStringLiteral("MainLeft"), QStringLiteral("24")),
        Element(QStringLiteral("MainTop"), QStringLiteral("397")),
        Element(QStringLiteral("MainColWidth0"), QStringLiteral("295")),
        Element(QStringLiteral("MainColWidth1"), QStringLiteral("176")),
        Element(QStringLiteral("MainColWidth2"), QStringLiteral("114")),
        Element(QStringLiteral("CheckForNewVersion"), QStringLiteral("Never")),
        Element(QStringLiteral("ExtractDir"), values.ExtractDir),
        Element(QStringLiteral("NonRarDir"), values.ExtractDir),
        Element(QStringLiteral("DeleteWhenDone"), TrueFalse(values.DeleteWhenDone)),
        Element(QStringLiteral("RecurseMonitorDir"), QStringLiteral("true")),
        Element(QStringLiteral("MoveNonRar"), TrueFalse(values.MoveNonRar)),
        Element(QStringLiteral("UseRecycleBin"), TrueFalse(values.UseRecycleBin)),
        Element(QStringLiteral("DeleteDirsWhenDone"), TrueFalse(values.DeleteWhenDone)),
        Element(QStringLiteral("EmptyDirsUseRecycleBin"), TrueFalse(values.UseRecycleBin)),
        Element(QStringLiteral("RestartDelay"), QStringLiteral("900")),
        Element(QStringLiteral("Priority"), QStringLiteral("Normal")),
        Element(QStringLiteral("DoneScan"), QStringLiteral("Restart")),
        Element(QStringLiteral("MinSysTray"), QStringLiteral("true")),
        Element(QStringLiteral("CloseToTray"), QStringLiteral("false")),
        Element(QStringLiteral("KeepWorkItemInFocus"), QStringLiteral("true")),
    };
    // The range 0 to 24 inclusive gives 25 empty elements at indices 27 to 51, so MonitorDir lands
    // at index 53 and the closing tag at 55, for 56 lines.
    for (int i = 0; i <= 24; ++i)
        lines << Element(QStringLiteral("LastMonitorDir") + QString::number(i), QString());
    lines << Element(QStringLiteral("AskVerifyOnly"), QStringLiteral("false"))
          << Element(QStringLiteral("MonitorDir"), values.MonitorDir)
          << Element(QStringLiteral("ExtractFile"), QString()) << QStringLiteral("</ParNRar>");

    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToWindows1252(line) + "\r\n";
    return bytes;
}

void WriteParNRarSettings()
{
    TParNRarFileValues values;
    values.ExtractDir = Settings.Download;
    values.MonitorDir = Settings.Download;
    WriteParNRarSettings(values);
}

void WriteParNRarSettings(const TParNRarFileValues& values)
{
    const QString path = ParNRarSettingsPath();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, short write or commit leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = ParNRarSettingsBytes(values);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QCoreApplication::translate("ParRar", "Die Datei %1 konnte nicht geschrieben werden.")
                .arg(path)
                .toStdString());
}

void WriteParNRarSettingsWhenMissing()
{
    // Only whether the file exists is checked, not what it holds.
    if (!QFile::exists(ParNRarSettingsPath()))
        WriteParNRarSettings();
}

QString ReadParNRarSetting(const QString& tag, int startLine)
{
    const QString path = ParNRarSettingsPath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QCoreApplication::translate("ParRar", "Die Datei %1 konnte nicht gelesen werden.")
                .arg(path)
                .toStdString());
    // CR LF and a lone CR both become LF, so line indices are the same whichever ends the file
    // uses; the final CR LF leaves an empty last entry.
    QString text = FromWindows1252(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // An empty tag gives an empty result only after the file was opened, so a missing file still
    // throws.
    if (tag.isEmpty())
        return {};
    // The closing tag puts '/' after the first character: "<ExtractDir>" gives "</ExtractDir>".
    const QString closing = tag.left(1) + QLatin1Char('/') + tag.mid(1);
    // A negative startLine is taken as 0.
    for (qsizetype i = qMax(0, startLine); i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype at = line.indexOf(tag);
        if (at < 0)
            continue;
        const qsizetype from = at + tag.size();
        const qsizetype to = line.indexOf(closing);
        // For the line "<ExtractDir>D:\dl</ExtractDir>", at is 0, from is 12 and to is 16, giving
        // "D:\dl". Only the first matching line counts; a missing closing tag makes to -1 and the
        // result empty.
        return to > from ? line.mid(from, to - from) : QString();
    }
    return {};
}
