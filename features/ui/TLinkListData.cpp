// The link list's data: the favourites beside the program, the shared list on its FTP server,
// the side bars built from both, and the addition of a link.
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "features/LinkListRules.h"
#include "features/LinkListTransfer.h"
#include "features/ui/IWebTabHost.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TLinkSideBar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QScrollArea>
#include <QTemporaryFile>
#include <QToolButton>

#include <cstdio>

namespace {

// Status-line texts; the message boxes below pass the same wording through tr() on their own, so a
// change of wording belongs in both places.
const QString Connecting = QStringLiteral("Die Verbindung zur Link Liste wird aufgebaut...");
const QString ConnectFailed = QStringLiteral("Die Verbindung zur Link Liste fehlgeschlagen !");
const QString Downloading = QStringLiteral("Herunterladen der Link Liste...");
const QString DownloadFailed =
    QStringLiteral("Das Herunterladen der Link Liste ist fehlgeschlagen...");
const QString DownloadDone = QStringLiteral("Fertig mit Herunterladen der Link Liste...");
const QString UploadFailed = QStringLiteral("Das Hochladen der Link Liste ist fehlgeschlagen...");
const QString FavouritesFailed = QStringLiteral("Das Speichern der Favoriten ist fehlgeschlagen !");
const QString AddDone = QStringLiteral("Anlage des Links in der Link Liste war erfolgreich !");

// ProgramFolder() is joined here without a separator, so it has to end with one.
QString FavouritesFile()
{
    return ProgramFolder() + QStringLiteral("Daten/Favoriten.txt");
}

// The temporary copy of the list ("LNK…" in the user's temporary folder), removed with it.
std::unique_ptr<QTemporaryFile> ListFile()
{
    // The XXXXXX becomes unique characters, and open() creates the file so its name is fixed.
    // Closing it lets the connection write to the path. It returns nullptr on failure, which both
    // callers treat like a failed download.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/LNKXXXXXX"));
    if (!file->open())
        return nullptr;
    file->close();
    return file;
}

} // namespace

void TLinkListTab::AdoptProgramFolderFavourites()
{
    // An installer may leave a favourites file beside the program; it is moved in once. A
    // user's file that exists is replaced only by a real move: where the file beside the
    // program cannot be removed, a copy would come back over every favourite added since.
    const QString beside = ProgramFolder() + QStringLiteral("Favoriten.txt");
    if (!QFileInfo(beside).isFile())
        return;
    // QSaveFile cannot create the Daten folder itself, so the folder is made first.
    QDir().mkpath(ProgramFolder() + QStringLiteral("Daten"));
    const QString target = FavouritesFile();
    if (QFileInfo::exists(target)) {
        // rename() replaces the user's file in one step, and only when the beside one goes.
        (void)std::rename(QFile::encodeName(beside).constData(),
                          QFile::encodeName(target).constData());
        return;
    }
    QFile source(beside);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = source.readAll();
    // A failed read leaves both files as they are, so the adoption is tried again at the next
    // load.
    if (source.error() != QFileDevice::NoError)
        return;
    source.close();
    // QSaveFile writes to a temporary file and commit() puts it in place, so a failed write never
    // leaves half a favourites file. Each failure returns with the file beside the program kept
    // for the next try.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size() || !copy.commit())
        return;
    // Where this fails the user's file exists from now on, so the copy is never made again.
    QFile::remove(beside);
}

void TLinkListTab::FillFavouritesBar()
{
    if (!QFileInfo::exists(FavouritesFile()))
        return;
    // Only rows whose first column is FavoritesCategory reach JvXPBar5; other rows stay in the
    // table but are not shown.
    FavoritesTable.LoadFromFile(FavouritesFile());
    for (int row = 0; row < FavoritesTable.RowCount(); ++row) {
        if (FavoritesTable.GetCell(row, 0) != FavoritesCategory)
            continue;
        const TLinkItem item = LinkItemOfRow(FavoritesTable, row);
        JvXPBar5->AddItem(item.Caption, item.Hint, item.Image, item.Link);
    }
}

void TLinkListTab::FillSharedBars()
{
    TLinkSideBar* const bars[] = {JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4};
    // Painting is held off while the items go in, and each bar is sized to its items once at the
    // end.
    for (TLinkSideBar* bar : bars)
        bar->setUpdatesEnabled(false);
    for (int row = 0; row < LinkListTable.RowCount(); ++row) {
        // The result indexes bars; a negative value means the row's category has no shared bar,
        // and the row is skipped.
        const int bar = SharedBarOfCategory(LinkListTable.GetCell(row, 0));
        if (bar < 0)
            continue;
        const TLinkItem item = LinkItemOfRow(LinkListTable, row);
        bars[bar]->AddItem(item.Caption, item.Hint, item.Image, item.Link);
    }
    for (TLinkSideBar* bar : bars) {
        bar->FitToItems();
        bar->setUpdatesEnabled(true);
    }
}

// The status line reports success or failure either way; withBoxes adds the host's message box on
// failure. LoadLinkList passes false, AddSharedLink true.
bool TLinkListTab::FetchSharedList(TLinkListConnection& connection, const QString& localPath,
                                   bool withBoxes)
{
    ShowStatus(Downloading);
    if (!connection.Fetch(localPath)) {
        if (withBoxes && Host != nullptr)
            Host->ShowWebInformation(tr("Das Herunterladen der Link Liste ist fehlgeschlagen..."));
        ShowStatusAndClear(DownloadFailed);
        return false;
    }
    ShowStatusAndClear(DownloadDone);
    return true;
}

void TLinkListTab::LoadLinkList()
{
    // The busy flag keeps a load from starting while a load or an add runs; AddLinkToList clears
    // it before it calls this.
    if (LinkListBusy)
        return;
    if (dxWinXPHinzufuegen->isChecked()) {
        dxWinXPHinzufuegen->setChecked(false);
        JvXPContainer2->hide();
        FocusSideBars();
    }
    // All five bars are emptied first, so a reload does not show each item twice.
    for (TLinkSideBar* bar : {JvXPBar5, JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4})
        bar->Clear();
    ResetAddLinkInputs();
    SetLinkListBusy(true);
    // Favourites are read before the network is used, so they show even when the server cannot be
    // reached.
    AdoptProgramFolderFavourites();
    FillFavouritesBar();
    JvXPBar5->FitToItems();

    TLinkListConnection connection(LinkListLoadAccount(ProviderFamilyOf(Settings.HostName)));
    ShowStatus(Connecting);
    if (!connection.Connect()) {
        ShowStatus(ConnectFailed);
        SetLinkListBusy(false);
        return;
    }
    // The temporary file lives until this method returns, so it is read before it is removed.
    // Every exit path releases the busy state.
    const auto file = ListFile();
    if (file == nullptr || !FetchSharedList(connection, file->fileName(), false)) {
        SetLinkListBusy(false);
        return;
    }
    LinkListTable.LoadFromFile(file->fileName());
    FillSharedBars();
    SetLinkListBusy(false);
}

bool TLinkListTab::AddSharedLink(const QString& category, const QString& link,
                                 const QString& description, const QString& country)
{
    // Adding uses a different account from loading. A fresh copy of the list is fetched just
    // before the row is appended, so rows added since the last load survive the upload.
    TLinkListConnection connection(LinkListIndexAccount());
    ShowStatus(Connecting);
    const bool connected = connection.Connect();
    ShowStatus(QString());
    if (!connected) {
        if (Host != nullptr)
            Host->ShowWebInformation(tr("Die Verbindung zur Link Liste fehlgeschlagen !"));
        ShowStatusAndClear(ConnectFailed);
        return false;
    }
    const auto file = ListFile();
    // A failed fetch has already shown its box and status, because withBoxes is true here.
    if (file == nullptr || !FetchSharedList(connection, file->fileName(), true))
        return false;
    TStruckturdaten table;
    table.Separator = ';';
    bool stored = table.LoadFromFile(file->fileName());
    if (stored) {
        AppendLinkRow(table, category, link, description, country);
        // The upload runs only when the table was saved, and Replace sends that same temporary
        // file.
        stored = table.SaveToFile() && connection.Replace(file->fileName());
    }
    if (!stored) {
        if (Host != nullptr)
            Host->ShowWebInformation(tr("Das Hochladen der Link Liste ist fehlgeschlagen..."));
        ShowStatusAndClear(UploadFailed);
        return false;
    }
    return true;
}

bool TLinkListTab::AddFavourite(const QString& category, const QString& link,
                                const QString& description, const QString& country)
{
    QDir().mkpath(ProgramFolder() + QStringLiteral("Daten"));
    // A file that exists but cannot be read is never overwritten with the new row alone.
    if (FavoritesTable.LoadFromFile(FavouritesFile())) {
        AppendLinkRow(FavoritesTable, category, link, description, country);
        if (FavoritesTable.SaveToFile())
            return true;
    }
    if (Host != nullptr)
        Host->ShowWebInformation(tr("Das Speichern der Favoriten ist fehlgeschlagen !"));
    ShowStatusAndClear(FavouritesFailed);
    return false;
}

void TLinkListTab::AddLinkToList()
{
    if (LinkListBusy)
        return;
    // A combo with no selection (index -1, as ResetAddLinkInputs leaves it) gives an empty string
    // for CheckLinkInput to judge.
    const QString category =
        dxWinXPKategorie->currentIndex() < 0 ? QString() : dxWinXPKategorie->currentText();
    const QString country =
        dxWinXPLinkSprache->currentIndex() < 0 ? QString() : dxWinXPLinkSprache->currentText();
    const QString link = dxWinXPLink->text();
    const QString description = dxWinXPLinkBeschreibung->text();
    const QString refusal = CheckLinkInput(category, link, description, country);
    if (!refusal.isEmpty()) {
        if (Host != nullptr)
            Host->ShowWebInformation(refusal);
        return;
    }
    SetLinkListBusy(true);
    // FavoritesCategory is stored in the local file; every other category is uploaded to the
    // shared list.
    const bool added = category == FavoritesCategory
                           ? AddFavourite(category, link, description, country)
                           : AddSharedLink(category, link, description, country);
    // Busy is released before LoadLinkList, which would otherwise return at once. The reload shows
    // the new link, closes the panel and clears its inputs.
    SetLinkListBusy(false);
    if (!added)
        return;
    sbxWinXPBar->setEnabled(true);
    LoadLinkList();
    if (Host != nullptr)
        Host->ShowWebInformation(tr("Anlage des Links in der Link Liste war erfolgreich !"));
    ShowStatusAndClear(AddDone);
}
