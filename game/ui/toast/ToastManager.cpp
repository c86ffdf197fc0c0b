/*
 * Plays message toasts and passes reward bursts, the coffee banner and the mini offer to the
 * objects that draw them. The message callbacks arrive through the subscription made in Awake and
 * differ only in the background they give Show. Show uses the bubble's active flag as its busy
 * state: set before the sequence is built, cleared by the sequence's last step.
 */
#include "game/ui/toast/ToastManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/messages/Message.h"
#include "game/ui/toast/CoffeeTimeToast.h"
#include "game/ui/toast/EffectFlyAttractor.h"

using Fennick::Soft::Message;

void ToastManager::Awake() {
    MonoSingleton::Awake();
    Message::Use<std::string>().With(this).Sub(Toast);
}

void ToastManager::OnDestroy() {
    Message::Use<std::string>().With(this).UnSub(Toast);
    // Stops a toast that is still playing; Show makes this object the target of its sequence so
    // that it can be found here.
    engine::Engine::Current().Tweens().Kill(this);
    MonoSingleton::OnDestroy();
}

void ToastManager::OnShowNormalToast(const std::string& content) {
    Show(content, normalBg);
}

void ToastManager::OnShowToastWarning(const std::string& content) {
    Show(content, warningBg);
}

void ToastManager::OnShowToastError(const std::string& content) {
    Show(content, errorBg);
}

bool ToastManager::IsToastPlaying() const {
    return npcToastContainer && npcToastContainer->GetGameObject().ActiveSelf();
}

void ToastManager::Show(const std::string& content, const std::string& background) {
    if (!npcToastContainer) {
        engine::Log::Error("ToastManager: no toast bubble to show '" + content + "'");
        return;
    }
    // Toasts do not queue.
    if (IsToastPlaying()) {
        return;
    }
    if (toastText) {
        toastText->SetText(content);
    }
    if (bg) {
        bg->SetSprite(background);
    }
    engine::Ref<engine::RectTransform> bubble = npcToastContainer;
    // Captures a reference to the bubble instead of this, and tests it each time because the
    // bubble may be destroyed in mid-toast. Only x moves; y stays as laid out.
    auto setX = [bubble](float x) {
        if (bubble) {
            bubble->SetAnchoredPosition({x, bubble->AnchoredPosition().y});
        }
    };
    auto getX = [bubble] { return bubble ? bubble->AnchoredPosition().x : 0.f; };
    // Returns a callable instead of acting, so one helper serves both the immediate call below and
    // the closing step of the sequence.
    auto setActive = [bubble](bool active) {
        return [bubble, active] {
            if (bubble) {
                bubble->GetGameObject().SetActive(active);
            }
        };
    };
    setX(startPosX);
    // Showing from this call on, so a second toast in the same frame is dropped.
    setActive(true)();
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // The bubble slides from startPosX to 0 and back, taking 0.5 + 2 + 0.3 = 2.8 s. Switching it
    // off at the end is what lets the next toast in.
    tweens.CreateSequence()
        .Append(tweens.To<float>(getX, setX, 0.f, kSlideInSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(kHoldSeconds)
        .Append(tweens.To<float>(getX, setX, startPosX, kSlideOutSeconds).SetEase(engine::Ease::InBack))
        .AppendCallback(setActive(false))
        .SetTarget(this);
}

void ToastManager::ShowFlyItem(EffectFlyType type, const glm::vec3& position) {
    for (const engine::Ref<EffectFlyAttractor>& attractor : flyItems) {
        if (attractor && attractor->EffectFlyType() == type) {
            attractor->Fly(type, position);
        }
    }
}

engine::Tween ToastManager::ShowCoffeeTimeToast() {
    if (!coffeeTimeToast) {
        engine::Log::Error("ToastManager: no coffee-time banner");
        return {};
    }
    return coffeeTimeToast->Visual_Show();
}

void ToastManager::ShowMiniOffer() {
    // Only switches the object on; nothing in this class switches it off again.
    if (minioffer) {
        minioffer->SetActive(true);
    }
}
