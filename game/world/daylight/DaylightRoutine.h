#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/world/daylight/ColorGradient.h"

// Blends the scene's main light and sky between their day look (1 on the gradients) and night look
// (0) whenever the clock's day state changes: up to day before 17:00, down to night from then on.
class DaylightRoutine : public engine::Component {
public:
    static constexpr float kBlendSeconds = 5.f;
    // The sky material's colour that the blend drives.
    static constexpr const char* kSkyTint = "_Tint";

    engine::Ref<engine::Light> mainLight;
    ColorGradient mainLightColor;
    ColorGradient skyColor;
    std::shared_ptr<engine::Material> skyMaterial;

    // Takes the look of the current hour at once and listens to the clock; nothing without a clock.
    void Start() override;
    void OnDestroy() override;
    // Any blend still running ends first; the new one runs kBlendSeconds.
    void OnTimeChanged();

private:
    void Apply(float value, bool intensityToo);
    static bool IsBeforeDusk();

    bool listening_ = false;
};
