#pragma once

// The top bar's order-shop button.

#include "game/ui/topbar/TopBarButton.h"

class ShopOrderBtn : public TopBarButton {
protected:
    void OnClick() override;
};
