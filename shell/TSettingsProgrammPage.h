#pragma once
// The settings page "Programm": account and news host, tariff and line count, port, language,
// skin, folders, priority, the automatic save of the transfer list and the behaviour switches.
// The skin, the priority and the automatic-save interval act at once and stay after "Abbruch".
#include "features/ConnectionCount.h"
#include "features/ProviderProfile.h"
#include "shell/TSettingsPage.h"

#include <QCoreApplication>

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

class TSettingsProgrammPage : public TSettingsPage, private IConnectionCountControls
{
    Q_DECLARE_TR_FUNCTIONS(TfrmEinstellungen)

public:
    TSettingsProgrammPage(const TSettingsDialogHooks& hooks, TMessage message);

    void Load() override;
    // The account fields, then the folders.
    bool Validate() override;
    void Store() override;
    // OK's step between the checks and the take-over: the user and host go into Settings at once
    // (a changed one refreshes the account), then the line count is held to the tariff; false
    // when the count was refused, with the user and host already taken.
    bool TakeAccount();

private:
    QGridLayout* BuildAccount();
    QGroupBox* BuildPorts();
    QGroupBox* BuildLanguages();
    QGroupBox* BuildStyle();
    QGridLayout* BuildFoldersAndPriority();
    QGridLayout* BuildAutomaticSave();
    QLayout* BuildSwitches();
    void ConnectControls();
    void FillProviderLists(TProviderFamily family);
    void LoadFlags();
    bool ValidateFolders();
    // Exists or can be made, and takes a file.
    bool ValidateCacheFolder(const QString& cache);

    void cboStyleChange();
    void cboPrioritaetChange();
    void scbAutomaticChange();
    void txtTarifAuswahlChange();

    // IConnectionCountControls
    int SelectedTariffPosition() const override;
    int LinesValue() const override;
    void SetLinesValue(int lines) override;
    void SetLinesEnabled(bool enabled) override;
    void ShowTooManyLinesWarning() override;

    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtUserPassword = nullptr;
    QLineEdit* txtUserEMail = nullptr;
    QComboBox* txtHostName = nullptr;
    QComboBox* txtTarifAuswahl = nullptr;
    QSpinBox* txtLeitungen = nullptr;
    // Set when the connection-count rule gave the line box its enabled state.
    bool LinesEnabledSet = false;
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
    // The account state of the hooks, else the page's own.
    TAccountState& Account();
    TAccountState OwnAccount;
};
