#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A directional light shining along its transform's forward (+z). The renderer uses the first
// GlRenderer::kMaxLights enabled lights.
class Light : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    const glm::vec3& Color() const { return color_; }
    void SetColor(const glm::vec3& colour) { color_ = colour; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // The way the light travels, in world space.
    glm::vec3 Direction() const;

private:
    glm::vec3 color_{1.f, 0.96f, 0.9f};
    float intensity_ = 1.f;
};

}  // namespace engine
