#pragma once

// The goods page of the order shop: a carton card per goods row, those of owned licences first in
// the order of the owned-licence list, then the others in table order. Rebuilt one frame after
// every time it is shown.

#include <functional>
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
class ScrollRect;
}  // namespace engine

class ProductPage : public engine::Component {
public:
    static constexpr int kCardsPerRow = 3;

    static constexpr float kScrollSeconds = 0.3f;

    engine::Ref<engine::RectTransform> content;
    // Scrolls the content; ScrollToProduct needs it.
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Prefab cardTemplate;
    std::vector<engine::Ref<ProductListItem>> cards;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    // The shown cards, in order.
    std::vector<ProductListItem*> ShownCards() const;
    // Scrolls, animated, until the grid row of card `index` is at the top of the view (or the list
    // is at its end), then calls `onComplete`; at once for a negative index or without a view.
    void ScrollToProduct(int index, std::function<void()> onComplete);

private:
    engine::Task<void> BuildNextFrame(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> pending;
};
