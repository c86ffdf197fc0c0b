#pragma once

namespace engine {
class Prefab;
}
struct ItemData;

// A carton box as a delivery fills it.
class IGoodsCarton {
public:
    virtual ~IGoodsCarton() = default;

    // Closes the box, turns its physics on and puts one item of the product, spawned from the goods
    // template, into every slot.
    virtual void SpawnGood(const engine::Prefab& goodsTemplate, const ::ItemData& item) = 0;
};
