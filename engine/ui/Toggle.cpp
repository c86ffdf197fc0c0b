#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* previous = group_.Get()) {
        previous->UnregisterToggle(*this);
    }
    group_ = group;
    if (group) {
        group->RegisterToggle(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    ToggleGroup* group = group_.Get();
    if (group && !on && !group->AllowSwitchOff() && !group->clearing_) {
        bool anotherOn = false;
        for (Toggle* other : group->ActiveToggles()) {
            anotherOn = anotherOn || other != this;
        }
        if (!anotherOn) {
            return;  // the group's last toggle that is on stays on
        }
    }
    isOn_ = on;
    UpdateGraphic();
    if (group && on) {
        group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::UpdateGraphic() {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) {
        group->UnregisterToggle(*this);
    }
}

}  // namespace engine
