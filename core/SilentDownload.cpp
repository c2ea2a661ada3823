#include "core/SilentDownload.h"

#include "core/LogService.h"
#include "core/NzbImport.h"
#include "core/Settings.h"
#include "core/TextUtil.h"
#include "core/TransferListFileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{Scanning};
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
        if (MoveToDone(folder, info.filePath(), info.fileName()))
            QFile::remove(info.filePath());
    }
}

// The copy replaces an older file of the same name only once it is complete.
bool TSilentDownload::MoveToDone(const QString& folder, const QString& path, const QString& name)
{
    const QString target = QDir(QDir(folder).filePath(SilentDownloadDoneFolder)).filePath(name);
    QFile source(path);
    bool ok = source.open(QIODevice::ReadOnly);
    if (ok) {
        QSaveFile copy(target);
        ok = copy.open(QIODevice::WriteOnly);
        while (ok && !source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            ok = source.error() == QFileDevice::NoError && copy.write(chunk) == chunk.size();
        }
        ok = ok && copy.commit();
    }
    if (!ok) {
        WriteErrorLog(tr("Die Datei %1 konnte nicht nach %2 kopiert werden und bleibt im "
                         "Überwachungsordner.")
                          .arg(path, target));
    }
    return ok;
}
