/*
 * Ties the one-time purchase flow to the stored ads-removed state and tells AdNetworkManager when
 * the pack is bought.
 */
#include "game/live/packs/RemoveAdsPackageUI.h"

#include "game/live/ads/AdNetworkManager.h"
#include "game/live/packs/OwnedPacks.h"
#include "game/ui/toast/ToastUtility.h"

bool RemoveAdsPackageUI::Owned() const {
    return OwnedPacks::AdsRemoved();
}

void RemoveAdsPackageUI::Take() {
    // Has to precede Redraw, which asks Owned for the new state.
    OwnedPacks::SetAdsRemoved();
    AdNetworkManager::Skip();
    ToastUtility::ShowNormalToast(kBought);
    Redraw();
}
