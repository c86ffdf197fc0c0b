/*
 * Assigns drop points to goods kinds, remembering each assignment in usedPositions while posIndex
 * walks the list.
 */
#include "game/world/delivery/SpawnPositions.h"

#include "engine/core/Log.h"

namespace {

bool HasPoints(const SpawnPositions& positions) {
    if (positions.spawnPositions.empty()) {
        engine::Log::Error("SpawnPositions: the delivery area has no drop points");
        return false;
    }
    return true;
}

}  // namespace

engine::Transform* SpawnPositions::GetSpawnPosition(int goodsID) {
    // A known kind never moves to another point; if its point is gone, it gets nullptr.
    if (const auto used = usedPositions.find(goodsID); used != usedPositions.end()) {
        return used->second ? &used->second->GetTransform() : nullptr;
    }
    if (!HasPoints(*this)) {
        return nullptr;
    }
    // Wrapped before use: with 3 points, index 3 becomes 0.
    posIndex %= static_cast<int>(spawnPositions.size());
    const engine::Ref<engine::GameObject> point = spawnPositions[static_cast<std::size_t>(posIndex)];
    usedPositions.emplace(goodsID, point);
    ++posIndex;
    return point ? &point->GetTransform() : nullptr;
}

engine::Transform* SpawnPositions::GetFurnitureSpawnPosition() {
    // The last point is not reserved, so goods kinds reach it too once enough are assigned.
    return HasPoints(*this) && spawnPositions.back() ? &spawnPositions.back()->GetTransform() : nullptr;
}
