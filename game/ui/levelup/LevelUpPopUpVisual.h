#pragma once

// The level-up screen's show: the panel grows in, the experience bar fills, confetti bursts and the
// badge punches as its number turns from the old level to the new one, while the main music dips.
// The screen takes no input until the show has ended, unless ReadyToInteract lets it.

#include "engine/core/Ref.h"
#include "game/utility/PopUpVisual.h"

namespace engine {
class CanvasGroup;
class ParticleEffect;
class RectTransform;
class Sequence;
class Text;
}  // namespace engine

class LevelUpPopUp;
class ShinyTweener;

class LevelUpPopUpVisual : public PopUpVisual {
public:
    static constexpr const char* kConfettiSound = "confetti";
    // The music's dip: seconds, least percentage, bend point.
    static constexpr float kBendSeconds = 3.f;
    static constexpr float kBendLeastPercentage = 0.1f;
    static constexpr float kBendPoint = 0.1f;

    engine::Ref<LevelUpPopUp> popUp;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> popupContainer;
    engine::Ref<engine::RectTransform> icon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<ShinyTweener> shinyTweener;
    engine::Ref<engine::ParticleEffect> confetti;
    engine::Ref<engine::RectTransform> levelExp;
    // Widths of the fill, which keeps its anchors together so that its size delta is its size.
    float xStartSize = 0.f;
    float xEndSize = 100.f;

    // Lets the player tap before the show has ended; always true.
    bool ReadyToInteract();

    // 1.4 s.
    engine::Tween Visual_Show() override;
    // 0.4 s.
    engine::Tween Visual_Hide() override;

private:
    void ShowLevel(int level) const;
    void SetInteractable(bool interactable) const;
    int LevelToShow() const;
};
