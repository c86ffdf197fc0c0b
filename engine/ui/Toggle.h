#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// On or off; a click flips it. Its graphic (a check mark) is enabled while it is on. In a group, turning
// one on turns the others off, and unless the group allows it the last one on cannot be turned off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    UiEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    bool isOn_ = false;
};

}  // namespace engine
