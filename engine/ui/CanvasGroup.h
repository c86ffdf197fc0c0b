#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Fades and gates a subtree. Nested groups multiply their alphas and AND their flags, unless a group
// ignores the groups above it. Not interactable: the subtree still catches the pointer (nothing
// below it is hit) but none of its elements receive events. Not blocking raycasts: the pointer
// passes through the subtree to what lies beneath.
class CanvasGroup final : public UiBehaviour {
public:
    CanvasGroup() : UiBehaviour(UiRole::CanvasGroup) {}

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    void OnUiEnable() override { RefreshSelectables(); }
    void OnUiDisable() override { RefreshSelectables(); }

private:
    // Selectables show their disabled tint when a group above them stops being interactable.
    void RefreshSelectables();

    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
