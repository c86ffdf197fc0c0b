#pragma once

#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Sets the scale factor of the root canvas on its object.
//   ConstantPixelSize:   the given factor.
//   ScaleWithScreenSize: the screen against a reference resolution, blending the width ratio (match 0)
//                        and the height ratio (match 1) in log space, so 0.5 weighs both alike.
class CanvasScaler final : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    const glm::vec2& ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& resolution);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    float ComputeScaleFactor(const glm::vec2& screenSize) const;

    void OnUiEnable() override { Changed(); }
    void OnUiDisable() override { Changed(); }

private:
    void Changed();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.f;
    glm::vec2 referenceResolution_{800.f, 600.f};
    float match_ = 0.f;
};

}  // namespace engine
