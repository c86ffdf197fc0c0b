#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one once any is on, unless switching off is allowed).
// Toggles join through Toggle::SetGroup.
class ToggleGroup final : public UiBehaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Turns every other toggle off; `notify` says whether their onValueChanged runs.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    // The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns all off, even when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
    bool clearing_ = false;
};

}  // namespace engine
