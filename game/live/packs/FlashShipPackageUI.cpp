/*
 * Ties the one-time purchase flow to the stored flash-ship flag.
 */
#include "game/live/packs/FlashShipPackageUI.h"

#include "game/live/packs/OwnedPacks.h"
#include "game/ui/toast/ToastUtility.h"

bool FlashShipPackageUI::Owned() const {
    return OwnedPacks::FlashShip();
}

void FlashShipPackageUI::Take() {
    ToastUtility::ShowNormalToast(kBought);
    // Stored before Redraw, which reads it back through Owned.
    OwnedPacks::SetFlashShip();
    Redraw();
}
