/*
 * Saving walks the list and writes, per item, every text of the stored-text table and then its
 * message-ids, the first prefixed by a five-digit count; loading reverses this, the file's ident
 * choosing how many texts an item has. Loading runs inside a view-update guard, and a read item is
 * added only when no listed item has its name, so a file loaded twice adds nothing the second
 * time. The 822 version reads the item texts first and then the companion, matching ids to items
 * by name.
 */
#include "core/TransferListFile.h"

#include "core/LogService.h"
#include "core/NzbParRule.h"
#include "core/TTransferColumns.h"
#include "core/TTransferListe.h"
#include "core/TextUtil.h"
#include "core/Tpf0FileIo.h"
#include "core/Tpf0Reader.h"
#include "core/Tpf0Writer.h"
#include "core/TransferStatus.h"
#include "core/TransferWindowHost.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The view shows the list's new length and resumes drawing however reading ends.
class TViewUpdateGuard
{
public:
    TViewUpdateGuard(ITransferWindowHost& window, const TTransferListe& list)
        : Window(window), List(list)
    {
        Window.BeginTransferViewUpdate();
    }
    // Runs also when a TTpf0Error leaves ReadData, so the rows already added are shown.
    ~TViewUpdateGuard()
    {
        Window.SetTransferViewRowCount(List.Count());
        Window.EndTransferViewUpdate();
    }
    TViewUpdateGuard(const TViewUpdateGuard&) = delete;
    TViewUpdateGuard& operator=(const TViewUpdateGuard&) = delete;

private:
    ITransferWindowHost& Window;
    const TTransferListe& List;
};

// The five decimal digits that begin a count value; anything else is damage.
int ReadFiveDigitCount(const QString& value)
{
    if (value.size() < 5)
        throw TTpf0Error("Anzahl fehlt");
    int count = 0;
    // Example: "00003<abc@x>" gives 3, and the first message-id starts at character five.
    for (int i = 0; i < 5; ++i) {
        const char16_t c = value[i].unicode();
        if (c < u'0' || c > u'9')
            throw TTpf0Error("Anzahl ist keine Zahl");
        count = count * 10 + (c - u'0');
    }
    return count;
}

QString FiveDigits(int count)
{
    // Zero-padded to width five: 42 becomes "00042".
    return QStringLiteral("%1").arg(count, 5, 10, QLatin1Char('0'));
}

// An entry of the 822 companion file: an item's name and its message-ids.
struct TCompanionEntry {
    QString Name;
    QStringList MessageIds;
};

QString CompanionPath(const QString& path)
{
    // The last three characters give way to "mrx": "list.mrv" becomes "list.mrx".
    return path.left(path.size() - 3) + QStringLiteral("mrx");
}

// The texts of one stored item, in the file's order; the groups 2 and 3 only where the version
// has them.
void ReadStoredTexts(TTpf0Reader& reader, TTransferListeItem& item, bool withGroups23)
{
    for (const TTransferStoredText& text : TransferStoredTexts) {
        // Texts marked From950 exist only in the 950 version; in older files they stay empty and
        // the next string belongs to the following field.
        if (!text.From950 || withGroups23)
            item.*text.Field = reader.ReadString();
    }
}

void ApplyParRuleOnLoad(TTransferListeItem& item, int partCount)
{
    // Only a waiting item is switched off; the caller passes -1 when Parts is not a number.
    if (item.Status == StatusWaiting && IsPausedParVolume(item.Name, partCount))
        item.Status = StatusDisabled;
}

} // namespace

TTransferListFile::TTransferListFile(TTransferListe& list, ITransferWindowHost& window)
    : List(list), Window(window)
{
}

QByteArray TTransferListFile::SerializeTransferList() const
{
    TTpf0Writer w;
    w.WriteSignature();
    w.WriteIdent(TransferListIdent950);
    w.WriteListBegin();
    for (int i = 0; i < List.Count(); ++i) {
        const TTransferListeItem& item = *List[i];
        for (const TTransferStoredText& text : TransferStoredTexts) {
            const QString& value = item.*text.Field;
            // An item that was being downloaded or decoded starts again from waiting when the
            // file is read back.
            const bool inRun = text.Field == &TTransferListeItem::Status && IsInRunStatus(value);
            w.WriteString(inRun ? StatusWaiting : value);
        }
        // The count field has five digits: an item without segments is written as "00000"
        // alone, one with more keeps its first 99999.
        const int count = item.SegmentCount();
        const int stored = qMin(count, MaxStoredSegments);
        if (count > MaxStoredSegments) {
            WriteErrorLog(tr("%1 hat %2 Teile; in der Transferliste werden nur die ersten %3 "
                             "gespeichert.")
                              .arg(item.Name)
                              .arg(count)
                              .arg(MaxStoredSegments));
        }
        // Two segments "a" and "b" are written as "00002a" then "b"; the reader splits the first
        // string the same way.
        w.WriteString(FiveDigits(stored) + (stored > 0 ? item.GetSegment(0) : QString()));
        for (int s = 1; s < stored; ++s)
            w.WriteString(item.GetSegment(s));
    }
    w.WriteListEnd();
    return w.Data();
}

void TTransferListFile::SaveTransferList(const QString& path)
{
    if (!ReplaceFileContents(path, SerializeTransferList()))
        throw std::runtime_error("Transferliste kann nicht gespeichert werden: " +
                                 path.toStdString());
}

void TTransferListFile::LoadTransferList(const QString& path)
{
    // Made before the read so drawing resumes on the early return too.
    TViewUpdateGuard guard(Window, List);
    QByteArray data;
    if (!ReadWholeFile(path, data)) {
        ShowStatus(tr("Beim Laden der Datei %1 ist ein Fehler aufgetreten.").arg(path));
        ShowStatusAndClear(tr("Transferliste kann nicht gefüllt werden !"));
        return;
    }
    ReadData(path, data);
}

void TTransferListFile::LoadTransferListData(const QString& path, const QByteArray& data)
{
    TViewUpdateGuard guard(Window, List);
    ReadData(path, data);
}

void TTransferListFile::ReadData(const QString& path, const QByteArray& data)
{
    TTpf0Reader reader(data);
    reader.ReadSignature();
    const QString ident = reader.ReadIdent();
    // 950 and 932 differ only in the group texts; any other ident adds nothing and only informs.
    if (ident == TransferListIdent950)
        ReadCurrentVersion(reader, true);
    else if (ident == TransferListIdent932)
        ReadCurrentVersion(reader, false);
    else if (ident == TransferListIdent822)
        Read822(path, reader);
    else
        ShowOutdatedFormat(path);
}

void TTransferListFile::ShowOutdatedFormat(const QString& path)
{
    Window.ShowInformation(tr("%1 ist ein veraltetes Format der Morvantigrades MrV Datei und kann "
                              "deshalb nicht mehr geladen werden.")
                               .arg(path));
}

void TTransferListFile::ReadSegments(TTpf0Reader& reader, TTransferListeItem& item)
{
    const QString first = reader.ReadString();
    const int count = ReadFiveDigitCount(first);
    if (count == 0)
        return;
    // Every further message-id takes at least two bytes of the file.
    item.Segments.reserve(qMin<qsizetype>(count, 1 + reader.Remaining() / 2));
    item.AddSegment(first.mid(5));
    for (int s = 1; s < count; ++s)
        item.AddSegment(reader.ReadString());
}

void TTransferListFile::ReadCurrentVersion(TTpf0Reader& reader, bool withGroups23)
{
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        // Each item is owned here until List.Add takes it; a dropped item is freed at the end of
        // the pass.
        auto item = std::make_unique<TTransferListeItem>();
        ReadStoredTexts(reader, *item, withGroups23);
        ApplyParRuleOnLoad(*item, IntOrDefault(item->Parts, -1));
        ReadSegments(reader, *item);
        // The segments were read even for a name already listed, so the reader stands at the next
        // item; such an item is then dropped.
        if (!List.ContainsName(item->Name))
            List.Add(std::move(item));
    }
    reader.ReadListEnd();
}

void TTransferListFile::Read822(const QString& path, TTpf0Reader& reader)
{
    // The items without their message-ids, which the companion holds.
    std::vector<std::unique_ptr<TTransferListeItem>> records;
    QSet<QString> seen;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        auto r = std::make_unique<TTransferListeItem>();
        ReadStoredTexts(reader, *r, false);
        // Within the file the first item of a name wins; later ones were still read, so the
        // position is kept.
        if (seen.contains(r->Name))
            continue;
        seen.insert(r->Name);
        // The old files give no part count for this test: every par2 name is switched off.
        if (r->Status == StatusWaiting && Settings.ParDownloadPauseOn() && NameHasPar2(r->Name))
            r->Status = StatusDisabled;
        records.push_back(std::move(r));
    }
    reader.ReadListEnd();

    QByteArray companionData;
    if (!ReadWholeFile(CompanionPath(path), companionData))
        throw TTpf0Error("Begleitdatei fehlt");
    TTpf0Reader companion(companionData);
    companion.ReadSignature();
    if (companion.ReadIdent() != TransferListIdent822) {
        // Here too nothing from this file is added.
        ShowOutdatedFormat(path);
        return;
    }
    std::vector<TCompanionEntry> entries;
    QHash<QString, size_t> firstEntry;
    companion.ReadListBegin();
    while (!companion.EndOfList()) {
        const QString head = companion.ReadString();
        const int count = ReadFiveDigitCount(head);
        TCompanionEntry e;
        e.Name = head.mid(5);
        e.MessageIds.reserve(qMin<qsizetype>(count, companion.Remaining() / 2));
        for (int i = 0; i < count; ++i)
            e.MessageIds.append(companion.ReadString());
        // Every entry is read, duplicates included, to keep the position; the map keeps the index
        // of the first entry of each name.
        if (!firstEntry.contains(e.Name))
            firstEntry.insert(e.Name, entries.size());
        entries.push_back(std::move(e));
    }
    companion.ReadListEnd();

    for (auto& item : records) {
        if (List.ContainsName(item->Name))
            continue;
        // A map lookup replaces a walk of the entries for each record.
        const auto at = firstEntry.constFind(item->Name);
        if (at != firstEntry.constEnd()) {
            const QStringList& ids = entries[at.value()].MessageIds;
            // A part count that is not a number takes every message-id of the entry.
            const int wanted = IntOrDefault(item->Parts, int(ids.size()));
            // With five ids, Parts "3" takes three, "9" takes all five, and a negative number
            // takes none.
            const int take = qBound(0, wanted, int(ids.size()));
            for (int i = 0; i < take; ++i)
                item->AddSegment(ids[i]);
        }
        // An item without a companion entry is still added, with no segments.
        List.Add(std::move(item));
    }
}
