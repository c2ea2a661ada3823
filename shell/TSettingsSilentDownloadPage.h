#pragma once
// The settings page "Silent Download": the switch, the watched folder, the check interval and
// the daily time window in which a found NZB starts its download.
#include <QCoreApplication>
#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QScrollBar;
class QTimeEdit;
class TFolderEdit;

class TSettingsSilentDownloadPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TfrmEinstellungen)

public:
    TSettingsSilentDownloadPage();

    QCheckBox* chkSilentDownloadAktivieren = nullptr;
    TFolderEdit* SilentFolder = nullptr;
    QScrollBar* scbSilentDownloadZeit = nullptr;
    QProgressBar* prbSilentDownloadAnzeige = nullptr;
    QLabel* lblSilentDownloadZeit = nullptr;
    QTimeEdit* tmpSilentDownloadZeitAngabeVon = nullptr;
    QTimeEdit* tmpSilentDownloadZeitAngabeBis = nullptr;
};
