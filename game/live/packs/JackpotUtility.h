#pragma once

// When a pack item's multiplier counts as a jackpot, and the pieces that follow it.

#include <vector>

#include "engine/core/Ref.h"
#include "game/live/packs/IOnJackpotDecor.h"
#include "game/live/packs/JackpotValueTag.h"

class JackpotUtility {
public:
    JackpotUtility() = delete;

    // 1 is no jackpot; so is anything within 0.1 of it.
    static bool IsJackpotValue(float value);
    // Toggles the tag and tells every decor piece the value; missing pieces are skipped.
    static void Decorate(const engine::Ref<JackpotValueTag>& tag,
                         const std::vector<engine::Ref<IOnJackpotDecor>>& decors, float value);
};
