/*
 * Saves and loads the index search's result rows as Tpf0 files and runs the open and save dialogs
 * for them. A file holds a signature, the ident, then one list with ten strings per dated row. The
 * save and load field lists must stay in the same order. Loading first empties the rows and the
 * view, and a scope guard keeps the view's row count equal to the rows even when reading throws.
 * Both dialog commands disable the index-search controls and show the busy cursor while they work.
 */
#include "core/SearchResultFile.h"

#include "core/ControlSetHost.h"
#include "core/FileDialogHost.h"
#include "core/Helpers.h"
#include "core/SearchResultViewHost.h"
#include "core/Settings.h"
#include "core/Tpf0FileIo.h"
#include "core/Tpf0Reader.h"
#include "core/Tpf0Writer.h"
#include "core/TransferWindowHost.h"

#include <QScopeGuard>

#include <exception>
#include <stdexcept>

namespace {

// Column whose caption shows how many rows were loaded.
constexpr int TitleColumn = 6;

TFileDialogRequest SearchResultDialog(const QString& title)
{
    TFileDialogRequest request;
    request.Title = title;
    request.Filters = {TSearchResultFile::tr("Suchaufträge (*.mrk)"),
                       TSearchResultFile::tr("Alle Dateien (*)")};
    // Both commands store the chosen file's folder in MRVPfad, so the next dialog opens where the
    // last one left off.
    request.InitialFolder = Settings.MRVPfad;
    return request;
}

} // namespace

TSearchResultFile::TSearchResultFile(TMyArrayOne& searchResults, ISearchResultViewHost& view,
                                     IFileDialogHost& dialogs, IControlSetHost& controls,
                                     ITransferWindowHost& window)
    : SearchResults(searchResults), View(view), Dialogs(dialogs), Controls(controls), Window(window)
{
}

QByteArray TSearchResultFile::SerializeSearchResults() const
{
    TTpf0Writer w;
    w.WriteSignature();
    w.WriteIdent(SearchResultIdent);
    w.WriteListBegin();
    for (const TSuchenZeile& row : SearchResults) {
        // Rows without a date are not written, so a saved file can hold fewer rows than the view
        // shows.
        if (row.Date.isEmpty())
            continue;
        for (const QString* field :
             {&row.Date, &row.Age, &row.Groups, &row.Parts, &row.Size, &row.FileGroups,
              &row.Subject, &row.GroupId, &row.Cid, &row.Poster})
            w.WriteString(*field);
    }
    w.WriteListEnd();
    return w.Data();
}

void TSearchResultFile::SaveSearchResults(const QString& path)
{
    if (!ReplaceFileContents(path, SerializeSearchResults()))
        throw std::runtime_error("Suchaufträge können nicht gespeichert werden: " +
                                 path.toStdString());
}

void TSearchResultFile::LoadSearchResults(const QString& path)
{
    QByteArray data;
    // An unreadable file leaves the same empty rows, empty view and plain caption as a fresh load,
    // and then the error is thrown.
    if (!ReadWholeFile(path, data)) {
        View.ClearSearchResultView();
        View.SetSearchResultColumnCaption(TitleColumn, tr("Titel"));
        SearchResults.clear();
        View.SetSearchResultRowCount(0);
        throw std::runtime_error("Suchaufträge können nicht geladen werden: " + path.toStdString());
    }
    LoadSearchResultsData(path, data);
}

void TSearchResultFile::LoadSearchResultsData(const QString& path, const QByteArray& data)
{
    View.ClearSearchResultView();
    View.SetSearchResultColumnCaption(TitleColumn, tr("Titel"));
    SearchResults.clear();
    // The view's count always equals the rows, also when the file turns out to be damaged.
    bool loaded = false;
    // Runs on the early return and also when the reader throws. The count caption appears only
    // once the ident matched, so 3 rows read give "3 Titel".
    const auto show = qScopeGuard([this, &loaded] {
        View.SetSearchResultRowCount(int(SearchResults.size()));
        if (loaded)
            View.SetSearchResultColumnCaption(TitleColumn,
                                              tr("%1 Titel").arg(SearchResults.size()));
    });
    TTpf0Reader reader(data);
    reader.ReadSignature();
    // A file with another ident keeps the emptied rows and the plain caption after the message.
    if (reader.ReadIdent() != SearchResultIdent) {
        Window.ShowInformation(tr("%1 ist ein veraltetes Format der Morvantigrades Suche Datei "
                                  "und kann deshalb nicht mehr geladen werden.")
                                   .arg(path));
        return;
    }
    loaded = true;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        TSuchenZeile row;
        for (QString* field : {&row.Date, &row.Age, &row.Groups, &row.Parts, &row.Size,
                               &row.FileGroups, &row.Subject, &row.GroupId, &row.Cid, &row.Poster})
            *field = reader.ReadString();
        // A row is added only after all ten strings were read, so damage inside a row drops that
        // row and keeps the earlier ones.
        SearchResults.push_back(std::move(row));
    }
    reader.ReadListEnd();
}

void TSearchResultFile::OpenSearchResultsFile()
{
    TFileDialogRequest request = SearchResultDialog(tr("Suchaufträge laden"));
    request.FileName = QStringLiteral("*.mrk");
    const QStringList chosen = Dialogs.ExecuteOpenDialog(request);
    if (chosen.isEmpty())
        return;
    Window.SetBusyCursor(true);
    Controls.DisableIndexSearchControls();
    // The folder is remembered and saved before loading, so it is kept even when the load fails.
    Settings.MRVPfad = ExtractFolderPart(chosen.first());
    Window.SaveSettings();
    try {
        LoadSearchResults(chosen.first());
    } catch (const std::exception&) {
        // A damaged file keeps the rows read before the damage.
    }
    Controls.EnableIndexSearchControls();
    Window.SetBusyCursor(false);
    View.ShowSearchResultPanel();
}

void TSearchResultFile::SaveSearchResultsAs()
{
    TFileDialogRequest request = SearchResultDialog(tr("Suchaufträge speichern"));
    request.DefaultSuffix = QStringLiteral("mrk");
    request.ConfirmOverwrite = true;
    const QString chosen = Dialogs.ExecuteSaveDialog(request);
    if (chosen.isEmpty())
        return;
    Window.SetBusyCursor(true);
    Controls.DisableIndexSearchControls();
    Settings.MRVPfad = ExtractFolderPart(chosen);
    Window.SaveSettings();
    // A guard is used instead of a plain call after the save, because the save can throw.
    const auto restore = qScopeGuard([this] {
        Controls.EnableIndexSearchControls();
        Window.SetBusyCursor(false);
    });
    SaveSearchResults(chosen);
}
