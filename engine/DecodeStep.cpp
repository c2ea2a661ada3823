#include "engine/DecodeStep.h"

#include "codecs/LocalFileName.h"
#include "codecs/OutputNotWritten.h"
#include "codecs/TUUConverter.h"
#include "codecs/TyDecoder.h"
#include "codecs/WriteWhole.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/ProgramLocale.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"
#include "engine/DownloadCache.h"
#include "engine/EngineRun.h"
#include "engine/IDecodeEvents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Callers wrap their literal in QT_TRANSLATE_NOOP("DecodeStep", …) so that lupdate finds it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("DecodeStep", text);
}

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString ExceptionText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// One decode: what it read at its start, the status it last gave the item, and the way its
// effects reach the main thread. The item and the events are touched only inside the effects.
class TDecodeRun
{
public:
    TDecodeRun(const TDecodeFolders& folders, const TDecodeItemData& data, TTransferListeItem& item,
               IDecodeEvents& events, const TDecodePost& post, const std::atomic<bool>& stop)
        : Folders(folders), Data(data), Item(&item), Events(&events), PostEffect(post),
          StopFlag(stop)
    {
    }

    const TDecodeFolders& Folders;
    const TDecodeItemData& Data;

    // The status the decode last gave the item (the item's own may not have it yet).
    const QString& Status() const { return CurrentStatus; }
    void SetStatus(const QString& status)
    {
        CurrentStatus = status;
        Post([item = Item, events = Events, status] {
            item->Status = status;
            events->RepaintItem(*item);
        });
    }
    // The text reaches the main log and the status panel is cleared again.
    void Report(const QString& text)
    {
        Post([text] {
            ShowStatus(text);
            ShowStatus(QString());
        });
    }
    void SetProgress(int progress, int progressMax)
    {
        Post([item = Item, progress, progressMax] {
            item->ProgressMax = progressMax;
            item->Progress = progress;
        });
    }
    void SetProgress(int progress)
    {
        Post([item = Item, progress] { item->Progress = progress; });
    }
    // Hands events' call for the item to the main thread.
    template <typename TCall> void Notify(TCall call)
    {
        Post([item = Item, events = Events, call = std::move(call)] { call(*events, *item); });
    }
    bool Stopped() const { return StopFlag.load(std::memory_order_relaxed); }

private:
    void Post(std::function<void()> effect)
    {
        if (!Stopped())
            PostEffect(std::move(effect));
    }

    TTransferListeItem* const Item;
    IDecodeEvents* const Events;
    const TDecodePost& PostEffect;
    const std::atomic<bool>& StopFlag;
    QString CurrentStatus;
};

QByteArray ReadCacheFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file \"" + NativePath(path) + "\". " +
                                 f.errorString().toStdString());
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error("Read error on file \"" + NativePath(path) + "\". " +
                                 f.errorString().toStdString());
    return data;
}

// The names of the regular files in the cache folder, read in one listing: a file test per
// segment costs a system call each, which an item of tens of thousands of articles feels. Empty
// (and false) when the folder cannot be listed; then each file is tested on its own.
bool ListCacheFiles(const QString& cacheFolder, QSet<QString>& names)
{
    DIR* dir = ::opendir(QFile::encodeName(cacheFolder).constData());
    if (dir == nullptr)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // As a file test does: a link counts by what it leads to.
            struct stat st {
            };
            regular = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (regular)
            names.insert(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return true;
}

// The existing cache files of the item's segments, in segment order.
class TCacheFiles
{
public:
    explicit TCacheFiles(const QString& cacheFolder)
        : Folder(cacheFolder), Listed(ListCacheFiles(cacheFolder, Names))
    {
    }
    bool Exists(const QString& messageId) const
    {
        return Listed ? Names.contains(StripInvalidFileChars(messageId))
                      : QFileInfo(CacheFileOf(Folder, messageId)).isFile();
    }

private:
    const QString Folder;
    QSet<QString> Names;
    const bool Listed;
};

// The encoding of one cache file. yEnc, the first kind asked for, names itself in an article's
// first line: found in the file's start, it is found in the whole file, and the decoder is then
// the only one to read the file whole.
int DetectEncodingOfCacheFile(const QString& path)
{
    constexpr qint64 HeadBytes = 64 * 1024;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file \"" + NativePath(path) + "\". " +
                                 f.errorString().toStdString());
    const QByteArray head = f.read(HeadBytes);
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error("Read error on file \"" + NativePath(path) + "\". " +
                                 f.errorString().toStdString());
    if (head.size() < HeadBytes)
        return DetectEncoding(head); // the whole file
    if (StreamContainsText(head, QByteArrayLiteral("=ybegin")))
        return EncodingYEnc;
    f.close();
    return DetectEncoding(ReadCacheFile(path));
}

// A failed deletion is of no consequence: the cache folder is emptied at program exit.
void DeleteFiles(const QStringList& files)
{
    for (const QString& file : files)
        QFile::remove(file);
}

// What is wrong with one output file, in the words of the main log.
QString PartsText(const char* one, const char* many, const std::vector<std::int64_t>& parts,
                  std::int64_t total)
{
    const qsizetype n = qsizetype(parts.size());
    QString text = (n == 1 ? Tr(one) : Tr(many)).arg(n).arg(total);
    // A few part numbers help the user find them; a long list helps nobody.
    constexpr qsizetype MostListed = 10;
    if (n <= MostListed) {
        QStringList numbers;
        for (const std::int64_t p : parts)
            numbers << QString::number(p);
        text += (n == 1 ? Tr(QT_TRANSLATE_NOOP("DecodeStep", " (Teil %1)"))
                        : Tr(QT_TRANSLATE_NOOP("DecodeStep", " (Teile %1)")))
                    .arg(numbers.join(QStringLiteral(", ")));
    }
    return text;
}

QString ArticlesText(qsizetype missing, qsizetype total)
{
    return (missing == 1 ? Tr(QT_TRANSLATE_NOOP("DecodeStep", "%1 von %2 Artikeln fehlt"))
                         : Tr(QT_TRANSLATE_NOOP("DecodeStep", "%1 von %2 Artikeln fehlen")))
        .arg(missing)
        .arg(total);
}

QString FileLine(const QString& name, const QStringList& findings)
{
    return Tr(QT_TRANSLATE_NOOP("DecodeStep", "Datei %1 unvollständig: %2"))
        .arg(name, findings.join(QStringLiteral(", ")));
}

// The findings of the yEnc decoder per output file. missingArticles are the item's segments
// without a cache file (the server had no article, it was given up, or it could not be kept):
// the decoder sees them as parts that never came. A file whose headers declare no total can
// only guess how many came after its last; the item's articles tell.
QStringList YEncFindings(const std::vector<TyFileResult>& results, const QString& itemName,
                         qsizetype missingArticles, qsizetype articles)
{
    QStringList lines;
    for (const TyFileResult& r : results) {
        std::int64_t total = 1;
        if (r.TotalParts > 0) {
            total = r.TotalParts;
        } else if (r.MultiPart && !r.Parts.empty()) {
            total = r.Parts.rbegin()->first;
            // A file whose last part never came ends one part early at least.
            if (!r.LastPartSeen)
                ++total;
            if (results.size() == 1)
                total =
                    std::max<std::int64_t>(total, std::int64_t(r.Parts.size()) + missingArticles);
        }
        std::vector<std::int64_t> missing, damaged;
        for (std::int64_t p = 1; p <= total; ++p) {
            const auto it = r.Parts.find(p);
            if (it == r.Parts.end())
                missing.push_back(p);
            else if (it->second)
                damaged.push_back(p);
        }
        // A part number beyond the declared total is no part of this file.
        for (auto it = r.Parts.upper_bound(total); it != r.Parts.end(); ++it)
            damaged.push_back(it->first);
        if (missing.empty() && damaged.empty())
            continue;
        QStringList findings;
        if (!missing.empty())
            findings << PartsText(QT_TRANSLATE_NOOP("DecodeStep", "%1 von %2 Teilen fehlt"),
                                  QT_TRANSLATE_NOOP("DecodeStep", "%1 von %2 Teilen fehlen"),
                                  missing, total);
        if (!damaged.empty())
            findings << PartsText(QT_TRANSLATE_NOOP("DecodeStep", "%1 von %2 Teilen beschädigt"),
                                  QT_TRANSLATE_NOOP("DecodeStep", "%1 von %2 Teilen beschädigt"),
                                  damaged, total);
        lines << FileLine(QString::fromStdString(r.Name), findings);
    }
    // No file to hold the articles against: that they are missing is all there is to say.
    if (results.empty() && missingArticles > 0)
        lines << FileLine(itemName, {ArticlesText(missingArticles, articles)});
    return lines;
}

QString DownloadFolder(QString d)
{
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return d;
}

// A name from an NZB or transfer-list file as one folder name: without separators and control
// characters; "", "." and ".." give none.
QString OneComponent(QString name, qsizetype maxLength)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 ||
            c.unicode() == 127)
            continue;
        out.append(c);
    }
    out = out.trimmed();
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        return {};
    // The length counts UTF-16 units, as the old path limit did; a character outside the basic
    // plane goes whole or not at all.
    if (out.size() > maxLength) {
        qsizetype cut = std::max<qsizetype>(maxLength, 0);
        if (cut > 0 && out.at(cut - 1).isHighSurrogate())
            --cut;
        out.truncate(cut);
    }
    return QString::fromStdString(FittingName(out.toStdString(), TNameCut::End)).trimmed();
}

bool LiesInside(const QString& folder, const QString& root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonical.isEmpty())
        return false;
    const QString prefix =
        canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
    return canonical.startsWith(prefix);
}

// The folder of that name directly in root, when it is or can become a folder inside root. What
// already stands there is judged by where it leads (a link may point anywhere) before anything
// is created; a new folder is made one level under the existing root, so it cannot lie outside.
QString TryFolder(const QString& root, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString path = root + QLatin1Char('/') + name;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir(root).mkdir(name))
            return {};
    }
    if (!QFileInfo(path).isDir() || !LiesInside(path, root))
        return {};
    return path;
}

// A decoder's failure to write its output whole: the item waits again with its cache files (the
// decoder has removed the cut output), so that a later start decodes it from the cache; unless
// the file's name was refused, which no later start changes.
void KeepForALaterStart(const std::exception& e, TDecodeRun& d, TDecodeOutcome& outcome)
{
    const auto* notWritten = dynamic_cast<const TOutputNotWritten*>(&e);
    if (notWritten == nullptr) {
        d.SetStatus(StatusDecodeFailed);
        return;
    }
    const int error = notWritten->SystemError();
    if (error != 0)
        d.Report(QStringLiteral("Ursache: ") + qt_error_string(error));
    // A name the folder refuses fails this file alone: decoding it again would fail the same
    // way, and the items after it are not stopped as by a full disk.
    if (IsNameError(error)) {
        d.SetStatus(StatusDecodeFailed);
        return;
    }
    outcome.OutputNotWritten = true;
    outcome.SystemError = error;
    d.SetStatus(StatusWaiting);
}

void DecodeYEnc(TDecodeRun& d, const QStringList& cacheFiles, TDecodeOutcome& outcome,
                QStringList& findings, QStringList& spent)
{
    auto decoder = std::make_unique<TyDecoder>();
    decoder->SetDecodeToInputFolder(false);
    decoder->OnStartPart = [&d](TyDecoder&, const std::string& filename, std::int64_t partNo) {
        d.Notify([filename, partNo](IDecodeEvents& events, TTransferListeItem& item) {
            events.yDecoderDLStartPart(item, filename, partNo);
        });
    };
    decoder->OnDoneDecode = [&d](TyDecoder& sender, const std::string& filename,
                                 std::int64_t filesize, bool corrupt, bool complete) {
        // A finished output file stops the decoder after the input in work.
        sender.InputFileList().clear();
        d.Notify([filename, filesize, corrupt, complete](IDecodeEvents& events,
                                                         TTransferListeItem& item) {
            events.yDecoderDLDoneDecode(item, filename, filesize, corrupt, complete);
        });
    };
    // Looked at before each input and every few blocks: a decode stopped from outside ends
    // within moments, and its unfinished output goes with its temporary.
    decoder->OnProgress = [&d](TyDecoder&, int, bool& abort) { abort = d.Stopped(); };
    for (const QString& file : cacheFiles)
        decoder->InputFileList().push_back(NativePath(file));
    // Articles the server no longer had still take their room in the file: later parts land
    // at their offsets and the missing ones leave holes.
    decoder->SetArticleCount(std::size_t(d.Data.Segments.size()));
    // The item's size is the NZB's byte total, written with group separators; a list stored by
    // an older start may hold those of another locale, or its digits.
    decoder->SetItemBytes(ReadGroupedNumber(d.Data.Size));

    d.SetProgress(0, int(cacheFiles.size()));
    decoder->SetOutputPath(
        NativePath(BuildGroupFolder(d.Folders.Download, d.Data.Directory, d.Data.Group1)));
    try {
        decoder->SetActive(true);
    } catch (const std::exception& e) {
        if (d.Stopped())
            return;
        d.Report(
            Tr(QT_TRANSLATE_NOOP(
                   "DecodeStep",
                   "Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! "
                   "Fehlermeldung : %1"))
                .arg(ExceptionText(e)));
        KeepForALaterStart(e, d, outcome);
    }
    if (d.Stopped())
        return;
    decoder->InputFileList().clear();
    if (d.Status() == StatusDecoding)
        findings = YEncFindings(decoder->FileResults(), d.Data.Name,
                                d.Data.Segments.size() - cacheFiles.size(), d.Data.Segments.size());
    QSet<QString> keep;
    if (!findings.isEmpty()) {
        // A new start of the item then fetches only the articles that are missing or were
        // damaged, and their parts land in the holes of the output.
        for (const std::string& whole : decoder->WholeInputs())
            keep.insert(QFile::decodeName(QByteArray::fromStdString(whole)));
    }
    decoder.reset();
    // What the user downloaded goes only once it has become a whole output file.
    if (d.Status() == StatusDecoding) {
        QStringList gone;
        for (const QString& file : cacheFiles) {
            if (!keep.contains(file))
                gone << file;
        }
        spent = gone;
    }
}

void DecodeJoined(TDecodeRun& d, int kind, const QStringList& cacheFiles, const QString& joinFile,
                  TDecodeOutcome& outcome, QStringList& findings, QStringList& spent)
{
    d.SetProgress(0, 100);
    {
        TUUConverter converter;
        converter.OnProgress = [&d](int percent) {
            d.Notify([percent](IDecodeEvents& events, TTransferListeItem& item) {
                events.QuvelUUEProgress(item, percent);
            });
        };
        converter.InputFile = NativePath(joinFile);
        converter.OutputDir =
            NativePath(BuildGroupFolder(d.Folders.Download, d.Data.Directory, d.Data.Group1));
        converter.Algorithm = kind == EncodingUU ? TAlgorithm::uudecode : TAlgorithm::base64decode;
        converter.Headers = true;
        converter.FileMode = 664;
        converter.UnixCRLF = TUnixCRLF::CRLF;
        try {
            converter.SetActive(true);
            // The converter cannot tell a missing middle article; the item's cache can.
            QStringList wrong;
            const qsizetype missing = d.Data.Segments.size() - cacheFiles.size();
            if (missing > 0)
                wrong << ArticlesText(missing, d.Data.Segments.size());
            if (!converter.EndLineFound())
                wrong << Tr(QT_TRANSLATE_NOOP("DecodeStep", "das Ende der Daten fehlt"));
            if (!wrong.isEmpty())
                findings << FileLine(
                    QFileInfo(QFile::decodeName(QByteArray::fromStdString(converter.OutputFile)))
                        .fileName(),
                    wrong);
        } catch (const std::exception& e) {
            const QString text =
                kind == EncodingUU
                    ? Tr(QT_TRANSLATE_NOOP(
                          "DecodeStep",
                          "Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt "
                          "werden ! Fehlermeldung : %1"))
                    : Tr(QT_TRANSLATE_NOOP(
                          "DecodeStep",
                          "Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt "
                          "werden ! Fehlermeldung : %1"));
            d.Report(text.arg(ExceptionText(e)));
            KeepForALaterStart(e, d, outcome);
        }
    }
    d.SetProgress(0);
    QFile::remove(joinFile);
    if (d.Stopped())
        return;
    // Their content is in the output file now; until then they are all there is of it. Of an
    // incomplete file they stay: which of them is whole, the converter cannot tell, and a new
    // start of the item fetches only the articles that are missing.
    if (d.Status() == StatusDecoding && findings.isEmpty())
        spent = cacheFiles;
}

} // namespace

QString CacheFileOf(const QString& cacheFolder, const QString& messageId)
{
    return cacheFolder + QLatin1Char('/') + StripInvalidFileChars(messageId);
}

int DetectEncoding(const QByteArray& stream)
{
    if (StreamContainsText(stream, QByteArrayLiteral("=ybegin")))
        return EncodingYEnc;
    if (StreamContainsText(stream, QByteArrayLiteral("begin 644")) ||
        StreamContainsText(stream, QByteArrayLiteral("begin 664")) ||
        StreamContainsText(stream, QByteArrayLiteral("begin 666")))
        return EncodingUU;
    if (StreamContainsText(stream, QByteArrayLiteral("begin-base64")))
        return EncodingBase64;
    return EncodingNone;
}

void AppendBodyToFile(const QByteArray& body, const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        throw TJoinNotWritten("Cannot open file \"" + NativePath(fileName) + "\". " +
                                  qt_error_string(error).toStdString(),
                              error);
    }
    QByteArray out;
    out.reserve(body.size() + body.size() / 32 + 2);
    const char* p = body.constData();
    const char* end = p + body.size();
    while (p < end) {
        const char* e = p;
        while (e < end && *e != '\r' && *e != '\n')
            ++e;
        out.append(p, e - p);
        out.append("\r\n", 2);
        if (e < end && *e == '\r' && e + 1 < end && e[1] == '\n')
            p = e + 2;
        else
            p = e + 1;
    }
    int error = WriteWhole(fd, out.constData(), size_t(out.size()));
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        throw TJoinNotWritten("Write error on file \"" + NativePath(fileName) + "\". " +
                                  qt_error_string(error).toStdString(),
                              error);
}

QString BuildGroupFolder(const QString& downloadFolder, const QString& directory,
                         const QString& group)
{
    const QString d = DownloadFolder(downloadFolder);
    // Without a download folder every candidate would be made at the file system's root.
    if (d.trimmed().isEmpty())
        return {};
    // The folder is the user's own setting; the run made it at its start, and it is made again
    // when it went away since.
    if (!QFileInfo(d).isDir())
        QDir().mkpath(d);
    const qsizetype length = d.size();
    // A long download folder takes the output itself. (Cutting it to 150 characters, as the
    // old limit of the path length did, would name a folder outside it.)
    if (length > 140)
        return d.trimmed();
    const qsizetype room = 150 - length;
    QString result = TryFolder(d, OneComponent(directory, room));
    if (result.isEmpty())
        result = TryFolder(d, OneComponent(group, room));
    if (result.isEmpty())
        result = d;
    return result.trimmed();
}

TDecodeItemData DecodeItemDataOf(const TTransferListeItem& item)
{
    return {item.Name, item.Directory, item.Group1, item.Size, item.Segments};
}

TDecodeFolders DecodeFoldersOf(const TEngineRun& run)
{
    return {run.RunSettings.Cache, run.RenewedSettings().Download};
}

namespace {
TDecodeOutcome DecodeItemFiles(TDecodeRun& d);
} // namespace

TDecodeOutcome DecodeItemData(const TDecodeFolders& folders, const TDecodeItemData& data,
                              TTransferListeItem& item, IDecodeEvents& events,
                              const TDecodePost& post, const std::atomic<bool>& stop)
{
    TDecodeRun d(folders, data, item, events, post, stop);
    TDecodeOutcome outcome = DecodeItemFiles(d);
    // A stopped decode hands nothing over, least of all cache files to remove.
    if (d.Stopped())
        return {};
    return outcome;
}

TDecodeOutcome DecodeDownloadedItem(TEngineRun& run, TTransferListeItem& item,
                                    IDecodeEvents& events, TSpentCacheFiles spent)
{
    const std::atomic<bool> never{false};
    const TDecodePost atOnce = [](std::function<void()> effect) { effect(); };
    TDecodeOutcome outcome =
        DecodeItemData(DecodeFoldersOf(run), DecodeItemDataOf(item), item, events, atOnce, never);
    if (spent == TSpentCacheFiles::Remove) {
        DeleteFiles(outcome.SpentCacheFiles);
        outcome.SpentCacheFiles.clear();
    }
    return outcome;
}

namespace {

TDecodeOutcome DecodeItemFiles(TDecodeRun& d)
{
    TDecodeOutcome outcome;
    d.SetStatus(StatusDecoding);

    // The cache folder is the run's, where its workers wrote; the download folder is the one the
    // settings name at this decode.
    const QString cache = d.Folders.Cache;
    const TCacheFiles existing(cache);
    int kind = EncodingNone;
    for (const QString& id : d.Data.Segments) {
        if (d.Stopped())
            return outcome;
        if (!existing.Exists(id))
            continue;
        kind = DetectEncodingOfCacheFile(CacheFileOf(cache, id));
        if (kind != EncodingNone)
            break;
    }
    if (kind == EncodingNone) {
        d.Report(Tr(
            QT_TRANSLATE_NOOP("DecodeStep", "Cryptalgorythmus konnte nicht ermittelt werden...")));
        d.SetStatus(StatusDecodeFailed);
        return outcome;
    }

    // The output would land in the working folder; the cache files stay for a later run.
    const QString download = d.Folders.Download;
    if (DownloadFolder(download).trimmed().isEmpty())
        throw std::runtime_error(
            Tr(QT_TRANSLATE_NOOP("DecodeStep",
                                 "Kein Download Verzeichnis gewählt. Bitte unter Einstellungen "
                                 "ein Verzeichnis wählen !"))
                .toStdString());

    QStringList cacheFiles;
    const QString joinFile = cache + QLatin1Char('/') + JoinFileName;
    const bool joined = kind != EncodingYEnc;
    QFile::remove(joinFile);
    if (joined) {
        // A join file left over from an interrupted step must not become part of this output.
        if (QFileInfo::exists(joinFile)) {
            QFile stale(joinFile);
            if (!stale.resize(0))
                throw std::runtime_error("Cannot create file \"" + NativePath(joinFile) + "\". " +
                                         stale.errorString().toStdString());
        }
    }
    try {
        cacheFiles.reserve(d.Data.Segments.size());
        for (const QString& id : d.Data.Segments) {
            if (!existing.Exists(id))
                continue;
            const QString path = CacheFileOf(cache, id);
            cacheFiles.append(path);
            if (joined) {
                if (d.Stopped()) {
                    QFile::remove(joinFile);
                    return outcome;
                }
                AppendBodyToFile(ReadCacheFile(path), joinFile);
            }
        }
    } catch (const TJoinNotWritten&) {
        // Half a join file is of no use to anyone; the cache files stay.
        QFile::remove(joinFile);
        throw;
    }

    QStringList findings;
    // The cache files whose content is in the output now; they go once the list on disk knows
    // the item is done.
    QStringList spent;
    if (kind == EncodingYEnc)
        DecodeYEnc(d, cacheFiles, outcome, findings, spent);
    else
        DecodeJoined(d, kind, cacheFiles, joinFile, outcome, findings, spent);

    if (d.Stopped() || d.Status() != StatusDecoding)
        return outcome;
    if (!findings.isEmpty()) {
        for (const QString& line : findings)
            d.Report(line);
        d.Report(Tr(QT_TRANSLATE_NOOP("DecodeStep",
                                      "Datei unvollständig Decodiert... Fehlende und beschädigte "
                                      "Teile lassen sich mit Par-Dateien reparieren.")));
        outcome.Incomplete = true;
        d.SetStatus(StatusIncomplete);
    } else {
        d.Report(Tr(QT_TRANSLATE_NOOP("DecodeStep", "Datei erfolgreich Decodiert...")));
        d.SetStatus(StatusSucceeded);
    }
    d.Notify([](IDecodeEvents& events, TTransferListeItem& item) { events.ItemDecoded(item); });
    outcome.SpentCacheFiles = spent;
    return outcome;
}

} // namespace
