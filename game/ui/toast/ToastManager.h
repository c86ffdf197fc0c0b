#pragma once

// The scene's single place for short messages and reward bursts: one toast bubble at a time slides
// in from the side, holds and slides out (a toast arriving meanwhile is dropped); reward bursts go
// to the attractors on the top-bar icons; the coffee-break banner counts down before a forced ad.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/toast/EffectFlyType.h"
#include "game/ui/toast/IOnMessageToast.h"
#include "game/utility/MonoSingleton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CoffeeTimeToast;
class EffectFlyAttractor;

class ToastManager : public MonoSingleton<ToastManager>, public IOnMessageToast {
public:
    static constexpr float kSlideInSeconds = 0.5f;
    static constexpr float kHoldSeconds = 2.f;
    static constexpr float kSlideOutSeconds = 0.3f;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> toastText;
    // The bubble, active exactly while a toast plays.
    engine::Ref<engine::RectTransform> npcToastContainer;
    float startPosX = 640.f;
    engine::Ref<engine::Image> bg;
    std::string normalBg;
    std::string warningBg;
    std::string errorBg;
    engine::Ref<CoffeeTimeToast> coffeeTimeToast;
    engine::Ref<engine::GameObject> minioffer;
    std::vector<engine::Ref<EffectFlyAttractor>> flyItems;

    void Awake() override;
    void OnDestroy() override;

    void OnShowNormalToast(const std::string& content) override;
    void OnShowToastWarning(const std::string& content) override;
    void OnShowToastError(const std::string& content) override;

    // Every attractor of the type bursts from the world position.
    void ShowFlyItem(EffectFlyType type, const glm::vec3& position);
    // The banner's 3 s countdown; an empty tween, logged, without a banner.
    engine::Tween ShowCoffeeTimeToast();
    void ShowMiniOffer();

    bool IsToastPlaying() const;

private:
    void Show(const std::string& content, const std::string& background);
};
