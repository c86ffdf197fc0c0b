#pragma once

// The goods a walker holds in front of it: one item in the middle, then two side by side; from the
// third on, each new item travels to the first side place and is hidden there.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/customer/ICustomerCart.h"

class HandCart : public engine::Component, public ICustomerCart {
public:
    static constexpr float kMoveSeconds = 0.2f;

    engine::Ref<engine::Transform> firstHoldingPosition;
    // The first two are used.
    std::vector<engine::Ref<engine::Transform>> secondHoldingPositions;
    std::vector<engine::Ref<IGoods>> GoodsList;

    void ReceiveGood(IGoods& goods) override;
    const std::vector<engine::Ref<IGoods>>& GetGoods() const override { return GoodsList; }
    void Clear() override { GoodsList.clear(); }
};
