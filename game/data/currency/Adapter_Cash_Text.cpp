#include "game/data/currency/Adapter_Cash_Text.h"

#include <cmath>

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

void Adapter_Cash_Text::Bind(engine::Text* text, const Cash& amount) {
    if (!text) {
        return;
    }
    const bool whole = std::fmod(amount.value, 1.f) == 0.f;
    text->SetText(
        engine::NumberFormat::Format(amount.value, whole ? "0" : "0.##", engine::Culture::Display()));
}
