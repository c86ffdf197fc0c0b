/*
 * Forwards a click to TopBarScreens, asking for the hot-deal tab.
 */
#include "game/ui/topbar/IAPShopBtn.h"

#include "game/ui/topbar/TopBarScreens.h"

void IAPShopBtn::OnClick() {
    TopBarScreens::OpenPackShop(InAppShopTabEnum::HotDeal, "open_pop_up");
}
