#pragma once
// The silent-download watch folder: NZB and transfer-list files put into it are imported, then
// moved into its subfolder "erledigt".
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QString>

class TNzbImport;
class TTransferListFileCommands;

inline const QString SilentDownloadDoneFolder = QStringLiteral("erledigt");

class TSilentDownload
{
    Q_DECLARE_TR_FUNCTIONS(TSilentDownload)

public:
    TSilentDownload(TNzbImport& import, TTransferListFileCommands& transferFiles);

    // Imports the ".nzb" and opens the ".mrv" files that lie directly in the watch folder
    // (SilentDownload/Verzeichnis), each then copied into "erledigt" and, only once that copy is
    // complete, deleted from the watch folder. Other files stay. A tick that comes while a scan
    // or an import runs does nothing; the next tick finds the files.
    // A file that cannot be moved away ("erledigt" cannot be made or written, or the watch
    // folder does not let it go) stays, is imported once and logged once, and is imported
    // again only when its size or time changes.
    void ScanSilentDownloadFolder();

private:
    struct TKeptFile {
        qint64 Size = -1;
        QDateTime Modified;
    };
    bool MoveToDone(const QString& folder, const QString& path, const QString& name);

    TNzbImport& Import;
    TTransferListFileCommands& TransferFiles;
    bool Scanning = false;
    // Files imported that are still in the watch folder, by name.
    QHash<QString, TKeptFile> Kept;
};
