// Fuzz target of the NZB import: the document decoder, the XML scanner and the import handlers
// that build transfer items from its events.
#include "core/NzbImport.h"
#include "core/TTransferListe.h"
#include "core/TransferStatus.h"
#include "tests/fuzz/FuzzHosts.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(bytes), qsizetype(size));
    TNullHosts hosts;
    TTransferListe list;
    TNzbImport import(list, hosts, hosts, hosts);
    import.ImportDirectoryName = QStringLiteral("fuzz");
    try {
        import.ScanNzbDocument(input);
    } catch (const TNzbImportError&) {
    }
    for (int i = 0; i < list.Count(); ++i) {
        const TTransferListeItem& item = *list[i];
        if (item.Status != StatusWaiting && item.Status != StatusDisabled)
            std::abort();
        if (item.Parts.toInt() < 0 || item.Parts.toInt() > int(size))
            std::abort();
    }
    if (import.ImportTransferItem)
        std::abort(); // a file element cut off is never left behind
    return 0;
}
