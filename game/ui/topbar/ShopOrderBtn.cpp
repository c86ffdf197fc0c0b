/*
 * Forwards a click to TopBarScreens, which opens the order shop.
 */
#include "game/ui/topbar/ShopOrderBtn.h"

#include "game/ui/topbar/TopBarScreens.h"

void ShopOrderBtn::OnClick() {
    TopBarScreens::OpenOrderShop("open_pop_up");
}
