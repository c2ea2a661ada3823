#pragma once
// What the decode step needs of the main window: repainting the item's row and the handlers of
// the decoders' events. The run controller implements it over its run host, tests use a fake.
// Every call comes on the main thread, in the order the decode met its occasion, whichever
// thread the decode runs on; the decoders themselves are steered by the decode step.
#include <cstdint>
#include <string>

class TTransferListeItem;

class IDecodeEvents
{
public:
    virtual ~IDecodeEvents() = default;
    // Repaints the item's row in the transfer-list view.
    virtual void RepaintItem(TTransferListeItem& item) = 0;
    // The yEnc decoder began a part: the main window adds 1 to the item's Progress and repaints
    // its row.
    virtual void yDecoderDLStartPart(TTransferListeItem& item, const std::string& filename,
                                     std::int64_t partNo) = 0;
    // The yEnc decoder finished an output file: the main window sets the item's Progress to 0.
    // (The decode step has stopped the decoder after the input file in work.)
    virtual void yDecoderDLDoneDecode(TTransferListeItem& item, const std::string& filename,
                                      std::int64_t filesize, bool corrupt, bool complete) = 0;
    // The UU/Base64 converter's progress: the main window sets the item's Progress to percent.
    virtual void QuvelUUEProgress(TTransferListeItem& item, int percent) = 0;
    // The item's status is final ("Download erfolgreich" or "Download unvollständig") and its
    // output has its name; its cache files go after this call. The run writes the list down
    // here, so that a kill in between never makes a new start fetch the item again.
    virtual void ItemDecoded(TTransferListeItem& item) { (void)item; }
};
