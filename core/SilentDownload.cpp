/*
 * Scans the watch folder named in the settings for files ending in .nzb or .mrv in any letter
 * case. Each new or changed file goes to the NZB import or to the transfer-list opener, then moves
 * into the done subfolder by a full copy followed by a delete. Files that could not be moved are
 * remembered in Kept with the size and modification time read before the import, so later scans
 * skip them until either value changes. The Scanning flag keeps one scan from starting inside
 * another, and a running import defers the scan to a later tick.
 */
#include "core/SilentDownload.h"

#include "core/LogService.h"
#include "core/NzbImport.h"
#include "core/Settings.h"
#include "core/TextUtil.h"
#include "core/Tpf0FileIo.h"
#include "core/TransferListFileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

TSilentDownload::TSilentDownload(TNzbImport& import, TTransferListFileCommands& transferFiles)
    : Import(import), TransferFiles(transferFiles)
{
}

void TSilentDownload::ScanSilentDownloadFolder()
{
    const QString folder = Settings.Verzeichnis;
    if (folder.isEmpty() || Scanning || Import.IsImporting())
        return;
    Scanning = true;
    // The guard clears Scanning on every way out, an exception from an import included, so one
    // failing file cannot block all later scans.
    const auto done = qScopeGuard([this] { Scanning = false; });
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QHash<QString, TKeptFile> stillKept;
    for (const QFileInfo& info : files) {
        // A name without a dot is skipped. The suffix keeps its dot and starts at the last one, so
        // "a.b.nzb" gives ".NZB".
        const qsizetype dot = info.fileName().lastIndexOf(u'.');
        if (dot < 0)
            continue;
        const QString suffix = UpperAscii(info.fileName().mid(dot));
        if (suffix != u".NZB" && suffix != u".MRV")
            continue;
        const TKeptFile seen{info.size(), info.lastModified()};
        const auto kept = Kept.constFind(info.filePath());
        // A file is skipped only when its path, size and time all match. Kept entries not met in
        // this scan are dropped when Kept is replaced below.
        if (kept != Kept.constEnd() && kept->Size == seen.Size && kept->Modified == seen.Modified) {
            stillKept.insert(info.filePath(), seen);
            continue;
        }
        if (suffix == u".NZB")
            Import.ImportNZBFiles(info.filePath());
        else
            TransferFiles.OpenTransferListFile(info.filePath());
        // A failed move stores the values read before the import, so the file is not imported
        // again on the next tick unless it changes meanwhile.
        if (!MoveToDone(folder, info.filePath(), info.fileName()))
            stillKept.insert(info.filePath(), seen);
    }
    // A file that went is imported again when it comes back.
    Kept = std::move(stillKept);
}

// The copy replaces an older file of the same name only once it is complete; the file leaves
// the watch folder only after that.
bool TSilentDownload::MoveToDone(const QString& folder, const QString& path, const QString& name)
{
    const QString doneFolder = QDir(folder).filePath(SilentDownloadDoneFolder);
    const QString target = QDir(doneFolder).filePath(name);
    // The settings dialog makes the subfolder; one removed since is made again.
    if (!QFileInfo(doneFolder).isDir())
        QDir(folder).mkdir(SilentDownloadDoneFolder);
    QByteArray bytes;
    // The whole file is read before the target is written. A failed read or write leaves the
    // source in place and logs both paths.
    if (!ReadWholeFile(path, bytes) || !ReplaceFileContents(target, bytes)) {
        WriteErrorLog(tr("Die Datei %1 konnte nicht nach %2 kopiert werden und bleibt im "
                         "Überwachungsordner. Sie wird erst wieder importiert, wenn sie sich "
                         "ändert.")
                          .arg(path, target));
        return false;
    }
    // Removal is tried only after a complete copy. If it fails, the file exists in both folders
    // and the caller keeps it in Kept.
    if (!QFile::remove(path)) {
        WriteErrorLog(tr("Die Datei %1 wurde nach %2 kopiert, konnte aber nicht aus dem "
                         "Überwachungsordner gelöscht werden. Sie wird erst wieder importiert, "
                         "wenn sie sich ändert.")
                          .arg(path, target));
        return false;
    }
    return true;
}
