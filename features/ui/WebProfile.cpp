/*
 * Creates the one shared browser profile on first use and routes its downloads: NZB files go to a
 * private temporary folder, then to the installed import callback, and are deleted; other files go
 * where the save callback or the default save dialog says. The handlers live in a function-local
 * static that SetWebDownloadHandlers replaces whole, so each download uses whatever set is
 * installed when its event fires.
 */
#include "features/ui/WebProfile.h"

#include "codecs/LocalFileName.h"
#include "core/ProgramPaths.h"
#include "core/TextUtil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include <memory>

namespace {

TWebDownloadHandlers& Handlers()
{
    // Exists before the first SetWebDownloadHandlers call, with both callbacks empty.
    static TWebDownloadHandlers handlers;
    return handlers;
}

QString DefaultSavePath(const QString& suggestedName)
{
    // The dialog opens in the user's download folder with the suggested name filled in; cancelling
    // returns an empty string, which cancels the download.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                        QDir(folder).filePath(suggestedName));
}

// An NZB file goes through a folder only this user can read; the folder and the file are gone
// once the import has read it, whatever happened to the download.
void ReceiveNzb(QWebEngineDownloadRequest* download, const QString& name)
{
    // Shared with the finish handler's copy, so the folder outlives this function until the
    // handler has run.
    auto folder =
        std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/mv-nzb-XXXXXX"));
    // If the folder cannot be made, the download is cancelled rather than saved anywhere else.
    if (!folder->isValid()) {
        download->cancel();
        return;
    }
    // Owner-only rights are set before anything is written into the folder.
    QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    download->setDownloadDirectory(folder->path());
    download->setDownloadFileName(name);
    const QString path = QDir(folder->path()).filePath(name);
    QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, download,
                     [download, folder, path] {
                         // The signal reports any change of the finished state; only the change to
                         // finished does the work.
                         if (!download->isFinished())
                             return;
                         // Only a completed download with a handler set is imported; cancelled or
                         // interrupted downloads are still deleted below.
                         if (download->state() == QWebEngineDownloadRequest::DownloadCompleted &&
                             Handlers().ImportNZBFile)
                             Handlers().ImportNZBFile(path);
                         // The file is removed right after the import returns, so the import must
                         // read or copy it within the call.
                         QFile::remove(path);
                         folder->remove();
                     });
    // Accepted last, after the folder and name are set.
    download->accept();
}

void OnDownloadRequested(QWebEngineDownloadRequest* download)
{
    const QString suggested = download->suggestedFileName();
    if (IsNzbDownload(suggested, download->mimeType())) {
        // A name that cleans to empty, such as "/" or "..", falls back to download.nzb.
        QString name = DownloadFileName(suggested);
        if (name.isEmpty())
            name = QStringLiteral("download.nzb");
        ReceiveNzb(download, name);
        return;
    }
    const auto ask = Handlers().AskSavePath ? Handlers().AskSavePath : DefaultSavePath;
    // The ask call may run a modal dialog with its own event loop, during which the engine can
    // delete the request; the guard detects that and the answer is dropped.
    QPointer<QWebEngineDownloadRequest> guard(download);
    const QString target = ask(DownloadFileName(suggested));
    if (!guard)
        return;
    if (target.isEmpty()) {
        download->cancel();
        return;
    }
    // The chosen path is split into folder and file name, the two parts the engine takes.
    const QFileInfo info(target);
    download->setDownloadDirectory(info.absolutePath());
    download->setDownloadFileName(info.fileName());
    download->accept();
}

} // namespace

QWebEngineProfile* WebProfile()
{
    // With a QPointer, a destroyed profile makes the next call build a new one instead of
    // returning a dangling pointer.
    static QPointer<QWebEngineProfile> profile;
    if (profile)
        return profile;
    profile = new QWebEngineProfile(QStringLiteral("Morvantigrade"), QCoreApplication::instance());
    const QString storage = AppDataFolder() + QStringLiteral("/Morvantigrade/WebEngine");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/Morvantigrade/WebEngine");
    // mkpath also makes missing parents and succeeds when the folder already exists.
    QDir().mkpath(storage);
    QDir().mkpath(cache);
    profile->setPersistentStoragePath(storage);
    profile->setCachePath(cache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    // With the profile as context, the connection ends when the profile is destroyed.
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, &OnDownloadRequested);
    return profile;
}

void SetWebDownloadHandlers(TWebDownloadHandlers handlers)
{
    Handlers() = std::move(handlers);
}

bool IsNzbDownload(const QString& suggestedName, const QString& mimeType)
{
    // Either test suffices: a name ending in ".nzb", ".Nzb" or ".NZB" with any type, or any name
    // with the type application/x-nzb in any case.
    return UpperAscii(suggestedName).endsWith(QLatin1String(".NZB")) ||
           mimeType.compare(QLatin1String("application/x-nzb"), Qt::CaseInsensitive) == 0;
}

QString DownloadFileName(const QString& suggestedName)
{
    QString name = suggestedName;
    // The later of the last slash and last backslash wins, so "a/b\c.nzb" gives "c.nzb"; with
    // neither, cut is -1 and the name stays whole.
    const qsizetype cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf('\\'));
    if (cut >= 0)
        name = name.mid(cut + 1);
    QString clean;
    for (QChar c : name) {
        // Characters below 0x20 and DEL are dropped, so no control character reaches the file
        // name.
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            clean += c;
    }
    clean = clean.trimmed();
    // Names reduced to nothing, "." or ".." would point at the folder itself or its parent, so
    // they return empty.
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return {};
    // A name the folder takes, with its extension, neither hidden nor shown reordered.
    return QString::fromStdString(FittingName(clean.toStdString(), TNameCut::Middle));
}
