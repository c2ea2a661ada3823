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
    const auto done = qScopeGuard([this] { Scanning = false; });
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : files) {
        const qsizetype dot = info.fileName().lastIndexOf(u'.');
        if (dot < 0)
            continue;
        const QString suffix = UpperAscii(info.fileName().mid(dot));
        if (suffix == u".NZB")
            Import.ImportNZBFiles(info.filePath());
        else if (suffix == u".MRV")
            TransferFiles.OpenTransferListFile(info.filePath());
        else
            continue;
        if (CopyToDone(folder, info.filePath(), info.fileName()))
            QFile::remove(info.filePath());
    }
}

// The copy replaces an older file of the same name only once it is complete.
bool TSilentDownload::CopyToDone(const QString& folder, const QString& path, const QString& name)
{
    const QString target = QDir(QDir(folder).filePath(SilentDownloadDoneFolder)).filePath(name);
    QByteArray bytes;
    const bool ok = ReadWholeFile(path, bytes) && ReplaceFileContents(target, bytes);
    if (!ok) {
        WriteErrorLog(tr("Die Datei %1 konnte nicht nach %2 kopiert werden und bleibt im "
                         "Überwachungsordner.")
                          .arg(path, target));
    }
    return ok;
}
