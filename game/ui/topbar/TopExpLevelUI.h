#pragma once

// The owner's level and the experience within it, following every experience change; a rise in
// level shows the level-up screen for the new level, and a tap opens the upgrade shop.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/records/IOnExpValueChangeable.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class TopExpLevelUI : public engine::Component, public IOnExpValueChangeable {
public:
    engine::Ref<engine::Button> btn;
    // 0 to 1: the experience within the level over the level's Exp.
    engine::Ref<engine::Slider> expSlider;
    engine::Ref<engine::Text> levelText;

    void Awake() override;
    void OnDestroy() override;
    void OnValueChange(int before, int after) override;
};
