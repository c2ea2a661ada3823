#pragma once
// The decode step: turns the cache files of a finished transfer item (one raw article body per
// segment) into the item's output file in a folder under the download folder, deletes the cache
// files and sets the item's final status. Both folders are the run's: its cache folder of the
// run's start and its download folder as last renewed. The decode itself (DecodeItemData) may run
// on any thread: it reads a copy of the item taken when it begins, and hands every effect on the
// program (the item's status, progress and row, the logs, the list's save) to the main thread
// in the order it happens. DecodeDownloadedItem runs it on the main thread at once.
#include "codecs/OutputNotWritten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

class IDecodeEvents;
class TEngineRun;
class TTransferListeItem;

// Encoding kinds of DetectEncoding.
constexpr int EncodingNone = 0;
constexpr int EncodingYEnc = 1;
constexpr int EncodingUU = 2;
constexpr int EncodingBase64 = 3;

// The join file of UU and Base64 items, in the cache folder.
inline const QString JoinFileName = QStringLiteral("Decotmp.tmp");

// The join file could not be written whole (its error number: TOutputNotWritten); it is gone
// again and the cache files are all there.
class TJoinNotWritten : public std::runtime_error, public TOutputNotWritten
{
public:
    TJoinNotWritten(const std::string& message, int systemError)
        : std::runtime_error(message), TOutputNotWritten(systemError)
    {
    }
};

// What the run needs to know of a decode beyond the item's status.
struct TDecodeOutcome {
    // The decoder could not write the output file whole: the cut output is gone, the cache files
    // are all there and the item is "Warte auf Download" again, so that a later start decodes
    // it from the cache. SystemError is the error number (0 when none was given).
    bool OutputNotWritten = false;
    int SystemError = 0;
    // The output is there, but with parts missing or damaged: the item is "Download
    // unvollständig" and the main log names the file and what is wrong with it.
    bool Incomplete = false;
    // The cache files whose content is in the whole output now, when the caller removes them
    // itself (TSpentCacheFiles::Hand).
    QStringList SpentCacheFiles;
};

// Who removes the cache files an output has taken in: the decode step at once, or its caller
// when it has time for it (the run, once the next item's first articles are asked for).
enum class TSpentCacheFiles { Remove, Hand };

// What the decode reads of its item, copied on the main thread when the decode begins: the item's
// fields belong to the main thread, which may change them while the decode goes on.
struct TDecodeItemData {
    QString Name;
    QString Directory;
    QString Group1;
    QString Size;
    QStringList Segments;
};
TDecodeItemData DecodeItemDataOf(const TTransferListeItem& item);

// The run's folders as the decode takes them when it begins: the cache folder of the run's start
// and the download folder as the settings name it at this decode.
struct TDecodeFolders {
    QString Cache;
    QString Download;
};
TDecodeFolders DecodeFoldersOf(const TEngineRun& run);

// Hands one effect of the decode on the program to the main thread, where it runs after every
// effect handed over before it.
using TDecodePost = std::function<void(std::function<void()> effect)>;

// The decode of the item's data, on any thread. It reads data, the folders and the cache files,
// and touches neither item nor events itself: every change of the item (its Status, Progress and
// ProgressMax), every call of events and every status or log text is handed to post, in the order
// it happens, as DecodeDownloadedItem describes them. The decoder is steered on the calling
// thread (a finished yEnc output stops it after the input in work). Once stop is true the decode
// ends soon and hands nothing more over: an output not finished does not stand under its name,
// and the cache files are all there (the outcome names none as spent). The spent cache files are
// always handed to the caller. Throws as DecodeDownloadedItem does.
TDecodeOutcome DecodeItemData(const TDecodeFolders& folders, const TDecodeItemData& data,
                              TTransferListeItem& item, IDecodeEvents& events,
                              const TDecodePost& post, const std::atomic<bool>& stop);

// Decodes the item's cache files and leaves its Status at "Download erfolgreich",
// "Download unvollständig" (articles that never came, parts the decoder found damaged; the
// output keeps its holes, and the cache files of the whole parts stay, so that a new start of
// the item fetches only what is missing) or "Decodieren fehlgeschlagen", or "Warte auf
// Download" when the output could not be written whole. Decoder failures are reported and handled
// inside; any other failure (a cache file or the join file that cannot be read or written) throws
// std::runtime_error (TJoinNotWritten for the join file), which the caller reports before it sets
// the status. The cache files go only once the output is whole and the final status has been
// announced (IDecodeEvents::ItemDecoded). Main thread: the decode runs at once, and so does
// each of its effects.
TDecodeOutcome DecodeDownloadedItem(TEngineRun& run, TTransferListeItem& item,
                                    IDecodeEvents& events,
                                    TSpentCacheFiles spent = TSpentCacheFiles::Remove);

// 1 yEnc ("=ybegin"), 2 UU ("begin 644", "begin 664", "begin 666"), 3 Base64 ("begin-base64"),
// tested in this order anywhere in the data, case significant; 0 when none is found.
int DetectEncoding(const QByteArray& stream);

// Appends the lines of an article body to the file, each ended by CR LF (CR, LF and CR LF all
// end a line in the body), creating the file when it does not exist. Throws TJoinNotWritten
// when the file cannot be opened or written.
void AppendBodyToFile(const QByteArray& body, const QString& fileName);

// The output folder for an item under the download folder (as the settings hold it), created
// when needed: the item's directory, else its group, else the download folder itself. Both names
// come from outside and are reduced to one path component; a folder that does not lie inside
// the download folder is not used.
QString BuildGroupFolder(const QString& downloadFolder, const QString& directory,
                         const QString& group);

// The cache file of a segment: the cache folder and the message-id without the characters that
// cannot stand in a file name.
QString CacheFileOf(const QString& cacheFolder, const QString& messageId);
