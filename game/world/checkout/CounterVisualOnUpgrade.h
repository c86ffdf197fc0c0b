#pragma once

// The counter's length by counter licence level: the bar end moves and the box collider follows.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

struct BoxColliderInfo {
    // Where the bar end goes at this level.
    engine::Ref<engine::Transform> upgradePosition;
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};
};

class CounterVisualOnUpgrade : public engine::Component {
public:
    static constexpr float kColliderDelay = 0.04f;

    engine::Ref<engine::BoxCollider> counterBoxCollider;
    engine::Ref<engine::Transform> counterBarJoint;
    // One row per counter licence level, index = level.
    std::vector<BoxColliderInfo> upgradeInfos;

    void Start() override { ResetVisual(); }
    // The look of the bought level; level 0 keeps the scene's look, a level past the last row takes
    // the last row.
    void ResetVisual();
    void ResetVisual(int level);
};
