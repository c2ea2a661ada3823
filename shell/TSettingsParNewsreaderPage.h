#pragma once
// The settings page "Par und Rar / Newsreader": the par/rar tool's switch, folders and options
// (kept in the tool's own settings file), and the newsreader's news-server editor, which stores
// each change in the server list at once.
#include "shell/TfrmEinstellungen.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TFolderEdit;

class TSettingsParNewsreaderPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TfrmEinstellungen)

public:
    using TMessage = std::function<void(TDialogMessageKind, const QString&)>;
    // servers may be null: the editor is then empty and stores nothing.
    TSettingsParNewsreaderPage(INewsServerList* servers, TMessage message);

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

    // The par/rar tool's settings file into the controls (a file that cannot be read leaves
    // them as they are), and back; false, with a message, when it cannot be written.
    void ReadParNRarSettings();
    bool WriteParNRarSettings();

    void RefillNewsServerList();
    void lsbNewsServerClick();
    void cmdNewsServerNeuClick();
    void cmdNewsServerSpeichernClick();
    void cmdNewsServerLoeschenClick();

private:
    QGroupBox* BuildParBox();
    QGroupBox* BuildNewsBox();
    void ClearNewsServerFields(bool keepName);

    INewsServerList* Servers;
    TMessage Message;
};
