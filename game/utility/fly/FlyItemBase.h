#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "game/framework/statics/StaticSlot.h"
#include "game/utility/fly/IFlyItem.h"

// What the two kinds of flying icon share: their aim, their arrival at the target (a light
// vibration, the target's punch, the way back to the pool) and the end of a flight cut short.
class FlyItemBase : public engine::UiBehaviour, public IFlyItem {
public:
    // The pool the icons come from and go back to.
    static constexpr const char* kPoolName = "UIEffectPool";

    // The game's light vibration, run at each arrival; installed at start-up.
    static constinit inline framework::StaticSlot<void (*)()> VibrateLight;

    // Set on the template.
    engine::Ref<engine::Image> icon;
    // The template carries a trail that needs estimatedTrailDelay seconds after arrival to fade.
    bool usingTrail = false;
    float estimatedTrailDelay = 0.5f;
    float flyDuration = 0.5f;
    // Staggers the icons of a burst by delayBetween seconds per index.
    bool usingIndexDelay = false;
    float delayBetween = 0.05f;

    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    void Init(const std::string& sprite, int index, const glm::vec3& startPos,
              engine::Transform* target) override;

    int Index() const { return index; }

    void OnUiEnable() override;
    // Stops the flight without completing it: no callback of a flight cut short runs.
    void OnUiDisable() override;

protected:
    // Where the target is now, in world space.
    glm::vec3 TargetPosition() const;
    engine::Transform& IconTransform() const;
    // Plays `flight` as the icon's flight; at its end the icon arrives, then `callBack` hears.
    void Fly(engine::Sequence flight, std::function<void(int)> callBack);

    int index = 0;
    glm::vec3 originPos{0.f};
    engine::Ref<engine::GameObject> targetPos;

private:
    void OnDestinationReached();
    void ReturnToPool();
    engine::Task<void> ReturnAfterTrail(engine::CancellationToken token);

    engine::Sequence cachedSequence;
    std::unique_ptr<engine::CancellationTokenSource> trailWait_;
};
