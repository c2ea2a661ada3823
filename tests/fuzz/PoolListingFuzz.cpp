// Fuzz target of a pool's day-folder listing, the answer of an outside FTP server: the entries
// read from it, the list rows built from them and the sort of those rows.
#include "features/PoolListing.h"

#include <QByteArray>
#include <QDate>

#include <cstdint>
#include <cstdlib>

namespace {

bool OneComponent(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\r') && !name.contains(u'\n') &&
           !name.contains(QChar(0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const TNZBPoolGesamt entries = ParsePoolListing(input, QDate(2005, 9, 15));
    for (const TNZBPool& entry : entries) {
        // A listed name becomes part of a local path and of FTP commands.
        if (!OneComponent(entry.FileName) || PoolNameFromBytes(entry.RawName) != entry.FileName)
            std::abort();
        if (PoolSizeFromText(entry.SizeText) < 0)
            std::abort();
    }
    const QString d = QStringLiteral("15.09.2005");
    const auto rows = BuildPoolRows(d, entries, PoolFilterWords(QStringLiteral("a  nzb")),
                                    QStringLiteral("Pool"));
    if (rows.size() > entries.size())
        std::abort();
    std::vector<QStringList> texts;
    for (const TPoolListRow& row : rows) {
        if (!row.Caption.startsWith(d + u'/') || !OneComponent(row.Caption.mid(d.size() + 1)))
            std::abort();
        texts.push_back({row.Caption, row.Stamp, row.SizeText, row.Rating, row.Server});
    }
    for (int column = -1; column < 4; ++column)
        SortPoolRows(texts, column, PoolSortKindOf(column + 1), column % 2 == 0);
    if (texts.size() != rows.size())
        std::abort();
    return 0;
}
