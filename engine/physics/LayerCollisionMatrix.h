#pragma once

#include <array>
#include <cstdint>

#include "engine/core/LayerMask.h"

namespace engine {

// Which layers collide with which. Every pair does until told otherwise; a pair is symmetric.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { masks_.fill(~0u); }

    // Makes the pair stop (or start again) colliding; false, changing nothing, for a layer out of range.
    bool SetIgnore(int layerA, int layerB, bool ignore);
    // False for a layer out of range.
    bool Ignores(int layerA, int layerB) const;
    // The layers an object on `layer` collides with; none for a layer out of range.
    std::uint32_t MaskFor(int layer) const;

private:
    std::array<std::uint32_t, LayerMask::kLayerCount> masks_;
};

}  // namespace engine
