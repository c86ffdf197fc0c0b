/*
 * Holds the shared jackpot test and passes a multiplier on to an item's tag and decor pieces.
 */
#include "game/live/packs/JackpotUtility.h"

#include <cmath>

bool JackpotUtility::IsJackpotValue(float value) {
    // 1.05 is no jackpot and 1.5 is one; so is 0.5, as the distance counts both ways.
    return std::fabs(value - 1.f) > 0.1f;
}

void JackpotUtility::Decorate(const engine::Ref<JackpotValueTag>& tag,
                              const std::vector<engine::Ref<IOnJackpotDecor>>& decors, float value) {
    if (tag) {
        tag->Toggle(value);
    }
    for (const engine::Ref<IOnJackpotDecor>& decor : decors) {
        if (decor) {
            decor->OnJackpotDecor(value);
        }
    }
}
