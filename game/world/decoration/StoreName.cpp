/*
 * Draws the store name as a generated label texture. Enabling subscribes first and then feeds the
 * saved name through OnChanged, the same path a published name takes.
 */
#include "game/world/decoration/StoreName.h"

#include <algorithm>

#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"

void StoreName::OnEnable() {
    Fennick::Soft::Message::Use<std::string>().With(this).Sub(ChangeStoreName);
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (saves && saves->PlayerSaveData) {
        OnChanged(saves->PlayerSaveData->StoreName());
    }
}

void StoreName::OnDisable() {
    Fennick::Soft::Message::Use<std::string>().With(this).UnSub(ChangeStoreName);
}

void StoreName::OnChanged(const std::string& newName) {
    shown_ = newName;
    if (text) {
        engine::MaterialPropertyBlock block;
        // Reading the block first keeps the renderer's other overrides.
        text->GetPropertyBlock(block);
        // The label texture takes no colons inside its text.
        std::string label = newName;
        // Colons separate the fields of the texture key: "A:B" in the default colour becomes
        // "label:A B:F2EDE0".
        std::replace(label.begin(), label.end(), ':', ' ');
        block.SetTexture(engine::shader_property::kMainTex, "label:" + label + ":" + textColor);
        text->SetPropertyBlock(block);
    }
}
