#include "shell/TSettingsSilentDownloadPage.h"

#include "shell/SettingsPageParts.h"
#include "shell/TFolderEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimeEdit>

using namespace settingspage;

TSettingsSilentDownloadPage::TSettingsSilentDownloadPage()
{
    setObjectName(QStringLiteral("tbsSilentDownload"));
    auto* grid = new QGridLayout(this);
    Compact(grid);
    chkSilentDownloadAktivieren =
        Check("chkSilentDownloadAktivieren", tr("Silent Download aktivieren"));
    SilentFolder = new TFolderEdit(QStringLiteral("txtSilentDownloadVerzeichnis"));
    scbSilentDownloadZeit = Named(new QScrollBar(Qt::Horizontal), "scbSilentDownloadZeit");
    scbSilentDownloadZeit->setRange(30, 600);
    prbSilentDownloadAnzeige = Named(new QProgressBar, "prbSilentDownloadAnzeige");
    prbSilentDownloadAnzeige->setRange(30, 600);
    prbSilentDownloadAnzeige->setTextVisible(false);
    prbSilentDownloadAnzeige->setMaximumHeight(8);
    lblSilentDownloadZeit = Named(new QLabel, "lblSilentDownloadZeit");
    tmpSilentDownloadZeitAngabeVon = Named(new QTimeEdit, "tmpSilentDownloadZeitAngabeVon");
    tmpSilentDownloadZeitAngabeBis = Named(new QTimeEdit, "tmpSilentDownloadZeitAngabeBis");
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
}
