#include "game/utility/toggle/ToggleGroup.h"

namespace Utility::ToggleGroup {

void ToggleGroup::InitState(int selectedIndex, std::function<void(int)> onSelectToggleItem) {
    OnSelectToggleItem = std::move(onSelectToggleItem);
    for (std::size_t i = 0; i < toggleElements.size(); ++i) {
        if (ToggleElement* element = toggleElements[i].Get()) {
            element->SetController(this, static_cast<int>(i));
            element->InitState(static_cast<int>(i) == selectedIndex);
        }
    }
}

void ToggleGroup::ChangeState(int selectedIndex) {
    // A copy: the callback may set up the group anew.
    if (const std::function<void(int)> onSelect = OnSelectToggleItem) {
        onSelect(selectedIndex);
    }
    for (std::size_t i = 0; i < toggleElements.size(); ++i) {
        if (ToggleElement* element = toggleElements[i].Get()) {
            element->OnChangeState(static_cast<int>(i) == selectedIndex);
        }
    }
}

}  // namespace Utility::ToggleGroup
