#include "engine/RunControllerDecodeEvents.h"

#include "codecs/TyDecoder.h"
#include "engine/IRunHost.h"

#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"

void TRunControllerDecodeEvents::RepaintItem(TTransferListeItem& item)
{
    const int index = List.IndexOf(&item);
    if (index >= 0)
        Host.RepaintTransferRow(index);
}

void TRunControllerDecodeEvents::ProcessEventsOnce()
{
    Host.ProcessEventsOnce();
}

void TRunControllerDecodeEvents::yDecoderDLStartPart(TyDecoder&, TTransferListeItem& item,
                                                     const std::string&, std::int64_t)
{
    item.SetProgress(item.GetProgress() + 1);
    RepaintItem(item);
    Host.ProcessEventsOnce();
}

void TRunControllerDecodeEvents::yDecoderDLDoneDecode(TyDecoder& decoder, TTransferListeItem& item,
                                                      const std::string&, std::int64_t, bool, bool)
{
    item.SetProgress(0);
    decoder.InputFileList().clear();
    Host.ProcessEventsOnce();
}

void TRunControllerDecodeEvents::QuvelUUEProgress(TTransferListeItem& item, int percent)
{
    item.SetProgress(percent);
    RepaintItem(item);
}

void TRunControllerDecodeEvents::ItemDecoded(TTransferListeItem&)
{
    Host.SaveTransferListAfterItem();
    Saved = true;
}
