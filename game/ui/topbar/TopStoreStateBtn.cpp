#include "game/ui/topbar/TopStoreStateBtn.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/utility/UXUtility.h"
#include "game/world/clock/GameClock.h"

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kOpenedWait = 1.f;
constexpr float kFlattenDelay = 0.1f;
constexpr float kPulseSeconds = 1.f;
constexpr float kPulseGrowth = 1.1f;
constexpr int kLastOpeningHour = 20;

}  // namespace

void TopStoreStateBtn::Awake() {
    if (storeStateButton) {
        storeStateButton->onClick.AddListener([this] { OnClick(); });
    }
}

void TopStoreStateBtn::Start() {
    GameClock* clock = GameClock::Instance();
    if (!clock) {
        engine::Log::Error("TopStoreStateBtn: no game clock in the scene; the banner stays as built");
        return;
    }
    clock->AddTimeShiftListener(this, [this](DayState state) { OnDayStateChanged(state); });
    clock->AddDayStartListener(this, [this] { ShowOpenedLook(); });
    if (clock->IsStoreOpening()) {
        ShowOpenedLook();
    } else {
        ShowClosedLook();
    }
}

void TopStoreStateBtn::OnDestroy() {
    StopAnimations(false);
    if (GameClock* clock = GameClock::Instance()) {
        clock->RemoveTimeShiftListener(this);
        clock->RemoveDayStartListener(this);
    }
}

void TopStoreStateBtn::TutToggleState(bool state) {
    GetGameObject().SetActive(state);
}

void TopStoreStateBtn::ShowClosedLook() {
    if (text) {
        text->SetText(kOpenNow);
    }
    StopAnimations(true);
    if (!container) {
        return;
    }
    container->GetGameObject().SetActive(true);
    SetBannerY(upPosY);
    const glm::vec3 scale = container->GetTransform().LocalScale();
    container->GetTransform().SetLocalScale({scale.x, 0.f, scale.z});

    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    auto getY = [this] { return BannerY(); };
    auto setY = [this](float y) { SetBannerY(y); };
    slide_ = tweens.CreateSequence()
                 .Append(tweens.To<float>(getY, setY, downPosY, kSlideSeconds).SetEase(engine::Ease::OutBack))
                 .Join(tweens.Scale(container->GetTransform(), glm::vec3(1.f), kScaleSeconds)
                           .SetEase(engine::Ease::Linear))
                 .AppendCallback([this] {
                     if (!backgroundImg) {
                         return;
                     }
                     backgroundImg->GetTransform().SetLocalScale(glm::vec3(1.f));
                     pulse_ = engine::Engine::Current()
                                  .Tweens()
                                  .Scale(backgroundImg->GetTransform(), kPulseGrowth, kPulseSeconds)
                                  .SetEase(engine::Ease::InQuad)
                                  .SetLoops(-1, engine::LoopType::Yoyo);
                 })
                 .SetTarget(this);
}

void TopStoreStateBtn::ShowOpenedLook() {
    if (text) {
        text->SetText(kOpening);
    }
    // A slide-in still running would fight the slide-out.
    StopAnimations(false);
    if (backgroundImg) {
        backgroundImg->GetTransform().SetLocalScale(glm::vec3(1.f));
    }
    if (!container) {
        return;
    }
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    auto getY = [this] { return BannerY(); };
    auto setY = [this](float y) { SetBannerY(y); };
    engine::Ref<engine::RectTransform> banner = container;
    slide_ =
        tweens.CreateSequence()
            .AppendInterval(kOpenedWait)
            .Append(tweens.To<float>(getY, setY, upPosY, kSlideSeconds).SetEase(engine::Ease::InBack))
            .Insert(
                kOpenedWait + kFlattenDelay,
                tweens.ScaleY(container->GetTransform(), 0.f, kScaleSeconds).SetEase(engine::Ease::Linear))
            .AppendCallback([banner] {
                if (banner) {
                    banner->GetGameObject().SetActive(false);
                }
            })
            .SetTarget(this);
}

void TopStoreStateBtn::OnClick() {
    GameClock* clock = GameClock::Instance();
    if (!clock || clock->IsStoreOpening() || clock->GameTime().Hour() > kLastOpeningHour) {
        return;
    }
    clock->StartNewDay();
    UXUtility::PlaySfx("day_open");
}

void TopStoreStateBtn::OnDayStateChanged(DayState state) {
    const GameClock* clock = GameClock::Instance();
    if (state == DayState::Day && clock && !clock->IsStoreOpening()) {
        ShowClosedLook();
    }
}

void TopStoreStateBtn::StopAnimations(bool complete) {
    slide_.Kill(complete);
    pulse_.Kill(complete);
}

float TopStoreStateBtn::BannerY() const {
    return container ? container->AnchoredPosition().y : 0.f;
}

void TopStoreStateBtn::SetBannerY(float y) {
    if (container) {
        container->SetAnchoredPosition({container->AnchoredPosition().x, y});
    }
}
