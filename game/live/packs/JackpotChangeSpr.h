#pragma once

// Swaps an image between its normal and its jackpot sprite as the multiplier says.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/live/packs/IOnJackpotDecor.h"

namespace engine {
class Image;
}  // namespace engine

class JackpotChangeSpr : public engine::Component, public IOnJackpotDecor {
public:
    engine::Ref<engine::Image> targetImg;
    std::string normalSpr;
    std::string jackpotSpr;

    void OnJackpotDecor(float value) override;
};
