#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy: a listener may move toggles between groups.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& other : toggles) {
        if (Toggle* t = other.Get(); t && t != &toggle) {
            notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            on.push_back(toggle.Get());
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            return toggle.Get();
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    clearing_ = true;
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& toggle : toggles) {
        if (Toggle* t = toggle.Get()) {
            notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
        }
    }
    clearing_ = false;
}

}  // namespace engine
