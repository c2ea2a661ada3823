#pragma once
// Decode events of a window that shows nothing: the item's progress as the main window keeps it,
// and the yEnc decoder told to stop after the file in work, as the main window tells it.
#include "codecs/TyDecoder.h"
#include "core/TTransferListeItem.h"
#include "engine/IDecodeEvents.h"

#include <cstdint>
#include <string>

class TQuietDecodeEvents : public IDecodeEvents
{
public:
    void RepaintItem(TTransferListeItem&) override {}
    void ProcessEventsOnce() override {}
    void yDecoderDLStartPart(TyDecoder&, TTransferListeItem& item, const std::string&,
                             std::int64_t) override
    {
        ++item.Progress;
    }
    void yDecoderDLDoneDecode(TyDecoder& decoder, TTransferListeItem& item, const std::string&,
                              std::int64_t, bool, bool) override
    {
        item.Progress = 0;
        decoder.InputFileList().clear();
    }
    void QuvelUUEProgress(TTransferListeItem& item, int percent) override
    {
        item.Progress = percent;
    }
};
