#pragma once

// The shared part of the pack-shop items that give a currency for a watched rewarded ad: 10 times
// the jackpot, cut to a whole number, each time an ad is watched to the end.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/live/packs/IJackpotPackage.h"
#include "game/live/packs/IOnJackpotDecor.h"
#include "game/live/packs/JackpotValueTag.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class FreeWithAdsPackageUI : public engine::Component, public IJackpotPackage {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kNoAds = "No Ads available!";

    engine::Ref<engine::Text> value;
    engine::Ref<engine::Button> button;
    engine::Ref<JackpotValueTag> jackpotValueTag;
    std::vector<engine::Ref<IOnJackpotDecor>> jackpotDecors;
    float jackpotValue = 1.f;

    void Awake() override;
    void Init(float jackpotRdValue) override;

    int Amount() const;

protected:
    // 10 before the jackpot.
    virtual int BaseAmount() const = 0;
    // Adds an amount to the currency and flies its effect from a position; callable after the
    // item is gone.
    virtual std::function<void(int amount, const glm::vec3& from)> Granter() const = 0;

private:
    void OnTap();
};
