#pragma once
// The decode step: turns the cache files of a finished transfer item (one raw article body per
// segment) into the item's output file in a folder under the download folder, deletes the cache
// files and sets the item's final status. Both folders are the run's: its cache folder of the
// run's start and its download folder as last renewed. Main thread only; the decoders run
// synchronously inside it and their events arrive through IDecodeEvents.
#include "codecs/OutputNotWritten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Decodes the item's cache files and leaves its Status at "Download erfolgreich",
// "Download unvollständig" (articles that never came, parts the decoder found damaged; the
// output keeps its holes, and the cache files of the whole parts stay, so that a new start of
// the item fetches only what is missing) or "Decodieren fehlgeschlagen", or "Warte auf
// Download" when the output could not be written whole. Decoder failures are reported and handled
// inside; any other failure (a cache file or the join file that cannot be read or written) throws
// std::runtime_error (TJoinNotWritten for the join file), which the caller reports before it sets
// the status. The cache files go only once the output is whole and the final status has been
// announced (IDecodeEvents::ItemDecoded). The yEnc decoder in work is the run's yDecoderDL
// meanwhile.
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
