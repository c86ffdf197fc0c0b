#include "game/data/currency/Energy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/currency/IValueChangeable.h"

Energy Energy::Value() {
    using engine::PlayerPrefs;
    const int cap = Default.value;
    if (!PlayerPrefs::HasKey(kKey)) {
        PlayerPrefs::SetInt(kKey, cap);
        SetEstimatedTimeStamp(engine::DateTime::Now());
        return cap;
    }
    int value = PlayerPrefs::GetInt(kKey, cap);
    if (value < cap) {
        const engine::DateTime start = EstimatedTimeStamp();
        const auto elapsed = static_cast<float>((engine::DateTime::Now() - start).TotalSeconds());
        // Wide enough for any stored start, so a far-off date cannot overflow the count.
        const auto periods = static_cast<std::int64_t>(std::floor(elapsed / static_cast<float>(HealingTime)));
        if (periods >= 1) {
            // Forward by whole periods only: the part of a period already run keeps counting.
            SetEstimatedTimeStamp(start +
                                  engine::TimeSpan::FromSeconds(static_cast<double>(periods * HealingTime)));
            value = static_cast<int>(std::min<std::int64_t>(cap, value + periods));
            PlayerPrefs::SetInt(kKey, value);
        }
    } else {
        SetEstimatedTimeStamp(engine::DateTime::Now());
    }
    return value;
}

void Energy::SetValue(Energy amount) {
    if (engine::PlayerPrefs::GetInt(kKey, 0) >= Default.value && amount.value < Default.value) {
        SetEstimatedTimeStamp(engine::DateTime::Now());
    }
    engine::PlayerPrefs::SetInt(kKey, amount.value);
}

void Energy::UpdateManual(Energy changeAmount) {
    const Energy before = Value();
    if (before.value == Default.value) {
        SetEstimatedTimeStamp(engine::DateTime::Now());
    }
    const Energy after = ClampedSum(before.value, changeAmount.value);
    SetValue(after);
    IValueChangeable<Energy>::Publish(before, after);
}

engine::DateTime Energy::EstimatedTimeStamp() {
    if (!engine::PlayerPrefs::HasKey(kTimeStampKey)) {
        return engine::DateTime::Now();
    }
    return engine::DateTime::FromBinary(engine::PlayerPrefs::GetLong(kTimeStampKey)).ToLocalTime();
}

void Energy::SetEstimatedTimeStamp(engine::DateTime time) {
    engine::PlayerPrefs::SetLong(kTimeStampKey, time.ToLocalTime().ToBinary());
}
