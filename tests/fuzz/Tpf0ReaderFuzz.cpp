// Fuzz target of the container reader behind transfer-list and search-result files. The input is
// a transfer-list file; when it holds the marker "MRX:", what follows is its 822 companion,
// otherwise the same bytes serve as the companion too. The list read from it must save and load
// again without a read error.
#include "core/SearchResultFile.h"
#include "core/TTransferListe.h"
#include "core/Tpf0Reader.h"
#include "core/TransferListFile.h"
#include "tests/fuzz/FuzzHosts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const QString mainPath =
        QDir::tempPath() + QStringLiteral("/mv-fuzz-%1.mrv").arg(getpid());
    static const QString companionPath = mainPath.left(mainPath.size() - 3) + "mrx";
    static const bool cleanup = [] {
        std::atexit([] { QFile::remove(companionPath); });
        return true;
    }();
    (void)cleanup;

    const QByteArray input(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const qsizetype marker = input.indexOf("MRX:");
    const QByteArray mainData = marker < 0 ? input : input.left(marker);
    const QByteArray companion = marker < 0 ? input : input.mid(marker + 4);
    {
        QFile f(companionPath);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(companion);
    }

    TNullHosts hosts;
    TTransferListe list;
    TTransferListFile file(list, hosts);
    try {
        file.LoadTransferListData(mainPath, mainData);
    } catch (const TTpf0Error&) {
    }
    const QByteArray saved = file.SerializeTransferList();
    TTransferListe again;
    try {
        TTransferListFile(again, hosts).LoadTransferListData(mainPath, saved);
    } catch (const TTpf0Error&) {
        std::abort(); // what was written must read back
    }

    TMyArrayOne rows;
    TSearchResultFile results(rows, hosts, hosts, hosts, hosts);
    try {
        results.LoadSearchResultsData(mainPath, mainData);
    } catch (const TTpf0Error&) {
    }
    return 0;
}
