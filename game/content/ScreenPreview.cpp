#include "game/content/ScreenPreview.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/pricelist/AllPriceTagPopUp.h"
#include "game/ui/pricetag/PriceTagPopUp.h"
#include "game/ui/suggestsupply/SupplyShortage.h"
#include "game/ui/topbar/TopBarScreens.h"

namespace {

// The list with its first product picked once the list is built, so the editor shows too.
bool OpenPriceList() {
    if (!AllPriceTagPopUp::Open()) {
        return false;
    }
    engine::Ref<AllPriceTagPopUp> screen(Popups::allpricetagpopup.Popup());
    engine::Engine::Current().Tweens().DelayedCall(0.2f, [screen] {
        if (screen && !screen->productsList.empty()) {
            screen->OnSelectProduct(screen->productsList.front()->productId);
        }
    });
    return true;
}

struct Preview {
    const PopupHandleBase* handle;
    bool (*open)();
};

const std::array<Preview, 5>& Previews() {
    static const std::array<Preview, 5> previews{{
        {&Popups::outofenergypopup, [] { return SupplyShortage::ShowOutOfEnergy(); }},
        {&Popups::outofdiamondpopup, [] { return SupplyShortage::ShowOutOfDiamond(); }},
        // As the top bar's Order button opens it.
        {&Popups::normalshoppopup, [] { return TopBarScreens::OpenOrderShop(); }},
        {&Popups::pricetagpopup, [] { return PriceTagPopUp::ShowFor(ScreenPreview::kPricedProduct); }},
        {&Popups::allpricetagpopup, [] { return OpenPriceList(); }},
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
