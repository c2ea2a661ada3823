#pragma once
// The Updater's working half: the version check, the full run, the accessory run and the reload
// run over the update FTP account, on the window's thread and through IUpdaterView. No widgets.
//
// Files are fetched into a temporary beside their target and renamed in only when complete.
// Sets that belong together (the program with its libraries and tool, the reload's libraries,
// the restores) are fetched whole before anything old is deleted or replaced; a set that does
// not arrive whole changes nothing. When provider.ini names UpdateFtp/PublicKey, the signed list
// GUpdate.lst must match GUpdate.sig and every file its line before it is used.
#include "core/UpdateVersions.h"
#include "platform/AtomicFile.h"
#include "platform/FtpSession.h"
#include "platform/UpdateSignature.h"
#include "updater/IUpdaterView.h"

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
    struct TStaged {
        QString Remote;
        std::unique_ptr<TAtomicFile> File;
    };
    using TStagedSet = std::vector<TStaged>;

    bool OpenUpdateFolder();
    bool OpenUpdateFolderOrStop(const QString& failText);
    bool IntegrityRequired() const;
    bool ReadVersionFile(TPublishedVersions& versions);
    bool Fetch(const QString& remoteName, const QString& localPath, TStaged& staged);
    bool FetchInto(TStagedSet& set, const QString& remoteName, const QString& localRelative);
    bool Place(TStaged& staged);
    bool PlaceAll(TStagedSet& set);
    bool PlaceAllButFirst(TStagedSet& set);
    bool FetchLibraries(TStagedSet& set, qint32 p);
    bool FetchSkinsStaged(TStagedSet& set, const QString& folder);
    bool FetchHelpSet();
    bool FetchSkinSet();
    bool RunAccessorySteps();
    bool RunRestore();
    void RefreshRow(int row);
    void DeleteListed(const QStringList& relativePaths);
    void FailFile(const QString& remoteName);
    QString LocalPath(const QString& relative) const;

    IUpdaterView& View;
    QString Folder;
    TUpdaterTiming Timing;
    TFtpSession Session;
    TUpdateManifest Manifest;
};
