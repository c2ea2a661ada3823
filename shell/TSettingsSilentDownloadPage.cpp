/*
 * Builds the "Silent Download" page, which holds a switch, a watched folder, a check interval and
 * a daily start window, and moves them between the controls and Settings. The switch's toggled
 * signal enables or disables the other controls, and Load calls the same handler first so they
 * match a box that starts unticked. The interval is shown in seconds from 30 to 600 and stored in
 * milliseconds. Validate and Store use the fields only while the switch is ticked; when it is off,
 * Store writes fixed defaults.
 */
#include "shell/TSettingsSilentDownloadPage.h"

#include "shell/SettingsPageParts.h"
#include "shell/TFolderEdit.h"

#include "core/Settings.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimeEdit>

using namespace settingspage;

namespace {
// Created inside the silent folder by Validate.
const QString DoneSubfolder = QStringLiteral("erledigt");
const QString MidnightText = QStringLiteral("00:00:00");
} // namespace

TSettingsSilentDownloadPage::TSettingsSilentDownloadPage(const TSettingsDialogHooks& hooks,
                                                         TMessage message)
    : TSettingsPage(hooks, std::move(message))
{
    setObjectName(QStringLiteral("tbsSilentDownload"));
    auto* grid = new QGridLayout(this);
    Compact(grid);
    chkSilentDownloadAktivieren =
        Check("chkSilentDownloadAktivieren", tr("Silent Download aktivieren"));
    SilentFolder = new TFolderEdit(QStringLiteral("txtSilentDownloadVerzeichnis"));
    scbSilentDownloadZeit = Named(new QScrollBar(Qt::Horizontal), "scbSilentDownloadZeit");
    // Seconds, 30 to 600; Settings.AutomaticZeit keeps milliseconds.
    scbSilentDownloadZeit->setRange(30, 600);
    prbSilentDownloadAnzeige = Named(new QProgressBar, "prbSilentDownloadAnzeige");
    prbSilentDownloadAnzeige->setRange(30, 600);
    prbSilentDownloadAnzeige->setTextVisible(false);
    prbSilentDownloadAnzeige->setMaximumHeight(8);
    lblSilentDownloadZeit = Named(new QLabel, "lblSilentDownloadZeit");
    tmpSilentDownloadZeitAngabeVon = Named(new QTimeEdit, "tmpSilentDownloadZeitAngabeVon");
    tmpSilentDownloadZeitAngabeBis = Named(new QTimeEdit, "tmpSilentDownloadZeitAngabeBis");
    // Both pickers show seconds, in the same HH:mm:ss form Store uses for its midnight default.
    for (QTimeEdit* picker : {tmpSilentDownloadZeitAngabeVon, tmpSilentDownloadZeitAngabeBis})
        picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    grid->addWidget(chkSilentDownloadAktivieren, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Verzeichnis :")), 1, 0);
    grid->addWidget(SilentFolder, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Überprüfungsintervall :")), 2, 0);
    grid->addWidget(scbSilentDownloadZeit, 2, 1);
    grid->addWidget(lblSilentDownloadZeit, 2, 2);
    grid->addWidget(prbSilentDownloadAnzeige, 3, 1);
    grid->addWidget(new QLabel(tr("Download soll gestartet werden zwischen :")), 4, 0);
    auto* times = new QHBoxLayout;
    times->addWidget(tmpSilentDownloadZeitAngabeVon);
    times->addWidget(new QLabel(tr("und")));
    times->addWidget(tmpSilentDownloadZeitAngabeBis);
    times->addStretch();
    grid->addLayout(times, 4, 1, 1, 2);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);

    connect(scbSilentDownloadZeit, &QScrollBar::valueChanged, this,
            [this] { scbSilentDownloadZeitChange(); });
    connect(chkSilentDownloadAktivieren, &QCheckBox::toggled, this,
            [this] { chkSilentDownloadAktivierenClick(); });
}

void TSettingsSilentDownloadPage::Load()
{
    // The box starts unticked and toggled fires only on a change, so without this call the
    // controls would stay enabled when the stored switch is off.
    chkSilentDownloadAktivierenClick();
    // The label starts at the 30-second minimum and stays there when the stored time is not
    // numeric. A numeric "120000" then moves it to 120.
    SetLabelledPosition(scbSilentDownloadZeit, prbSilentDownloadAnzeige, lblSilentDownloadZeit,
                        scbSilentDownloadZeit->minimum());
    if (Settings.AktiviertOn()) {
        // Ticking emits toggled, which enables the controls again.
        chkSilentDownloadAktivieren->setChecked(true);
        SilentFolder->SetText(Settings.Verzeichnis);
        bool numeric = false;
        const int zeit = Settings.AutomaticZeit.trimmed().toInt(&numeric);
        if (numeric)
            SetLabelledPosition(scbSilentDownloadZeit, prbSilentDownloadAnzeige,
                                lblSilentDownloadZeit, zeit / 1000);
        tmpSilentDownloadZeitAngabeVon->setTime(Settings.Von);
        tmpSilentDownloadZeitAngabeBis->setTime(Settings.Bis);
    }
}

void TSettingsSilentDownloadPage::chkSilentDownloadAktivierenClick()
{
    const bool ticked = chkSilentDownloadAktivieren->isChecked();
    SilentFolder->setEnabled(ticked);
    scbSilentDownloadZeit->setEnabled(ticked);
    tmpSilentDownloadZeitAngabeVon->setEnabled(ticked);
    tmpSilentDownloadZeitAngabeBis->setEnabled(ticked);
}

void TSettingsSilentDownloadPage::scbSilentDownloadZeitChange()
{
    SetLabelledPosition(scbSilentDownloadZeit, prbSilentDownloadAnzeige, lblSilentDownloadZeit,
                        scbSilentDownloadZeit->value());
}

bool TSettingsSilentDownloadPage::Validate()
{
    if (!chkSilentDownloadAktivieren->isChecked())
        return true;
    if (FolderEditEmptyOrMissing(SilentFolder->Text())) {
        Message(dmError,
                tr("Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben."));
        return false;
    }
    // mkpath creates the folder, its "erledigt" subfolder and any missing parents in one call, and
    // fails when any of them cannot be created.
    if (!QDir().mkpath(QDir(SilentFolder->Text()).filePath(DoneSubfolder))) {
        Message(dmError,
                tr("Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !"));
        return false;
    }
    return true;
}

void TSettingsSilentDownloadPage::Store()
{
    if (chkSilentDownloadAktivieren->isChecked()) {
        Settings.Verzeichnis = SilentFolder->Text();
        // A slider at 90 stores "90000".
        Settings.AutomaticZeit = QString::number(scbSilentDownloadZeit->value() * 1000);
        Settings.Von = tmpSilentDownloadZeitAngabeVon->time();
        Settings.Bis = tmpSilentDownloadZeitAngabeBis->time();
        Settings.Aktiviert = QStringLiteral("1");
    } else {
        // When switched off, the fields are reset rather than kept: 30000 ms is the slider's
        // 30-second minimum, and both times become midnight.
        Settings.Verzeichnis.clear();
        Settings.AutomaticZeit = QStringLiteral("30000");
        Settings.Von = QTime::fromString(MidnightText, QStringLiteral("HH:mm:ss"));
        Settings.Bis = Settings.Von;
        Settings.Aktiviert = QStringLiteral("0");
    }
}
