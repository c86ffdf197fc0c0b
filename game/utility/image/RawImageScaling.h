#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

// Fits the raw image on its object into maxSize, keeping its texture's aspect ratio: a frame after
// each enable, so the texture set along with the enable is the one measured.
class RawImageScaling : public engine::Component {
public:
    glm::vec2 maxSize{1500.f, 789.f};
    engine::Ref<engine::RawImage> rawImage;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // As wide as maxWidth unless that makes it taller than maxHeight; then as tall as maxHeight.
    static glm::vec2 GetFittedSize(int texWidth, int texHeight, float maxWidth, float maxHeight);

private:
    engine::Task<void> FitAfterAFrame(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> fitting_;
};
