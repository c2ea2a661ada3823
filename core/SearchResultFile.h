#pragma once
// Search-result files (".mrk"): the index search's result rows saved and loaded, and the two
// dialog commands of the search menu.
#include "core/TSuchenZeile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class ISearchResultViewHost;
class IFileDialogHost;
class IControlSetHost;
class ITransferWindowHost;

inline const QString SearchResultIdent = QStringLiteral("Morvantigrade950");

class TSearchResultFile
{
    Q_DECLARE_TR_FUNCTIONS(TSearchResultFile)

public:
    TSearchResultFile(TMyArrayOne& searchResults, ISearchResultViewHost& view,
                      IFileDialogHost& dialogs, IControlSetHost& controls,
                      ITransferWindowHost& window);

    // Writes every row with a date; throws std::runtime_error when the file cannot be written.
    void SaveSearchResults(const QString& path);
    // Replaces the rows and the view by the file's rows. A damaged file throws TTpf0Error after
    // the rows read before the damage are in place and shown; an unreadable file throws too.
    void LoadSearchResults(const QString& path);
    void LoadSearchResultsData(const QString& path, const QByteArray& data);

    // Open dialog, then LoadSearchResults (errors swallowed), then the result panel.
    void OpenSearchResultsFile();
    // Save dialog, then SaveSearchResults; a failed save is passed on to the caller once the
    // cursor and the controls are back.
    void SaveSearchResultsAs();

    QByteArray SerializeSearchResults() const;

private:
    void ReadRows(const QString& path, const QByteArray& data);

    TMyArrayOne& SearchResults;
    ISearchResultViewHost& View;
    IFileDialogHost& Dialogs;
    IControlSetHost& Controls;
    ITransferWindowHost& Window;
};
