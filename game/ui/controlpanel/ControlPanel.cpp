/*
 * Shows and hides the control panel as other screens take and return its focus through messages.
 * For each source key, the panel notes whether it was visible when the focus was taken, and uses
 * the note when that key gives the focus back. DeativeAll and ActiveAll work on the child objects
 * instead, through a canvas group on each child, so they do not touch these notes.
 */
#include "game/ui/controlpanel/ControlPanel.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/messages/Message.h"
#include "game/ui/controlpanel/InputComponent.h"

using Fennick::Soft::Message;

void ControlPanel::Awake() {
    // The focus and fade code uses the group without a null check, so one is made sure of before
    // the panel subscribes to messages.
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        engine::Log::Warning("ControlPanel '" + GetGameObject().Name() + "' has no canvas group; adding one");
        canvasGroup = GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    Message::Use<std::string>().With(this).Sub(ChangedFocusControlPanel);
}

void ControlPanel::OnDestroy() {
    Message::Use<std::string>().With(this).UnSub(ChangedFocusControlPanel);
    engine::Engine::Current().Tweens().Kill(this);
}

void ControlPanel::ChangeFocusControlPanel(const std::string& sourceKey, bool isFocused) {
    // Stops a fade in progress, which would otherwise go on writing its own alpha over the change
    // made here.
    engine::Engine::Current().Tweens().Kill(this);
    if (!isFocused) {
        // A key that takes the focus again keeps what it saw the first time.
        beforeExecutionState.try_emplace(sourceKey, canvasGroup->Alpha() > 0.f ? 1.f : 0.f);
        canvasGroup->SetInteractable(false);
        // Already invisible, perhaps because another key holds the focus: a fade from 1 would make
        // the panel flash.
        if (canvasGroup->Alpha() <= 0.f) {
            return;
        }
        Fade(1.f, 0.f);
        return;
    }
    if (const auto noted = beforeExecutionState.find(sourceKey); noted != beforeExecutionState.end()) {
        const float visibility = noted->second;
        beforeExecutionState.erase(noted);
        // The panel was hidden when this key took the focus, so it stays hidden and not
        // interactable. If one key hides a visible panel and a second takes it after the fade,
        // they note 1 and 0; the second's return leaves it hidden, and the first's return fades it
        // in.
        if (visibility == 0.f) {
            canvasGroup->SetAlpha(0.f);
            return;
        }
    }
    // Reached with a note of 1 or with no note at all, so a key that never took the focus can
    // still bring the panel in.
    canvasGroup->SetInteractable(true);
    Fade(0.f, 1.f);
}

float ControlPanel::NoteOf(const std::string& sourceKey) const {
    // The answer is 1 for visible, 0 for hidden and -1 when the key holds no note.
    const auto noted = beforeExecutionState.find(sourceKey);
    return noted == beforeExecutionState.end() ? -1.f : noted->second;
}

// Tagging the tween with this panel lets ChangeFocusControlPanel and OnDestroy stop it, which
// matters because the callback holds a plain pointer to the group.
void ControlPanel::Fade(float from, float to) {
    engine::CanvasGroup* group = canvasGroup;
    engine::Engine::Current()
        .Tweens()
        .Virtual<float>(from, to, kFadeSeconds, [group](float alpha) { group->SetAlpha(alpha); })
        .SetTarget(this);
}

void ControlPanel::DeativeAll(const std::vector<std::string>& exceptionName) {
    engine::Transform& root = GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& child = root.GetChild(i)->GetGameObject();
        // Children are matched by their exact object name, and a name that fits no child is
        // ignored.
        if (std::find(exceptionName.begin(), exceptionName.end(), child.Name()) != exceptionName.end()) {
            continue;
        }
        // A second call reuses the group of the first, so one ActiveAll undoes any number of calls.
        auto* group = child.GetComponent<engine::CanvasGroup>();
        if (!group) {
            group = child.AddComponent<engine::CanvasGroup>();
        }
        // The child stays active and its components keep running; it is just invisible and takes
        // no taps.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0.f);
    }
}

void ControlPanel::ActiveAll() {
    engine::Transform& root = GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& child = root.GetChild(i)->GetGameObject();
        // Removing the group undoes its alpha, interaction and tap settings together. Every direct
        // child is then activated, including those DeativeAll left alone.
        if (auto* group = child.GetComponent<engine::CanvasGroup>()) {
            engine::Object::DestroyImmediate(group);
        }
        child.SetActive(true);
    }
}

engine::Transform* ControlPanel::GetInteractive(InputType inputType) const {
    // The argument true includes inactive children, so a button can be found while hidden. The
    // first match wins, and null means that no child has this type.
    for (InputComponent* button : GetGameObject().GetComponentsInChildren<InputComponent>(true)) {
        if (button->type == inputType) {
            return &button->GetTransform();
        }
    }
    return nullptr;
}
