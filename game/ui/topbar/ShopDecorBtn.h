#pragma once

// The top bar's decoration-shop button. Screens that must not be left for the shop hide it through
// "IOnToggleShopDecorBtn"; it listens from creation to destruction, so it hears the message while
// hidden.

#include "game/ui/topbar/IOnToggleShopDecorBtn.h"
#include "game/ui/topbar/TopBarButton.h"

class ShopDecorBtn : public TopBarButton, public IOnToggleShopDecorBtn {
public:
    void Awake() override;
    void OnDestroy() override;
    void Toggle(bool isOn) override;

protected:
    void OnClick() override;
};
