#pragma once
// The decoder events of the download run's decode step: the item's progress follows the parts
// started (yEnc) or the converter's percentage (UU/Base64), its row is repainted through the
// run's host, and a finished yEnc output file stops the decoder after the input file in work.
#include "engine/IDecodeEvents.h"

class IRunHost;
class TTransferListe;

class TRunControllerDecodeEvents : public IDecodeEvents
{
public:
    TRunControllerDecodeEvents(TTransferListe& list, IRunHost& host) : List(list), Host(host) {}

    void RepaintItem(TTransferListeItem& item) override;
    void ProcessEventsOnce() override;
    void yDecoderDLStartPart(TyDecoder& decoder, TTransferListeItem& item,
                             const std::string& filename, std::int64_t partNo) override;
    void yDecoderDLDoneDecode(TyDecoder& decoder, TTransferListeItem& item,
                              const std::string& filename, std::int64_t filesize, bool corrupt,
                              bool complete) override;
    void QuvelUUEProgress(TTransferListeItem& item, int percent) override;
    void ItemDecoded(TTransferListeItem& item) override;
    // Whether ItemDecoded wrote the list down.
    bool SavedItemEnd() const { return Saved; }

private:
    TTransferListe& List;
    IRunHost& Host;
    bool Saved = false;
};
