/*
 * Turns NZB documents into transfer items. A named file, or the files picked in the open dialog,
 * is read whole, decoded and handed to the XML scanner; its start, content and end events fill the
 * import state, and each closed file element with an unlisted subject adds one item. Only one
 * import runs at a time: a request that arrives meanwhile, for instance through the event loop
 * turned by PumpEvents, is queued in Held and run afterwards. TImportFrame pauses the disk-space
 * timer for each run and restores it on any exit.
 */
#include "core/NzbImport.h"

#include "core/ControlSetHost.h"
#include "core/DateTimeFormat.h"
#include "core/FileDialogHost.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/NzbParRule.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/Tpf0FileIo.h"
#include "core/TransferStatus.h"
#include "core/TransferWindowHost.h"
#include "core/XmlScanner.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

namespace {

// Unix seconds to a date by whole days, no time zone; today when the text is not a number.
QString DateTextFor(const QString& value)
{
    bool ok = false;
    const qint64 seconds = value.toInt(&ok, 10);
    if (!ok)
        return FormatShortDate(QDate::currentDate());
    // Rounds to whole days downward, also before the epoch: 90000 seconds gives day 1, and -1
    // gives day -1 rather than 0.
    const qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return FormatShortDate(QDate(1970, 1, 1).addDays(days));
}

// Restores the disk-space timer, the status panel and the disk check however an import ends.
class TImportFrame
{
public:
    // The timer stays off from construction to destruction, and the destructor restores it on
    // every way out of Run, exceptions included.
    explicit TImportFrame(ITransferWindowHost& window) : Window(window)
    {
        Window.SetDiskSpaceTimerActive(false);
    }
    ~TImportFrame()
    {
        Window.UpdateDownloadStatusText();
        Window.SetDiskSpaceTimerActive(true);
        Window.CheckDiskSpace();
    }
    TImportFrame(const TImportFrame&) = delete;
    TImportFrame& operator=(const TImportFrame&) = delete;

private:
    ITransferWindowHost& Window;
};

} // namespace

TNzbImport::TNzbImport(TTransferListe& list, IFileDialogHost& dialogs, IControlSetHost& controls,
                       ITransferWindowHost& window)
    : List(list), Dialogs(dialogs), Controls(controls), Window(window)
{
    SinceLastPump.start();
}

TNzbImport::~TNzbImport() = default;

QString TNzbImport::DirectoryNameFor(const QString& fileName)
{
    // "a.nzb" gives "a"; "file.tar.gz" stays whole because its fourth character from the end is
    // "r"; names shorter than four characters stay whole.
    if (fileName.size() >= 4 && fileName[fileName.size() - 4] == u'.')
        return fileName.left(fileName.size() - 4);
    return fileName;
}

void TNzbImport::ImportNZBFiles(const QString& path)
{
    TRequest request;
    request.Path = path;
    if (Importing) {
        if (!path.isEmpty())
            request.ReadOk = ReadWholeFile(path, request.Data);
        Held.push_back(std::move(request));
        return;
    }
    Importing = true;
    // Clears Importing on every exit, including an exception thrown out of Run.
    const auto done = qScopeGuard([this] { Importing = false; });
    request.ReadOk = !path.isEmpty() && ReadWholeFile(path, request.Data);
    Run(request);
    // Runs held requests first in, first out, including any queued while a held one runs, until
    // none is left.
    while (!Held.empty()) {
        const TRequest next = std::move(Held.front());
        Held.pop_front();
        Run(next);
    }
}

void TNzbImport::Run(const TRequest& request)
{
    TImportFrame frame(Window);
    if (request.Path.isEmpty()) {
        RunDialogImport();
        return;
    }
    Window.SetBusyCursor(true);
    // A failed read passes no data, which ImportFile reports under the full path.
    ImportFile(request.Path, request.Path, request.ReadOk ? &request.Data : nullptr);
    ShowNewItems();
    Window.SetBusyCursor(false);
}

void TNzbImport::RunDialogImport()
{
    TFileDialogRequest dialog;
    dialog.Title = tr("NZB Files laden");
    dialog.Filters = {tr("NZB Files (*.NZB)"), tr("XML Files (*.XML)"), tr("Alle Dateien (*)")};
    dialog.FileName = QStringLiteral("*.NZB");
    dialog.InitialFolder = Settings.NZBPfad;
    dialog.MultiSelect = true;
    // Read before the dialog opens, so the controls are disabled and re-enabled only when start
    // was enabled; cancelling returns before any of this.
    const bool startEnabled = Controls.IsDownloadStartEnabled();
    const QStringList chosen = Dialogs.ExecuteOpenDialog(dialog);
    if (chosen.isEmpty())
        return;
    Window.SetBusyCursor(true);
    if (startEnabled)
        Controls.DisableTransferControls();
    Settings.NZBPfad = ExtractFolderPart(chosen.first());
    Window.SaveSettings();
    for (const QString& file : chosen) {
        QByteArray data;
        const bool ok = ReadWholeFile(file, data);
        // Each file is imported on its own: one that fails to read or scan is reported, and the
        // remaining files still go on.
        ImportFile(file, QFileInfo(file).fileName(), ok ? &data : nullptr);
    }
    ShowNewItems();
    if (startEnabled)
        Controls.EnableTransferControls();
    Window.SetBusyCursor(false);
}

void TNzbImport::ImportFile(const QString& path, const QString& shownName, const QByteArray* data)
{
    // Set before scanning, because FinishItem copies it into every item of this file.
    ImportDirectoryName = DirectoryNameFor(QFileInfo(path).fileName());
    if (data == nullptr) {
        ShowLoadFailure(shownName);
        return;
    }
    try {
        // Only TNzbImportError is caught here; any other exception leaves through Run, with
        // TImportFrame still restoring the window.
        ScanNzbDocument(*data);
    } catch (const TNzbImportError&) {
        ShowLoadFailure(shownName);
    }
}

void TNzbImport::ShowLoadFailure(const QString& shownName)
{
    ShowStatus(tr("Beim Laden der Datei %1 ist ein Fehler aufgetreten !").arg(shownName));
    ShowStatusAndClear(tr("Transferliste kann nicht gefüllt werden !"));
}

void TNzbImport::ShowNewItems()
{
    Window.BeginTransferViewUpdate();
    Window.SetTransferViewRowCount(List.Count());
    Window.EndTransferViewUpdate();
}

void TNzbImport::ScanNzbDocument(const QByteArray& data)
{
    const QString document = TXmlScanner::DecodeDocument(data);
    // A file element that the document never closed, or whose scan broke off, is not added.
    try {
        TXmlScanner::Scan(document, *this);
    } catch (...) {
        // The half-built item and the counters are discarded before the error goes on to
        // ImportFile; items already added stay in the list.
        ImportTransferItem.reset();
        ImportSegmentCount = 0;
        ImportByteTotal = 0;
        throw;
    }
    // An item still open at this point belongs to a file element that was never closed, so it is
    // dropped.
    ImportTransferItem.reset();
}

void TNzbImport::PumpEvents()
{
    if (SinceLastPump.elapsed() < PumpIntervalMs)
        return;
    // Modal wait (busy cursor): every caller goes on with the list filled and the import's texts
    // written, so a long document keeps the window painting and answering from here.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
    // Restarted after the loop has run, so time spent handling events does not count toward the
    // next interval.
    SinceLastPump.restart();
}

void TNzbImport::XMLParserStartTag(const QString& tag, const TXmlAttributeList& attributes)
{
    // XMLParserContent routes text by the last start tag, so this value stays set after the
    // matching end tag.
    ImportCurrentTag = tag;
    if (tag == u"file")
        FileStartTag(attributes);
    else if (tag == u"segment")
        SegmentStartTag(attributes);
    PumpEvents();
}

void TNzbImport::FileStartTag(const TXmlAttributeList& attributes)
{
    for (const TXmlAttribute& a : attributes) {
        if (a.Name == u"date") {
            ImportDateText = DateTextFor(a.Value);
        } else if (a.Name == u"subject") {
            // A subject starts a new item state. A subject already in the list gets no item, so
            // its segments and end tag add nothing, though its groups are still collected.
            ImportSegmentCount = 0;
            ImportByteTotal = 0;
            ImportGroup1.clear();
            ImportGroup2.clear();
            ImportGroup3.clear();
            ImportSubject = a.Value;
            if (List.ContainsName(a.Value))
                ImportTransferItem.reset();
            else
                ImportTransferItem = std::make_unique<TTransferListeItem>();
        }
    }
}

void TNzbImport::SegmentStartTag(const TXmlAttributeList& attributes)
{
    for (const TXmlAttribute& a : attributes) {
        if (a.Name == u"number") {
            // Only the attribute's presence counts; its value is never read.
            ++ImportSegmentCount;
        } else if (a.Name == u"bytes") {
            bool ok = false;
            const qint64 bytes = a.Value.toLongLong(&ok, 10);
            if (!ok)
                throw TNzbImportError("bytes ist keine Zahl: " + a.Value.toStdString());
            ImportByteTotal += bytes;
        }
    }
}

void TNzbImport::XMLParserContent(const QString& text)
{
    // The first three groups are kept; any further group elements are ignored.
    if (ImportCurrentTag == u"group") {
        if (ImportGroup1.isEmpty())
            ImportGroup1 = text;
        else if (ImportGroup2.isEmpty())
            ImportGroup2 = text;
        else if (ImportGroup3.isEmpty())
            ImportGroup3 = text;
    } else if (ImportCurrentTag == u"segment" && ImportTransferItem) {
        ImportTransferItem->AddSegment(text);
    }
    PumpEvents();
}

void TNzbImport::XMLParserEndTag(const QString& tag)
{
    if (tag == u"file") {
        // A file element without a message-id has nothing to download; listed, it would hide
        // a later file element of the same subject as a duplicate.
        if (ImportTransferItem && ImportTransferItem->Segments.isEmpty())
            ImportTransferItem.reset();
        if (ImportTransferItem)
            FinishItem();
        ImportSegmentCount = 0;
        ImportByteTotal = 0;
    }
    PumpEvents();
}

void TNzbImport::FinishItem()
{
    TTransferListeItem& item = *ImportTransferItem;
    // With the par pause on, "x.vol01.par2" with 5 parts is imported disabled, while a one-part
    // "x.par2" stays waiting.
    item.Status =
        IsPausedParVolume(ImportSubject, ImportSegmentCount) ? StatusDisabled : StatusWaiting;
    item.Name = ImportSubject;
    item.Group1 = ImportGroup1;
    item.Group2 = ImportGroup2;
    item.Group3 = ImportGroup3;
    item.Directory = ImportDirectoryName;
    item.Parts = QString::number(ImportSegmentCount);
    item.Size = QLocale().toString(ImportByteTotal);
    item.NZBDate = ImportDateText;
    // The list takes ownership of the item, which leaves ImportTransferItem empty for the next
    // file element.
    List.Add(std::move(ImportTransferItem));
}
