#pragma once
// The decoder events of the download run's decode step: the item's progress follows the parts
// started (yEnc) or the converter's percentage (UU/Base64), and its row is repainted through the
// run's host.
#include "engine/IDecodeEvents.h"

class IRunHost;
class TTransferListe;

class TRunControllerDecodeEvents : public IDecodeEvents
{
public:
    TRunControllerDecodeEvents(TTransferListe& list, IRunHost& host) : List(list), Host(host) {}

    void RepaintItem(TTransferListeItem& item) override;
    void yDecoderDLStartPart(TTransferListeItem& item, const std::string& filename,
                             std::int64_t partNo) override;
    void yDecoderDLDoneDecode(TTransferListeItem& item, const std::string& filename,
                              std::int64_t filesize, bool corrupt, bool complete) override;
    void QuvelUUEProgress(TTransferListeItem& item, int percent) override;
    void ItemDecoded(TTransferListeItem& item) override;
    // Whether ItemDecoded wrote the list down.
    bool SavedItemEnd() const { return Saved; }

private:
    TTransferListe& List;
    IRunHost& Host;
    bool Saved = false;
};
