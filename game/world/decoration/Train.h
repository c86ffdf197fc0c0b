#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

// The train behind the far sidewalk: at 16:30 on the clock it sounds and runs from `from` to `to`
// (local positions) in `duration` seconds. The clock passes 16:30 only while the store is open.
class Train : public engine::Component {
public:
    static constexpr int kHour = 16;
    static constexpr int kMinute = 30;

    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    float duration = 15.f;

    // Listens to the clock for the clock's life; nothing without a clock.
    void Start() override;
    void OnTimeChanged(const engine::DateTime& gameTime);
    // A run still going ends first.
    void StartTrain();
};
