#pragma once

// The panel of the store's on-screen action buttons: it fades out while another screen holds the
// player's focus and back when that screen gives the focus back under the same source key, and
// lets the tutorials hide its button groups and point at its buttons.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/world/interact/IOnFocusControlPanelChanged.h"
#include "game/world/player/InputType.h"

namespace engine {
class CanvasGroup;
}

class ControlPanel : public engine::Component, public IOnFocusControlPanelChanged {
public:
    static constexpr float kFadeSeconds = 0.3f;

    void ChangeFocusControlPanel(const std::string& sourceKey, bool isFocused) override;

    // Hides, and makes untappable, every direct child whose object name is not listed; the children
    // stay active, so GetInteractive still finds their buttons.
    void DeativeAll(const std::vector<std::string>& exceptionName);
    // Shows every direct child again.
    void ActiveAll();
    // The first button of that role among the panel's descendants, inactive ones included, in
    // hierarchy order; nullptr when there is none.
    engine::Transform* GetInteractive(InputType inputType) const;

    engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup; }
    // The visibility (1 or 0) noted when the key took the focus; -1 when the key holds no note.
    float NoteOf(const std::string& sourceKey) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Fade(float from, float to);

    engine::CanvasGroup* canvasGroup = nullptr;
    std::unordered_map<std::string, float> beforeExecutionState;
};
