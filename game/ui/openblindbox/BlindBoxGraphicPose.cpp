/*
 * Turns the animation on track 0, chosen by name, into a scale, a tilt and a lift computed from
 * its progress, and writes them to the transform and the lid. With no entry or another name, both
 * go back to the rest pose.
 */
#include "game/ui/openblindbox/BlindBoxGraphicPose.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

void BlindBoxGraphicPose::LateUpdate() {
    if (!skeleton) {
        return;
    }
    float scale = 1.f;
    float tilt = 0.f;
    float lift = 0.f;
    if (const auto entry = skeleton->GetCurrent(0)) {
        const float t =
            entry->duration > 0.f ? std::clamp(entry->trackTime / entry->duration, 0.f, 1.f) : 1.f;
        constexpr float kTau = 6.2831853f;
        if (entry->animation == "appear") {
            scale = 0.2f + 0.8f * t;
        } else if (entry->animation == "idle_close") {
            scale = 1.f + 0.02f * std::sin(t * kTau);
        } else if (entry->animation == "loop_tap") {
            // Two full swings that die out: at t = 0.125 the sine is 1 and the tilt 8 * 0.875 = 7.
            tilt = 8.f * std::sin(t * 2.f * kTau) * (1.f - t);
            scale = 1.f + 0.06f * std::sin(t * kTau / 2.f);
        } else if (entry->animation == "open") {
            lift = 160.f * t;
            tilt = 20.f * t;
        }
    }
    GetTransform().SetLocalScale(glm::vec3(scale));
    GetTransform().SetLocalEulerAngles({0.f, 0.f, tilt});
    if (lid) {
        lid->SetAnchoredPosition({0.f, lift});
        lid->SetLocalEulerAngles({0.f, 0.f, -tilt});
    }
}
