#pragma once

// The top bar's upgrade-shop button: opens the shop on its first tab.

#include "game/ui/topbar/TopBarButton.h"

class ShopUpgradeBtn : public TopBarButton {
protected:
    void OnClick() override;
};
