/*
 * Shows an error toast, then brings a top-up screen to the front. The two public calls only pick
 * the screen from Popups; ShowOnTop does the work and its result tells whether there was a screen
 * to show.
 */
#include "game/ui/suggestsupply/SupplyShortage.h"

#include "engine/core/GameObject.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/suggestsupply/OutOfDiamondPopUp.h"
#include "game/ui/suggestsupply/OutOfEnergyPopUp.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/PopUpUtility.h"

bool SupplyShortage::ShowOutOfEnergy(const std::string& toast) {
    return ShowOnTop(Popups::outofenergypopup.Popup(), toast);
}

bool SupplyShortage::ShowOutOfDiamond(const std::string& toast) {
    return ShowOnTop(Popups::outofdiamondpopup.Popup(), toast);
}

bool SupplyShortage::ShowOnTop(engine::Component* screen, const std::string& toast) {
    if (!toast.empty()) {
        // Comes before the null test, so the message appears even when no screen can open.
        ToastUtility::ShowErrorToast(toast);
    }
    if (!screen) {
        return false;
    }
    if (screen->GetGameObject().ActiveSelf()) {
        // Taken off the stack at once by the show below, so it is stacked once, on top.
        PopUpUtility::Hide(*screen);
    }
    PopUpUtility::Show(*screen);
    return true;
}
