#pragma once

// The heads-up button of the price list; a second tap within a tenth of a second is ignored.

#include "game/ui/topbar/TopBarButton.h"

class AllPriceTagBtn : public TopBarButton {
public:
    static constexpr float kCooldownSeconds = 0.1f;

    bool inClickCooldown = false;

protected:
    void OnClick() override;
};
