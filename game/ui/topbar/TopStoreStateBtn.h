#pragma once

// The open-store banner under the top bar: while the store is closed it slides down reading
// "Open now" and pulses, and a tap opens the store for the day (up to 20:59); once the day starts
// it reads "Opening", then slides up and hides.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/world/clock/DayState.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class TopStoreStateBtn : public engine::Component {
public:
    static constexpr const char* kOpenNow = "Open now";
    static constexpr const char* kOpening = "Opening";

    // The banner that slides, at anchored height upPosY when tucked away and downPosY when shown.
    engine::Ref<engine::RectTransform> container;
    float upPosY = 160.f;
    float downPosY = 60.f;
    // Pulses while the banner waits for a tap.
    engine::Ref<engine::RectTransform> backgroundImg;
    engine::Ref<engine::Button> storeStateButton;
    engine::Ref<engine::Text> text;

    engine::Button* StoreStateButton() const { return storeStateButton.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // For the tutorials: shows or hides the whole open-store button.
    void TutToggleState(bool state);

private:
    void ShowClosedLook();
    void ShowOpenedLook();
    void OnClick();
    void OnDayStateChanged(DayState state);
    void StopAnimations(bool complete);
    float BannerY() const;
    void SetBannerY(float y);

    engine::Sequence slide_;
    engine::Tween pulse_;
};
