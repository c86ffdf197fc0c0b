/*
 * Keeps one 32-bit mask per layer, in which a set bit means the two layers collide. Each change is
 * written to both layers' masks, so a pair reads the same from either side.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <cstddef>

namespace engine {

bool LayerCollisionMatrix::SetIgnore(int layerA, int layerB, bool ignore) {
    if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) {
        return false;
    }
    auto set = [&](int layer, int other) {
        auto& mask = masks_[static_cast<std::size_t>(layer)];
        // Ignoring 3 and 5 clears 5's bit in mask 3, then 3's bit in mask 5.
        mask = ignore ? mask & ~LayerMask::Bit(other) : mask | LayerMask::Bit(other);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    return true;
}

bool LayerCollisionMatrix::Ignores(int layerA, int layerB) const {
    if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) {
        return false;
    }
    return (masks_[static_cast<std::size_t>(layerA)] & LayerMask::Bit(layerB)) == 0;
}

std::uint32_t LayerCollisionMatrix::MaskFor(int layer) const {
    return LayerMask::IsValidLayer(layer) ? masks_[static_cast<std::size_t>(layer)] : 0u;
}

}  // namespace engine
