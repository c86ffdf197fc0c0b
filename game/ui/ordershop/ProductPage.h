#pragma once

// The goods page of the order shop: a carton card per goods row, those of owned licences first in
// the order of the owned-licence list, then the others in table order. Rebuilt one frame after
// every time it is shown.

#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ordershop/ProductListItem.h"

namespace engine {
class RectTransform;
}

class ProductPage : public engine::Component {
public:
    static constexpr int kCardsPerRow = 3;

    engine::Ref<engine::RectTransform> content;
    engine::Prefab cardTemplate;
    std::vector<engine::Ref<ProductListItem>> cards;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    // The shown cards, in order.
    std::vector<ProductListItem*> ShownCards() const;

private:
    engine::Task<void> BuildNextFrame(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> pending;
};
