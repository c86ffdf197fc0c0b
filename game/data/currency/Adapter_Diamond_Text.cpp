#include "game/data/currency/Adapter_Diamond_Text.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

void Adapter_Diamond_Text::Bind(engine::Text* text, const Diamond& amount) {
    if (text) {
        text->SetText(engine::NumberFormat::Format(amount.value, "N0", engine::Culture::Display()));
    }
}
