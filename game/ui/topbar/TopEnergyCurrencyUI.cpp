#include "game/ui/topbar/TopEnergyCurrencyUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/async/Delay.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/currency/Adapter_Energy_Text.h"
#include "game/ui/topbar/TopBarScreens.h"
#include "game/utility/TimeUtility.h"

using Fennick::Soft::MessageShortcut;

void TopEnergyCurrencyUI::Awake() {
    if (btn) {
        btn->onClick.AddListener([] { TopBarScreens::OpenPackShop(InAppShopTabEnum::Energy); });
    }
}

void TopEnergyCurrencyUI::OnEnable() {
    MessageShortcut::Sub<TopEnergyCurrencyUI, IValueChangeable<Energy>>(this);
    Refresh();
}

void TopEnergyCurrencyUI::OnDisable() {
    StopCountdown();
    MessageShortcut::UnSub<TopEnergyCurrencyUI, IValueChangeable<Energy>>(this);
}

void TopEnergyCurrencyUI::OnValueChange(Energy, Energy after) {
    StopCountdown();
    Draw(after);
    Refresh();
}

void TopEnergyCurrencyUI::Refresh() {
    const Energy now = Energy::Value();
    Draw(now);
    if (now.value < Energy::Default.value) {
        StopCountdown();
        // Linked to the destroy token, so the routine never resumes into a destroyed counter.
        countdown_ = std::make_unique<engine::CancellationTokenSource>(
            engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
        Countdown(countdown_->Token()).Forget();
    }
}

void TopEnergyCurrencyUI::Draw(Energy amount) {
    const bool full = amount.value >= Energy::Default.value;
    if (amountText) {
        Adapter_Energy_Text{}.Bind(amountText.Get(), amount);
        amountText->SetColor(full ? overFlowColor : normalColor);
    }
    if (full && countdownText) {
        countdownText->SetText("");
    }
}

void TopEnergyCurrencyUI::StopCountdown() {
    if (countdown_) {
        countdown_->Cancel();
        countdown_.reset();
    }
}

engine::Task<void> TopEnergyCurrencyUI::Countdown(engine::CancellationToken token) {
    // Counted from the stored period start, so a change below the cap does not restart the minute.
    const double elapsed = (engine::DateTime::Now() - Energy::EstimatedTimeStamp()).TotalSeconds();
    const auto wholeSeconds = static_cast<std::int64_t>(std::floor(std::max(0.0, elapsed)));
    auto remaining = static_cast<int>(Energy::HealingTime - wholeSeconds % Energy::HealingTime);
    while (remaining > 0) {
        if (countdownText) {
            countdownText->SetText(TimeUtility::Format(engine::TimeSpan::FromSeconds(remaining)));
        }
        co_await engine::Delay(1.0, engine::DelayType::Unscaled, token);
        --remaining;
    }
    countdown_.reset();
    Refresh();
}
