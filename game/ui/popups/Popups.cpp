/*
 * Lists the catalogue's handles through their common base, so callers need no screen types.
 */
#include "game/ui/popups/Popups.h"

// Kept by hand: a handle added to the header must be added here too, or whole-catalogue checks
// skip it.
std::vector<const PopupHandleBase*> Popups::All() {
    return {&allpricetagpopup,    &atmpaymentpopup,       &cashiermountingpopup, &cashpaymentpopup,
            &dailyloginpopup,     &decorshoppopup,        &enddaysummarypopup,   &hirestaffpopup,
            &inappshoppopup,      &leveluppopup,          &normalshoppopup,      &offerflashshippackpopup,
            &offerremoveadspopup, &offerstartuppackpopup, &openblindboxpopup,    &outofdiamondpopup,
            &outofenergypopup,    &pricetagpopup,         &setplayerinfopopup,   &setstorenamepopup,
            &settingpopup,        &upgradeshoppopup};
}
