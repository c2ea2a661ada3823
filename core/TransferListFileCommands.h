#pragma once
// The commands around transfer-list files: the open and save dialogs of the transfer tab, the
// opening of a named file (command line, hand-over, watch folder) and the automatic saves into
// "automatic.mrv" of the transfer-list folder.
#include <QCoreApplication>
#include <QString>

class TTransferListe;
class TTransferListFile;
class IFileDialogHost;
class IControlSetHost;
class ITransferWindowHost;

inline const QString AutomaticTransferListName = QStringLiteral("automatic.mrv");
inline const QString AutomaticCompanionName = QStringLiteral("automatic.mrx");

class TTransferListFileCommands
{
    Q_DECLARE_TR_FUNCTIONS(TTransferListFileCommands)

public:
    TTransferListFileCommands(TTransferListe& list, TTransferListFile& file,
                              IFileDialogHost& dialogs, IControlSetHost& controls,
                              ITransferWindowHost& window);

    // With an empty path asks with the open dialog and, in simple mode, starts the download of
    // what waits; with a path loads that file and starts nothing. Read errors are swallowed.
    void OpenTransferListFile(const QString& path);
    // The save dialog, then the whole list into the chosen file; a failed save is swallowed.
    void SaveTransferListAs();
    // The timer's and the run start's save: only with automatic saving on and items listed.
    void AutoSaveTransferList();
    // Closing, clearing and the end of a run: also an empty list is written.
    void SaveAutomaticTransferList();

    // "automatic.mrv" in the transfer-list folder.
    static QString AutomaticTransferListPath();

private:
    void SaveAutomatic(bool evenWhenEmpty);

    TTransferListe& List;
    TTransferListFile& File;
    IFileDialogHost& Dialogs;
    IControlSetHost& Controls;
    ITransferWindowHost& Window;
};
