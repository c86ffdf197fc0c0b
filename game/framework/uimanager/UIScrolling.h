#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace Vantor::UIManager::Runtime {

// Scrolls a raw image's texture rectangle by `speed` texture units a second, keeping its size.
class UIScrolling : public engine::Component {
public:
    glm::vec2 speed{0.f};
    engine::Ref<engine::RawImage> image;

    void Update() override;
};

}  // namespace Vantor::UIManager::Runtime
