#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace Utility::ToggleGroup {

class ToggleGroup;

// One choice of a single-selection ToggleGroup; a click on its button chooses it.
class ToggleElement : public engine::Component {
public:
    // Set in the scene; the button on its own object when not set.
    engine::Ref<engine::Button> btn;

    // Its button's click calls OnClickBtn.
    void Awake() override;
    void OnDestroy() override;

    // Chooses this element in its group.
    virtual void OnClickBtn();
    virtual void SetController(ToggleGroup* toggleGroup, int indexInList);
    // The state set when the group is initialised.
    virtual void InitState(bool selected) = 0;
    // The state after each choice in the group.
    virtual void OnChangeState(bool selected) = 0;

    ToggleGroup* GroupController() const { return groupController.Get(); }
    int Index() const { return index; }

protected:
    engine::Ref<ToggleGroup> groupController;
    int index = 0;

private:
    engine::UiListenerId clickListener_ = 0;
};

}  // namespace Utility::ToggleGroup
