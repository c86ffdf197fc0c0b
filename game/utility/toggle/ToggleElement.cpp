#include "game/utility/toggle/ToggleElement.h"

#include "game/utility/toggle/ToggleGroup.h"

namespace Utility::ToggleGroup {

void ToggleElement::Awake() {
    if (!btn) {
        btn = GetComponent<engine::Button>();
    }
    if (engine::Button* button = btn.Get()) {
        const engine::Ref<ToggleElement> self(this);
        clickListener_ = button->onClick.AddListener([self] {
            if (self) {
                self->OnClickBtn();
            }
        });
    }
}

void ToggleElement::OnDestroy() {
    if (engine::Button* button = btn.Get()) {
        button->onClick.RemoveListener(clickListener_);
    }
}

void ToggleElement::OnClickBtn() {
    // Not yet in a group (before its InitState): nothing to choose in.
    if (ToggleGroup* group = groupController.Get()) {
        group->ChangeState(index);
    }
}

void ToggleElement::SetController(ToggleGroup* toggleGroup, int indexInList) {
    groupController = toggleGroup;
    index = indexInList;
}

}  // namespace Utility::ToggleGroup
