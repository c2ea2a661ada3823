#pragma once
// Decode events of a window that shows nothing: the item's progress as the main window keeps it.
#include "core/TTransferListeItem.h"
#include "engine/IDecodeEvents.h"

#include <cstdint>
#include <string>

class TQuietDecodeEvents : public IDecodeEvents
{
public:
    void RepaintItem(TTransferListeItem&) override {}
    void yDecoderDLStartPart(TTransferListeItem& item, const std::string&, std::int64_t) override
    {
        ++item.Progress;
    }
    void yDecoderDLDoneDecode(TTransferListeItem& item, const std::string&, std::int64_t, bool,
                              bool) override
    {
        item.Progress = 0;
    }
    void QuvelUUEProgress(TTransferListeItem& item, int percent) override
    {
        item.Progress = percent;
    }
};
