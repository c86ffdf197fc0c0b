#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// One of the icons along the top of the blind-box screen, one per blind box of the carton: the
// blind box's likely content until it is opened, then what it held, with a glow.
class BlindBoxTopMaskIcon : public engine::Component {
public:
    static constexpr float PunchScale = 0.25f;
    static constexpr float PunchSeconds = 0.5f;
    static constexpr float SwapAfterSeconds = 0.2f;
    static constexpr float GlowSeconds = 1.2f;

    engine::Ref<engine::Image> maskIcon;
    // The image effect: a glow behind the icon that pulses while on.
    engine::Ref<engine::Image> effect;

    // Hidden, the effect off and stopped.
    void ResetState();
    // Shows the icon; an empty icon hides the slot.
    void SetIcon(const std::string& icon);
    // Punches at once; after 0.2 s shows the icon with its effect playing.
    void PlayEffect(const std::string& icon);

    bool EffectPlaying() const { return effectTweener.IsActive(); }

    void OnDestroy() override;

private:
    engine::Tween effectTweener;
    engine::Tween punch;
};
