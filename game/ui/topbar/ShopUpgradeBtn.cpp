/*
 * Forwards a click to TopBarScreens, asking for tab index 0.
 */
#include "game/ui/topbar/ShopUpgradeBtn.h"

#include "game/ui/topbar/TopBarScreens.h"

void ShopUpgradeBtn::OnClick() {
    TopBarScreens::OpenUpgradeShop(0, "open_pop_up");
}
