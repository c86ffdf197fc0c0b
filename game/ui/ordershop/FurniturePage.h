#pragma once

// The furniture page of the order shop: a card per shelf row and six "coming soon" cards, by the
// level that unlocks them. Rebuilt one frame after every time it is shown.

#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ordershop/FurnitureListItem.h"

namespace engine {
class RectTransform;
}

class FurniturePage : public engine::Component {
public:
    static constexpr int kComingSoonCards = 6;
    static constexpr int kComingSoonLevel = 99;

    engine::Ref<engine::RectTransform> content;
    engine::Prefab cardTemplate;
    std::vector<engine::Ref<FurnitureListItem>> cards;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    std::vector<FurnitureListItem*> ShownCards() const;

private:
    engine::Task<void> BuildNextFrame(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> pending;
};
