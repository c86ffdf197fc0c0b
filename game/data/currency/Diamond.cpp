#include "game/data/currency/Diamond.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/currency/IValueChangeable.h"

Diamond Diamond::Value() {
    return engine::PlayerPrefs::GetInt(kKey, Default.value);
}

void Diamond::SetValue(Diamond amount) {
    engine::PlayerPrefs::SetInt(kKey, amount.value);
}

void Diamond::UpdateManual(Diamond changeAmount) {
    const Diamond before = Value();
    const Diamond after = ClampedSum(before.value, changeAmount.value);
    SetValue(after);
    IValueChangeable<Diamond>::Publish(before, after);
}
