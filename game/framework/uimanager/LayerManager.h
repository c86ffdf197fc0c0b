#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/statics/StaticSlot.h"
#include "game/framework/uimanager/Layer.h"

namespace Vantor::UIManager::Runtime {

// Turns an order of popups (a PopupManager gives its stack from the bottom up) into sorting orders:
// the first starts at the base order, and each next one LayerSpacing above the range of the one
// before it. `objects` is any range of engine::GameObject*.
class LayerManager {
public:
    LayerManager() = delete;

    // Both 0 until the game sets them.
    static constinit inline framework::StaticSlot<int> DefaultOrder;
    static constinit inline framework::StaticSlot<int> LayerSpacing;

    template <class Objects>
    static void Apply(const Objects& objects) {
        Apply(DefaultOrder, objects);
    }

    // An object without a Layer throws std::invalid_argument at its turn; those before it keep their
    // new orders.
    template <class Objects>
    static void Apply(int fromLayer, const Objects& objects) {
        for (engine::GameObject* object : objects) {
            Layer& layer = LayerOf(*object);
            layer.Set(fromLayer);
            fromLayer += LayerSpacing + layer.OrderRange();
        }
    }

    // The ranges the pushed objects would take on top of `objects`, without setting anything.
    template <class Objects, class Pushed>
    static std::vector<Layer::Range> Estimate(const Objects& objects, const Pushed& pushed) {
        engine::GameObject* last = nullptr;
        for (engine::GameObject* object : objects) {
            last = object;
        }
        int start = last ? LayerOf(*last).Value().Max + LayerSpacing : DefaultOrder;
        std::vector<Layer::Range> ranges;
        for (engine::GameObject* object : pushed) {
            const int range = LayerOf(*object).OrderRange();
            ranges.push_back({start + range, start});
            start += range + LayerSpacing;
        }
        return ranges;
    }

    template <class Objects>
    static Layer::Range Estimate(const Objects& objects, engine::GameObject& pushed) {
        return Estimate(objects, std::array<engine::GameObject*, 1>{&pushed}).front();
    }

    // The sum of the ranges of the objects that have a Layer.
    template <class Objects>
    static int Delta(const Objects& objects) {
        int delta = 0;
        for (engine::GameObject* object : objects) {
            if (const auto* layer = object->GetComponent<Layer>()) {
                delta += layer->OrderRange();
            }
        }
        return delta;
    }

private:
    static Layer& LayerOf(engine::GameObject& object);
};

}  // namespace Vantor::UIManager::Runtime
