#pragma once

// A full-screen native ad shown after an interstitial: its close button works only once the
// countdown has run down to "Skip ads".

#include <functional>
#include <string>

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/live/ads/IInters.h"
#include "game/live/ads/MonoAds.h"

namespace engine {
class Text;
}  // namespace engine

class AdNetworkNativeInters : public MonoAds<AdNetworkNativeInters, IInters> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"native-inters"};

    AdNetworkNativeInters(std::string key, engine::GameObject* adsDisplay, engine::Button* button,
                          engine::Text* label, int waitTime = 3, int timeToClose = -2)
        : MonoAds(std::move(key)),
          m_ads_display(adsDisplay),
          m_button(button),
          m_label(label),
          m_wait_time(waitTime),
          m_time_to_close(timeToClose) {}

    void Awake() override;
    void OnDestroy() override;

    // load_new_ads is not read: the native unit of the key loads by itself.
    void Show(std::function<void()> callback, bool load_new_ads) override;
    // Throws std::out_of_range when the key has no native unit.
    bool Available() override;

private:
    void OnClose();
    void StartCountdown();

    engine::GameObject* m_ads_display;
    // Held weakly: the button may go before this unit does.
    engine::Ref<engine::Button> m_button;
    engine::Text* m_label;
    int m_wait_time;
    int m_time_to_close;
    std::function<void()> m_callback;
    int time = 3;
    int closeListener_ = 0;
    engine::CancellationTokenSource countdown_;
};
