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
        SetEstimatedTimeStamp(DateTimeBinary::Now());
        return cap;
    }
    int value = PlayerPrefs::GetInt(kKey, cap);
    if (value < cap) {
        const DateTimeBinary::LocalTime start = EstimatedTimeStamp();
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::duration<float>>(DateTimeBinary::Now() - start);
        // Wide enough for any stored start, so a far-off date cannot overflow the count.
        const auto periods =
            static_cast<std::int64_t>(std::floor(elapsed.count() / static_cast<float>(HealingTime)));
        if (periods >= 1) {
            // Forward by whole periods only: the part of a period already run keeps counting.
            SetEstimatedTimeStamp(start + std::chrono::seconds(periods * HealingTime));
            value = static_cast<int>(std::min<std::int64_t>(cap, value + periods));
            PlayerPrefs::SetInt(kKey, value);
        }
    } else {
        SetEstimatedTimeStamp(DateTimeBinary::Now());
    }
    return value;
}

void Energy::SetValue(Energy amount) {
    if (engine::PlayerPrefs::GetInt(kKey, 0) >= Default.value && amount.value < Default.value) {
        SetEstimatedTimeStamp(DateTimeBinary::Now());
    }
    engine::PlayerPrefs::SetInt(kKey, amount.value);
}

void Energy::UpdateManual(Energy changeAmount) {
    const Energy before = Value();
    if (before.value == Default.value) {
        SetEstimatedTimeStamp(DateTimeBinary::Now());
    }
    const Energy after = ClampedSum(before.value, changeAmount.value);
    SetValue(after);
    IValueChangeable<Energy>::Publish(before, after);
}

DateTimeBinary::LocalTime Energy::EstimatedTimeStamp() {
    if (!engine::PlayerPrefs::HasKey(kTimeStampKey)) {
        return DateTimeBinary::Now();
    }
    return DateTimeBinary::FromBinary(engine::PlayerPrefs::GetLong(kTimeStampKey));
}

void Energy::SetEstimatedTimeStamp(DateTimeBinary::LocalTime time) {
    engine::PlayerPrefs::SetLong(kTimeStampKey, DateTimeBinary::ToBinary(time));
}
