#pragma once
// What the decode step needs of the main window: repainting the item's row, one run of the
// message loop, and the handlers of the decoders' events. The run controller implements it over
// its run host, tests use a fake. Every call comes on the main thread, inside DecodeDownloadedItem.
#include <cstdint>
#include <string>

class TTransferListeItem;
class TyDecoder;

class IDecodeEvents
{
public:
    virtual ~IDecodeEvents() = default;
    // Repaints the item's row in the transfer-list view.
    virtual void RepaintItem(TTransferListeItem& item) = 0;
    // Lets the message loop run once.
    virtual void ProcessEventsOnce() = 0;
    // The yEnc decoder begins a part: the main window adds 1 to the item's Progress, repaints
    // its row and lets the message loop run once.
    virtual void yDecoderDLStartPart(TyDecoder& decoder, TTransferListeItem& item,
                                     const std::string& filename, std::int64_t partNo) = 0;
    // The yEnc decoder finished an output file: the main window sets the item's Progress to 0
    // and empties decoder.InputFileList(), so that the decoder stops after the input file in
    // work, and lets the message loop run once.
    virtual void yDecoderDLDoneDecode(TyDecoder& decoder, TTransferListeItem& item,
                                      const std::string& filename, std::int64_t filesize,
                                      bool corrupt, bool complete) = 0;
    // The UU/Base64 converter's progress: the main window sets the item's Progress to percent.
    virtual void QuvelUUEProgress(TTransferListeItem& item, int percent) = 0;
    // The item's status is final ("Download erfolgreich" or "Download unvollständig") and its
    // output has its name; its cache files go right after this call. The run writes the list
    // down here, so that a kill in between never makes a new start fetch the item again.
    virtual void ItemDecoded(TTransferListeItem& item) { (void)item; }
};
