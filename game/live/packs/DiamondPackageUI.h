#pragma once

// A pack-shop item that sells one of the six diamond packs, its diamonds times the jackpot.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/live/packs/IJackpotPackage.h"
#include "game/live/packs/IOnJackpotDecor.h"
#include "game/live/packs/JackpotValueTag.h"
#include "game/live/packs/Packs.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DiamondPackageUI : public engine::Component, public IJackpotPackage {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    PackType pack = PackType::DiamondPack1;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<JackpotValueTag> jackpotValueTag;
    std::vector<engine::Ref<IOnJackpotDecor>> jackpotDecors;
    float jackpotValue = 1.f;

    void Init(float jackpotRdValue) override;
    void OnEnable() override;
    void OnDisable() override;

    // The pack's diamonds times the jackpot, halves to even: what is shown and granted.
    int Amount() const;

private:
    void Redraw();
    void OnTap();

    engine::UiListenerId listener = 0;
};
