/*
 * Runs a native ad display with a delayed close button. Show stores the callback, turns the
 * display on and starts a countdown that lowers time once per scaled second; OnClose ignores
 * clicks until time has reached m_time_to_close, then hides the display and hands control back
 * through the callback. With no ad available the callback runs straight away.
 */
#include "game/live/ads/AdNetworkNativeInters.h"

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/live/ads/AdNetworkNative.h"
#include "game/live/ads/Ads.h"

namespace {

std::string CountdownText(int time) {
    if (time < 0) {
        return "Skip ads";
    }
    return "Skip ads after " + std::to_string(time) + " second" + (time == 1 ? "" : "s");
}

}  // namespace

void AdNetworkNativeInters::Awake() {
    MonoAds::Awake();
    if (m_button) {
        closeListener_ = m_button->onClick.AddListener([this] { OnClose(); });
    }
}

void AdNetworkNativeInters::OnDestroy() {
    countdown_.Cancel();
    if (m_button) {
        m_button->onClick.RemoveListener(closeListener_);
    }
    MonoAds::OnDestroy();
}

bool AdNetworkNativeInters::Available() {
    return Ads<AdNetworkNative>::Get(key).Available();
}

void AdNetworkNativeInters::Show(std::function<void()> callback, bool) {
    if (!Available()) {
        if (callback) {
            callback();
        }
        return;
    }
    m_callback = std::move(callback);
    if (m_ads_display) {
        m_ads_display->SetActive(true);
    }
    StartCountdown();
}

void AdNetworkNativeInters::StartCountdown() {
    countdown_.Cancel();
    countdown_ = engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()});
    time = m_wait_time;
    // The state comes in as parameters, not captures: the coroutine outlives this temporary
    // lambda, and captures would dangle.
    [](AdNetworkNativeInters& self, engine::CancellationToken token) -> engine::Task<void> {
        // With the defaults 3 and -2 the label counts 3, 2, 1, 0 and then reads "Skip ads"; that
        // last pass lowers time to -2 before its delay, so the button works from about four
        // seconds on.
        while (self.m_time_to_close < self.time) {
            if (self.m_label) {
                self.m_label->SetText(CountdownText(self.time));
            }
            --self.time;
            co_await engine::Delay(1.0, engine::DelayType::Scaled, token);
        }
    }(*this, countdown_.Token())
                                                                            .Forget();
}

void AdNetworkNativeInters::OnClose() {
    if (time > m_time_to_close) {
        return;
    }
    if (m_ads_display) {
        m_ads_display->SetActive(false);
    }
    // Emptied before the call, so a callback that calls Show again keeps its new callback.
    std::function<void()> callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) {
        callback();
    }
}
