#include "game/data/currency/Cash.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "game/data/currency/IValueChangeable.h"

Cash Cash::Value() {
    return engine::PlayerPrefs::GetFloat(kKey, Default.value);
}

void Cash::SetValue(Cash amount) {
    engine::PlayerPrefs::SetFloat(kKey, amount.value);
}

void Cash::UpdateManual(Cash changeAmount) {
    const Cash before = Value();
    Cash after = before + changeAmount;
    if (after.value <= 0.f) {
        after = 0.f;
    }
    SetValue(after);
    IValueChangeable<Cash>::Publish(before, after);
}

std::string Cash::ToString() const {
    return engine::NumberFormat::Format(value);
}
