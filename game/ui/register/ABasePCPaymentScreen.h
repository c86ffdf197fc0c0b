#pragma once

// One screen of the register display; the display forwards amounts to the screen it shows.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class ABasePCPaymentScreen : public engine::Component {
public:
    virtual void OnShow(float requireAmount, const std::vector<float>& otherInfos) = 0;
    virtual void OnChangePaymentAmount(float newAmount, const std::string& displayAmount) = 0;
    void SetActive(bool active) { GetGameObject().SetActive(active); }
};
