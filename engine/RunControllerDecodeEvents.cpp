/*
 * Turns decoder callbacks into item progress and row repaints: a yEnc part start adds one to the
 * progress, a finished decode sets it to zero without a repaint, UU/Base64 sets the percentage
 * directly, and ItemDecoded saves the list and records that it did.
 */
#include "engine/RunControllerDecodeEvents.h"

#include "engine/IRunHost.h"

#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"

void TRunControllerDecodeEvents::RepaintItem(TTransferListeItem& item)
{
    // An item no longer in the list gives a negative index and is not repainted.
    const int index = List.IndexOf(&item);
    if (index >= 0)
        Host.RepaintTransferRow(index);
}

void TRunControllerDecodeEvents::yDecoderDLStartPart(TTransferListeItem& item, const std::string&,
                                                     std::int64_t)
{
    item.SetProgress(item.GetProgress() + 1);
    RepaintItem(item);
}

void TRunControllerDecodeEvents::yDecoderDLDoneDecode(TTransferListeItem& item, const std::string&,
                                                      std::int64_t, bool, bool)
{
    item.SetProgress(0);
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
