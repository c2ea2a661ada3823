#pragma once
// The settings page "Par und Rar / Newsreader": the par/rar tool's switch, folders and options
// (kept in the tool's own settings file), and the newsreader's news-server editor, which stores
// each change in the server list at once. The switch acts on the settings at once and stays
// after "Abbruch", as the server list does.
#include "shell/TSettingsPage.h"

#include <QCoreApplication>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TFolderEdit;

class TSettingsParNewsreaderPage : public TSettingsPage
{
    Q_DECLARE_TR_FUNCTIONS(TfrmEinstellungen)

public:
    // The editor works on hooks.NewsServers; without a list it is empty and stores nothing.
    TSettingsParNewsreaderPage(const TSettingsDialogHooks& hooks, TMessage message);

    void Load() override;
    // With the tool switched on: its folder, then its settings file is written.
    bool Validate() override;
    void Store() override;
    // A tool switched off loses its slave file.
    void Stored() override;

private:
    QGroupBox* BuildParBox();
    QGroupBox* BuildNewsBox();
    void ConnectControls();

    // The par/rar tool's settings file into the controls (a file that cannot be read leaves
    // them as they are), and back; false, with a message, when it cannot be written.
    void ReadParNRarSettings();
    bool WriteParNRarSettings();

    void txtParAktivierenClick();
    void cmdParUpdateClick();

    void RefillNewsServerList();
    void ClearNewsServerFields(bool keepName);
    void lsbNewsServerClick();
    void cmdNewsServerNeuClick();
    void cmdNewsServerSpeichernClick();
    void cmdNewsServerLoeschenClick();

    INewsServerList* Servers;

    QCheckBox* txtParAktivieren = nullptr;
    QPushButton* cmdParUpdate = nullptr;
    TFolderEdit* ParDownloadFolder = nullptr;
    TFolderEdit* ParUnpackFolder = nullptr;
    QCheckBox* txtParLoeschenRAR = nullptr;
    QCheckBox* txtLoeschenPapierkorb = nullptr;
    QCheckBox* txtParRestlicheDatenKopieren = nullptr;
    QListWidget* lsbNewsServer = nullptr;
    QToolButton* cmdNewsServerNeu = nullptr;
    QToolButton* cmdNewsServerSpeichern = nullptr;
    QToolButton* cmdNewsServerLoeschen = nullptr;
    QLineEdit* txtNewsServer = nullptr;
    QLineEdit* txtNewsUsername = nullptr;
    QLineEdit* txtNewsUserPasswort = nullptr;
    QLineEdit* txtNewsUserEMail = nullptr;
    QLineEdit* txtNewsUserPostName = nullptr;
};
