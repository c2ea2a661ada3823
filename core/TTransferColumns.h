#pragma once
// The columns of the transfer tab and the texts of an item in a transfer-list file, described
// once: the view's model shows them, the list sorts by them and the file reads and writes them.
#include "core/TTransferListeItem.h"

#include <QString>
#include <QtGlobal>

#include <array>

// Column indexes of the transfer tab.
enum TTransferColumn {
    ColStatus = 0,
    ColProgress = 1,
    ColName = 2,
    ColGroup = 3,
    ColDirectory = 4,
    ColParts = 5,
    ColSize = 6,
    ColNZBDate = 7,
    TransferColumnCount = 8
};

// How a column orders the list: as words, as a number (dots ignored), as a short date; a column
// without a key leaves the order as it is.
enum class TTransferSortKey { None, Words, Number, Date };

struct TTransferColumnInfo {
    TTransferColumn Column;
    // The German header, translated in the model's context.
    const char* Header;
    // The item's text the column shows and sorts by; null for the progress bar.
    QString TTransferListeItem::*Field;
    TTransferSortKey SortKey;
    Qt::Alignment Alignment;
    // The width the tab opens with.
    int Width;
};

inline constexpr std::array<TTransferColumnInfo, TransferColumnCount> TransferColumns{{
    {ColStatus, QT_TRANSLATE_NOOP("TTransferListModel", "Status"), &TTransferListeItem::Status,
     TTransferSortKey::Words, Qt::AlignLeft | Qt::AlignVCenter, 140},
    {ColProgress, QT_TRANSLATE_NOOP("TTransferListModel", "Fortschritt"), nullptr,
     TTransferSortKey::None, Qt::AlignLeft | Qt::AlignVCenter, 70},
    {ColName, QT_TRANSLATE_NOOP("TTransferListModel", "Name"), &TTransferListeItem::Name,
     TTransferSortKey::Words, Qt::AlignLeft | Qt::AlignVCenter, 210},
    {ColGroup, QT_TRANSLATE_NOOP("TTransferListModel", "Gruppe"), &TTransferListeItem::Group1,
     TTransferSortKey::Words, Qt::AlignLeft | Qt::AlignVCenter, 130},
    {ColDirectory, QT_TRANSLATE_NOOP("TTransferListModel", "Verzeichnis"),
     &TTransferListeItem::Directory, TTransferSortKey::Words, Qt::AlignLeft | Qt::AlignVCenter,
     130},
    {ColParts, QT_TRANSLATE_NOOP("TTransferListModel", "Teile"), &TTransferListeItem::Parts,
     TTransferSortKey::Number, Qt::AlignCenter, 50},
    {ColSize, QT_TRANSLATE_NOOP("TTransferListModel", "Größe"), &TTransferListeItem::Size,
     TTransferSortKey::Number, Qt::AlignRight | Qt::AlignVCenter, 100},
    {ColNZBDate, QT_TRANSLATE_NOOP("TTransferListModel", "Datum des NZB"),
     &TTransferListeItem::NZBDate, TTransferSortKey::Date, Qt::AlignCenter, 100},
}};

static_assert(
    [] {
        for (size_t i = 0; i < TransferColumns.size(); ++i) {
            if (TransferColumns[i].Column != int(i))
                return false;
        }
        return true;
    }(),
    "TransferColumns lists the columns in their order");

// The column of a view index; null outside the columns.
inline const TTransferColumnInfo* TransferColumnAt(int column)
{
    if (column < 0 || column >= TransferColumnCount)
        return nullptr;
    return &TransferColumns[size_t(column)];
}

// The texts an item keeps in a transfer-list file, in the order they are stored; the segments
// follow them. Group2 and Group3 are stored from version 950 on only.
struct TTransferStoredText {
    QString TTransferListeItem::*Field;
    bool From950;
};

inline constexpr std::array<TTransferStoredText, 9> TransferStoredTexts{{
    {&TTransferListeItem::Status, false},
    {&TTransferListeItem::Name, false},
    {&TTransferListeItem::Group1, false},
    {&TTransferListeItem::Group2, true},
    {&TTransferListeItem::Group3, true},
    {&TTransferListeItem::Directory, false},
    {&TTransferListeItem::Parts, false},
    {&TTransferListeItem::Size, false},
    {&TTransferListeItem::NZBDate, false},
}};
