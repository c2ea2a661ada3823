#pragma once
// The settings page "Silent Download": the switch, the watched folder, the check interval and
// the daily time window in which a found NZB starts its download.
#include "shell/TSettingsPage.h"

#include <QCoreApplication>

class QCheckBox;
class QLabel;
class QProgressBar;
class QScrollBar;
class QTimeEdit;
class TFolderEdit;

class TSettingsSilentDownloadPage : public TSettingsPage
{
    Q_DECLARE_TR_FUNCTIONS(TfrmEinstellungen)

public:
    TSettingsSilentDownloadPage(const TSettingsDialogHooks& hooks, TMessage message);

    void Load() override;
    // With the switch on: the folder, then its "erledigt" folder is made.
    bool Validate() override;
    // Switched off, the watch values return to their defaults.
    void Store() override;

private:
    void chkSilentDownloadAktivierenClick();
    void scbSilentDownloadZeitChange();

    QCheckBox* chkSilentDownloadAktivieren = nullptr;
    TFolderEdit* SilentFolder = nullptr;
    QScrollBar* scbSilentDownloadZeit = nullptr;
    QProgressBar* prbSilentDownloadAnzeige = nullptr;
    QLabel* lblSilentDownloadZeit = nullptr;
    QTimeEdit* tmpSilentDownloadZeitAngabeVon = nullptr;
    QTimeEdit* tmpSilentDownloadZeitAngabeBis = nullptr;
};
