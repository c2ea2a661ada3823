#pragma once
// The settings page "Programm": account and news host, tariff and line count, port, language,
// skin, folders, priority, the automatic save of the transfer list and the behaviour switches.
// The dialog reads and fills the controls; the page only lays them out.
#include <QCoreApplication>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class TFolderEdit;

class TSettingsProgrammPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TfrmEinstellungen)

public:
    TSettingsProgrammPage();

    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtUserPassword = nullptr;
    QLineEdit* txtUserEMail = nullptr;
    QComboBox* txtHostName = nullptr;
    QComboBox* txtTarifAuswahl = nullptr;
    QSpinBox* txtLeitungen = nullptr;
    QRadioButton* rdb119 = nullptr;
    QRadioButton* rdb80 = nullptr;
    QRadioButton* rdb443 = nullptr;
    QRadioButton* rdb563 = nullptr;
    QCheckBox* chkSSLPortErzwingen = nullptr;
    QRadioButton* rdbDeutsch = nullptr;
    QRadioButton* rdbEnglisch = nullptr;
    QRadioButton* rdbLettisch = nullptr;
    QRadioButton* rdbItalienisch = nullptr;
    QRadioButton* rdbPolnisch = nullptr;
    QComboBox* cboStyle = nullptr;
    TFolderEdit* DownloadFolder = nullptr;
    TFolderEdit* CacheFolder = nullptr;
    QComboBox* cboPrioritaet = nullptr;
    QScrollBar* scbAutomatic = nullptr;
    QProgressBar* prbAutomatic = nullptr;
    QLabel* lblAutomatic = nullptr;
    QCheckBox* chkBeginner = nullptr;
    QCheckBox* chkLogsAn = nullptr;
    QCheckBox* chkDebugModus = nullptr;
    QCheckBox* chkDownloadCenterLoeschen = nullptr;
    QCheckBox* chkTrayMinimieren = nullptr;
    QCheckBox* chkMaximieren = nullptr;
    QCheckBox* chkParDownloadPause = nullptr;
    QCheckBox* chkSchnellhilfeAn = nullptr;

private:
    QGridLayout* BuildAccount();
    QGroupBox* BuildPorts();
    QGroupBox* BuildLanguages();
    QGroupBox* BuildStyle();
    QGridLayout* BuildFoldersAndPriority();
    QGridLayout* BuildAutomaticSave();
    QLayout* BuildSwitches();
};
