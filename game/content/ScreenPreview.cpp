#include "game/content/ScreenPreview.h"

#include <array>

#include "engine/core/Log.h"
#include "game/content/CounterPreview.h"
#include "game/content/Store1Staff.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/pricetag/PriceTagPopUp.h"
#include "game/ui/suggestsupply/SupplyShortage.h"
#include "game/ui/topbar/TopBarScreens.h"

namespace {

struct Preview {
    const PopupHandleBase* handle;
    bool (*open)();
};

const std::array<Preview, 6>& Previews() {
    static const std::array<Preview, 6> previews{{
        {&Popups::outofenergypopup, [] { return SupplyShortage::ShowOutOfEnergy(); }},
        {&Popups::outofdiamondpopup, [] { return SupplyShortage::ShowOutOfDiamond(); }},
        // As the top bar's Order button opens it.
        {&Popups::normalshoppopup, [] { return TopBarScreens::OpenOrderShop(); }},
        {&Popups::pricetagpopup, [] { return PriceTagPopUp::ShowFor(ScreenPreview::kPricedProduct); }},
        // Mounted at a counter with a stand-in shopper's goods, the first ones scanned.
        {&Popups::cashiermountingpopup, [] { return CounterPreview::Open(); }},
        // As a tap on a waiting candidate opens it.
        {&Popups::hirestaffpopup, [] { return Store1Staff::PreviewHiringScreen(); }},
    }};
    return previews;
}

}  // namespace

bool ScreenPreview::Open(const std::string& name) {
    for (const Preview& preview : Previews()) {
        if (preview.handle->Path() == name) {
            return preview.open();
        }
    }
    engine::Log::Error("ScreenPreview: no screen named '" + name + "' can be opened");
    return false;
}
