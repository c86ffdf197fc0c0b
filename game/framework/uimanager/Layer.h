#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Vantor::UIManager::Runtime {

// The sorting orders of one popup: its root canvas at the base order it was last given, and its
// extra canvases at fixed offsets from it. It needs a canvas on its own object (one is added when
// the template has none); that canvas is also the root canvas when none is set.
class Layer : public engine::Component {
public:
    struct Range {
        int Max = 0;
        int Min = 0;
    };

    // How many sorting orders the popup takes above its base order.
    int orderRange = 0;
    // Parallel to otherCanvas: each extra canvas's order relative to the base order.
    std::vector<int> ordersRelative;
    std::vector<engine::Ref<engine::Canvas>> otherCanvas;
    engine::Ref<engine::Canvas> rootCanvas;

    int OrderRange() const { return orderRange; }
    Range Value() const { return {order + orderRange, order}; }

    // Stores the base order; it reaches the canvases now when the popup's own object is active,
    // else when it is next enabled.
    void Set(int newOrder);
    // Nothing when the root canvas already stands at the base order.
    void SetOrder();

    void Awake() override;
    void OnEnable() override;

private:
    int order = 0;
};

}  // namespace Vantor::UIManager::Runtime
