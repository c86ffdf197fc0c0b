#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/utility/toggle/ToggleElement.h"

namespace Utility::ToggleGroup {

// A single choice among its elements, in display order. Every choice, the current one again too,
// is reported and redrawn.
class ToggleGroup : public engine::Component {
public:
    // Set in the scene, in display order.
    std::vector<engine::Ref<ToggleElement>> toggleElements;
    // Told the chosen index; kept until the next InitState.
    std::function<void(int)> OnSelectToggleItem;

    // Takes the callback, then tells each element its place and whether it is the selected one.
    // The callback is not called.
    void InitState(int selectedIndex, std::function<void(int)> onSelectToggleItem);
    // Calls the callback with the choice, then tells each element whether it is the chosen one.
    void ChangeState(int selectedIndex);
};

}  // namespace Utility::ToggleGroup
