/*
 * Fills one line with an icon and a text and shows it, or hides it when both are empty.
 */
#include "game/ui/levelup/DescriptionItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DescriptionItem::Init(const std::string& iconSpr, const std::string& description) {
    if (iconSpr.empty() && description.empty()) {
        Deactive();
        return;
    }
    // Needed because lines are reused: an earlier Deactive may have left this one off.
    GetGameObject().SetActive(true);
    if (descriptionText) {
        descriptionText->SetText(description);
    }
    if (icon) {
        icon->GetGameObject().SetActive(!iconSpr.empty());
        icon->SetSprite(iconSpr);
    }
}

void DescriptionItem::Deactive() {
    GetGameObject().SetActive(false);
}
