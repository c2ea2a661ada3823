// The settings dialog's reader and writer of the par/rar tool's settings file "Tools/settings.dat".
#include "shell/TfrmEinstellungen.h"

#include "core/ProgramPaths.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringList>

namespace {
const QString SettingsFile = QStringLiteral("Tools/settings.dat");

QStringList SettingsLines()
{
    QFile file(ProgramFolder() + SettingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// The text between the tag and its closing tag on the first line from startLine that holds the
// tag; empty when there is no such line or the closing tag is not on it.
QString ReadTag(const QStringList& lines, const QString& tag, int startLine)
{
    const QString closing = tag.left(1) + QLatin1Char('/') + tag.mid(1);
    for (int i = startLine; i < lines.size(); ++i) {
        const qsizetype at = lines[i].indexOf(tag);
        if (at < 0)
            continue;
        const qsizetype from = at + tag.size();
        const qsizetype to = lines[i].indexOf(closing);
        return to >= from ? lines[i].mid(from, to - from) : QString();
    }
    return {};
}

void TickFromText(QCheckBox* box, const QString& value)
{
    if (value == QLatin1String("true"))
        box->setChecked(true);
    else if (value == QLatin1String("false"))
        box->setChecked(false);
}

QString TrueFalse(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

QString Element(const QString& name, const QString& value)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + value + QStringLiteral("</") + name +
           QLatin1Char('>');
}
} // namespace

void TfrmEinstellungen::ReadParNRarSettingsIntoDialog()
{
    const QStringList lines = SettingsLines();
    txtParEntpackVerzeichnis->setText(ReadTag(lines, QStringLiteral("<ExtractDir>"), 0));
    FolderStarts[3] = txtParEntpackVerzeichnis->text();
    txtParDownloadVerzeichnis->setText(ReadTag(lines, QStringLiteral("<MonitorDir>"), 0));
    FolderStarts[2] = txtParDownloadVerzeichnis->text();
    TickFromText(txtParLoeschenRAR, ReadTag(lines, QStringLiteral("<DeleteWhenDone>"), 0));
    TickFromText(txtParRestlicheDatenKopieren, ReadTag(lines, QStringLiteral("<MoveNonRar>"), 0));
    TickFromText(txtLoeschenPapierkorb, ReadTag(lines, QStringLiteral("<UseRecycleBin>"), 0));
}

void TfrmEinstellungen::WriteParNRarSettingsFromDialog()
{
    const QString extract = txtParEntpackVerzeichnis->text();
    QString monitor = txtParDownloadVerzeichnis->text();
    if (!monitor.endsWith(QLatin1Char('/')))
        monitor += QLatin1Char('/');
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
        Element(QStringLiteral("ExtractDir"), extract),
        Element(QStringLiteral("NonRarDir"), extract),
        Element(QStringLiteral("DeleteWhenDone"), TrueFalse(txtParLoeschenRAR)),
        Element(QStringLiteral("RecurseMonitorDir"), QStringLiteral("true")),
        Element(QStringLiteral("MoveNonRar"), TrueFalse(txtParRestlicheDatenKopieren)),
        Element(QStringLiteral("UseRecycleBin"), TrueFalse(txtLoeschenPapierkorb)),
        Element(QStringLiteral("DeleteDirsWhenDone"), TrueFalse(txtParLoeschenRAR)),
        Element(QStringLiteral("EmptyDirsUseRecycleBin"), TrueFalse(txtLoeschenPapierkorb)),
        Element(QStringLiteral("RestartDelay"), QStringLiteral("900")),
        Element(QStringLiteral("Priority"), QStringLiteral("Normal")),
        Element(QStringLiteral("DoneScan"), QStringLiteral("Restart")),
        Element(QStringLiteral("MinSysTray"), QStringLiteral("true")),
        Element(QStringLiteral("CloseToTray"), QStringLiteral("false")),
        Element(QStringLiteral("KeepWorkItemInFocus"), QStringLiteral("true")),
    };
    for (int i = 0; i <= 24; ++i)
        lines.append(Element(QStringLiteral("LastMonitorDir%1").arg(i), QString()));
    lines.append(Element(QStringLiteral("AskVerifyOnly"), QStringLiteral("false")));
    lines.append(Element(QStringLiteral("MonitorDir"), monitor));
    lines.append(Element(QStringLiteral("ExtractFile"), QString()));
    lines.append(QStringLiteral("</ParNRar>"));

    // Replaced as a whole, so the tool never reads half a file.
    QSaveFile file(ProgramFolder() + SettingsFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    file.commit();
}
