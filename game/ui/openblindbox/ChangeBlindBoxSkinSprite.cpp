/*
 * Puts one blind box's sprites on the drawn slots. Apply looks the box up in the skin asset,
 * merges its usable entries into customSkin, pushes that map to the slot images and then selects
 * the repacked skin on the skeleton.
 */
#include "game/ui/openblindbox/ChangeBlindBoxSkinSprite.h"

#include <algorithm>

void ChangeBlindBoxSkinSprite::Apply(const std::string& boxName) {
    const BlindBoxSkinInfo* info = skinInfoSO ? skinInfoSO->GetSkinInfo(boxName) : nullptr;
    if (!info) {
        return;
    }
    if (!customSkin) {
        customSkin = std::make_unique<std::map<std::string, std::string>>();
    }
    for (const SkinAttachmentInfo& entry : info->Attachments) {
        const auto slot = slots.find(entry.SlotName);
        const auto held = templateAttachments.find(entry.SlotName);
        // An entry counts when its slot is drawn, the template skin holds its attachment for that
        // slot, and it names a sprite.
        if (slot == slots.end() || held == templateAttachments.end() || entry.Sprite.empty() ||
            std::find(held->second.begin(), held->second.end(), entry.AttachmentName) == held->second.end()) {
            continue;
        }
        (*customSkin)[entry.SlotName] = entry.Sprite;
    }
    for (const auto& [slotName, sprite] : *customSkin) {
        if (const engine::Ref<engine::Image>& image = slots[slotName]) {
            image->SetSprite(sprite);
        }
    }
    if (skeletonGraphic) {
        // The skin is added once and selected again on later calls.
        if (!skeletonGraphic->HasSkin(RepackedSkinName)) {
            skeletonGraphic->AddSkin(RepackedSkinName);
        }
        skeletonGraphic->SetSkin(RepackedSkinName);
    }
}
