#pragma once
// The one browser profile of all web tabs: cookies and site data kept in the application-data
// folder ("Morvantigrade/WebEngine"), the cache below the user's cache folder. It is a child of
// the application object, so it outlives every page that uses it.
#include <QString>

#include <functional>

class QWebEngineDownloadRequest;
class QWebEngineProfile;

QWebEngineProfile* WebProfile();

// Downloads of the browsers. An NZB file (a name ending ".nzb" in any case, or the type
// application/x-nzb) is saved in a private folder under its suggested name reduced to one path
// component, handed to the import and deleted; every other download asks for a place with the
// save dialog.
struct TWebDownloadHandlers {
    std::function<void(const QString& path)> ImportNZBFile;
    // Returns the chosen path, or empty to cancel. Default: the save dialog.
    std::function<QString(const QString& suggestedName)> AskSavePath;
};
void SetWebDownloadHandlers(TWebDownloadHandlers handlers);

// True when a download of that suggested name and type is an NZB file.
bool IsNzbDownload(const QString& suggestedName, const QString& mimeType);
// The suggested name reduced to one path component (no separators, no control characters, not
// "", "." or ".."); empty when nothing usable is left.
QString DownloadFileName(const QString& suggestedName);
