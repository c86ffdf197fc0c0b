/*
 * A click reports the tab's index through onTabChanged and changes nothing by itself; colours and
 * page follow when SetSelected is called in answer.
 */
#include "game/ui/ordershop/ShopTabGroupItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/utility/EngineUtilityExtension.h"

void ShopTabGroupItem::Awake() {
    EngineUtilityExtension::ListenClick(button, this, &ShopTabGroupItem::OnClick);
}

// May run again: the new index and callback replace the old ones, so no click is reported twice.
void ShopTabGroupItem::Init(int index, std::function<void(int)> tabChanged) {
    indexTab = index;
    onTabChanged = std::move(tabChanged);
}

void ShopTabGroupItem::SetSelected(bool selected) {
    if (bgImg) {
        bgImg->SetColor(selected ? bgSelectedColor : bgDeselectedColor);
    }
    if (icon) {
        icon->SetColor(selected ? iconSelectedColor : iconDeselectedColor);
    }
    if (itemTitleText) {
        itemTitleText->SetColor(selected ? titleSelectedColor : titleDeselectedColor);
    }
    if (targetObject) {
        targetObject->SetActive(selected);
    }
}

void ShopTabGroupItem::OnClick() {
    // Empty until Init, so an earlier click does nothing.
    if (onTabChanged) {
        onTabChanged(indexTab);
    }
}
