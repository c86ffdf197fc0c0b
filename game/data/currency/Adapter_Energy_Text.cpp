#include "game/data/currency/Adapter_Energy_Text.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

void Adapter_Energy_Text::Bind(engine::Text* text, const Energy& amount) {
    if (text) {
        text->SetText(engine::NumberFormat::Format(amount.value, "N0", engine::Culture::Display()));
    }
}
