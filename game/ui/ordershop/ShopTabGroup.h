#pragma once

// The tab bar of a shop: exactly one of its tabs is selected and shows its page.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ordershop/ShopTabGroupItem.h"

class ShopTabGroup : public engine::Component {
public:
    std::vector<engine::Ref<ShopTabGroupItem>> tabItems;

    // Gives each tab its index, in order, and this group's SetSelected as its callback.
    void Awake() override;
    void SetSelected(int selectedIndex);

private:
    void BindTabs();
};
