#pragma once
// The Updater's working half: the version check, the full run, the accessory run and the reload
// run over the update FTP account, on the window's thread and through IUpdaterView. No widgets.
//
// Files are fetched into a temporary beside their target and renamed in only when complete.
// Sets that belong together (the program with its libraries and tool, the tools, the reload's
// libraries, the restores) are placed all or nothing (TUpdateSet): a set that does not arrive
// whole, or one of whose files cannot take its place, changes nothing. When provider.ini names
// UpdateFtp/PublicKey, the signed list GUpdate.lst must match GUpdate.sig and every file its line
// before it is used.
#include "core/UpdateVersions.h"
#include "platform/FtpSession.h"
#include "platform/UpdateSignature.h"
#include "updater/IUpdaterView.h"
#include "updater/TUpdateSet.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct TUpdaterTiming {
    TFtpTiming Ftp;
    // timEnde's interval.
    int CloseTickMs = 1000;
};

// The start mode of the command line (after the shell's splitting): 0 none, 1 four versions,
// 6 six versions, 4 "ParundRar", 5 "TinyMorva", 99 anything else (version arguments that are
// no numbers too).
int StartModeOf(const QStringList& arguments);

class TUpdateEngine
{
public:
    TUpdateEngine(IUpdaterView& view, const QString& programFolder,
                  const TUpdaterTiming& timing = {});

    // Values of the run (texts as stored).
    QString LocalProgramVersion;
    QString LocalHelpVersion;
    QString LocalSkinsVersion;
    QString PublishedProgramVersion;
    QString PublishedHelpVersion;
    QString PublishedSkinsVersion;
    QString Page;
    QString Username;
    QString Password;
    QString Email;
    QString HostName;
    QString UpdateVersion;
    int ProgramReplaced = 0;

    QString ProgramFolder() const { return Folder; }
    QString MainProgramPath() const;

    void SetStatusText(const QString& text);
    void DisableControls();
    void EnableControls();
    void LoadUpdateSettings();
    void SaveUpdateSettings();
    // Sets the update account of the deployment settings on the session.
    void SetUpdateAccount();

    bool DownloadUpdateFile(const QString& remoteName, const QString& localPath);
    void DeleteLibraryFiles();
    void DeleteHelpFiles();
    void DeleteToolFiles();

    bool RunVersionCheck();
    bool FetchVersionFile();
    void StartUpdate();
    void RunUpdate();
    void RunAccessoryUpdate();
    void ReloadInstallFiles();

    TFtpSession& Ftp() { return Session; }

private:
    // The steps of RunUpdate; a part whose version is current is nothing to do and succeeds.
    void RefreshPublishedVersions();
    bool UpdateProgram();
    bool UpdateHelp();
    bool UpdateSkins();
    bool OpenUpdateFolder();
    bool OpenUpdateFolderOrStop(const QString& failText);
    bool IntegrityRequired() const;
    bool ReadVersionFile(TPublishedVersions& versions);
    // Fetches one file of a set beside its target; a failed one is dropped from the set.
    bool Fetch(const QString& remoteName, const QString& localPath, TUpdateSet& set);
    bool FetchInto(TUpdateSet& set, const QString& remoteName, const QString& localRelative);
    // Puts the fetched set in place, asking while a file cannot be replaced; No puts every
    // file back as it was. The retired files (relative paths) go only after the set stands.
    bool PlaceSet(TUpdateSet& set, const QStringList& retired = {});
    bool PlaceFile(TUpdateSet& set, TUpdateSet::TEntry& entry);
    bool FetchLibraries(TUpdateSet& set, qint32 p);
    bool FetchSkinsStaged(TUpdateSet& set, const QString& folder);
    bool FetchHelpSet();
    bool FetchSkinSet();
    bool RunAccessorySteps();
    bool RunRestore();
    void RefreshRow(int row);
    void DeleteListed(const QStringList& relativePaths);
    void FailFile(const QString& remoteName);
    // The start of a run that writes files: what an earlier, killed run left is removed.
    void BeginWritingRun();
    // The end of a run with a failed file: the file is named in the label and the status.
    void ShowFailedFile();
    QString LocalPath(const QString& relative) const;

    IUpdaterView& View;
    QString Folder;
    TUpdaterTiming Timing;
    TFtpSession Session;
    TUpdateManifest Manifest;
    // The file that failed last in this run.
    QString FailedFile;
};
