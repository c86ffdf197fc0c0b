#pragma once

// The top bar's pack-shop button: opens the shop on its hot-deal tab.

#include "game/ui/topbar/TopBarButton.h"

class IAPShopBtn : public TopBarButton {
protected:
    void OnClick() override;
};
