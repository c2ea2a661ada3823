// The settings dialog's reader and writer of the par/rar tool's settings file.
#include "shell/TfrmEinstellungen.h"

#include "engine/ParRarSettingsFile.h"

#include <QCheckBox>
#include <QLineEdit>

#include <stdexcept>

namespace {
// Only the exact texts "true" and "false" change the box; any other text leaves it as it was.
void TickFromText(QCheckBox* box, const QString& value)
{
    if (value == QLatin1String("true"))
        box->setChecked(true);
    else if (value == QLatin1String("false"))
        box->setChecked(false);
}
} // namespace

void TfrmEinstellungen::ReadParNRarSettingsIntoDialog()
{
    // A throw from any read stops the rest: fields read before it keep their new values, the later
    // ones their old.
    try {
        txtParEntpackVerzeichnis->setText(ReadParNRarSetting(QStringLiteral("<ExtractDir>"), 0));
        // FolderStarts indexes 3 and 2 are these folder fields' places in the order FolderEdit
        // built them, so their browse buttons start in the folders read.
        FolderStarts[3] = txtParEntpackVerzeichnis->text();
        txtParDownloadVerzeichnis->setText(ReadParNRarSetting(QStringLiteral("<MonitorDir>"), 0));
        FolderStarts[2] = txtParDownloadVerzeichnis->text();
        TickFromText(txtParLoeschenRAR, ReadParNRarSetting(QStringLiteral("<DeleteWhenDone>"), 0));
        TickFromText(txtParRestlicheDatenKopieren,
                     ReadParNRarSetting(QStringLiteral("<MoveNonRar>"), 0));
        TickFromText(txtLoeschenPapierkorb,
                     ReadParNRarSetting(QStringLiteral("<UseRecycleBin>"), 0));
    } catch (const std::runtime_error&) {
        // A file that vanished or cannot be read leaves the dialog's own values.
    }
}

bool TfrmEinstellungen::WriteParNRarSettingsFromDialog()
{
    TParNRarFileValues values;
    values.ExtractDir = txtParEntpackVerzeichnis->text();
    values.DeleteWhenDone = txtParLoeschenRAR->isChecked();
    values.MoveNonRar = txtParRestlicheDatenKopieren->isChecked();
    values.UseRecycleBin = txtLoeschenPapierkorb->isChecked();
    values.MonitorDir = txtParDownloadVerzeichnis->text();
    // The file always gets a folder ending in '/': "/home/u/news" is written as "/home/u/news/";
    // the field itself is not changed.
    if (!values.MonitorDir.endsWith(QLatin1Char('/')))
        values.MonitorDir += QLatin1Char('/');
    try {
        WriteParNRarSettings(values);
        return true;
    } catch (const std::runtime_error& e) {
        Message(dmError, QString::fromStdString(e.what()));
        return false;
    }
}
