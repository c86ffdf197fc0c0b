/*
 * Numbers the tabs by their place and routes a click on one through SetSelected, which lights the
 * tab with the matching index and turns the others off.
 */
#include "game/ui/ordershop/ShopTabGroup.h"

void ShopTabGroup::Awake() {
    BindTabs();
}

void ShopTabGroup::BindTabs() {
    for (std::size_t i = 0; i < tabItems.size(); ++i) {
        // An empty slot still uses up its index.
        if (tabItems[i]) {
            tabItems[i]->Init(static_cast<int>(i), [this](int index) { SetSelected(index); });
        }
    }
}

void ShopTabGroup::SetSelected(int selectedIndex) {
    // A group made in code gets its tabs after its Awake.
    if (!tabItems.empty() && tabItems.front() && !tabItems.front()->onTabChanged) {
        BindTabs();
    }
    for (const engine::Ref<ShopTabGroupItem>& item : tabItems) {
        if (item) {
            item->SetSelected(item->indexTab == selectedIndex);
        }
    }
}
