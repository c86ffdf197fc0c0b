#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Changed();
}

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = std::max(factor, 0.01f);
    Changed();
}

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution) {
    referenceResolution_ = glm::max(resolution, glm::vec2(1.f));
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.f, 1.f);
    Changed();
}

float CanvasScaler::ComputeScaleFactor(const glm::vec2& screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Changed() {
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
        canvas->DriveTransform();
    }
}

}  // namespace engine
