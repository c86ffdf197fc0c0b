#pragma once

// One shelf level: a row of slots filled from index 0 and emptied from the last occupied one.

#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/shelf/IContainer.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/PartitionSlot.h"

class HorizontalPartition : public engine::Component, public IPartition, public IContainer {
public:
    std::vector<engine::Ref<PartitionSlot>> slots;
    // Shown while this level is the stocking target.
    std::vector<engine::Ref<engine::GameObject>> HoverRenders;
    // A scene value nothing reads.
    int count = 0;

    const std::vector<engine::Ref<PartitionSlot>>& Slots() const override { return slots; }
    std::type_index GoodsType() const override { return goodsType; }
    PartitionSlot* GetAvailableSlot() const override;
    bool AvailableGoods() const override;
    IGoods* PopGoods() override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
    int Count() const override { return count; }

    void EnableHighlight(bool enable);

    void Start() override { EnableHighlight(false); }

private:
    std::type_index goodsType{typeid(void)};
};
