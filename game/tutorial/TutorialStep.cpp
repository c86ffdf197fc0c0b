/*
 * Gives tutorial panels their shared tools: sorting the panel above popups, lifting a real control
 * over it and placing helpers on a target. A lift changes the target's canvas order and stops its
 * canvas group from blocking taps. The canvas order goes back to the caller through
 * baseCanvasOrder, while the tap state stays on the target in a marker component. Each
 * HighlightTarget therefore needs a RemoveHighlightTarget on the same target with the order it
 * returned.
 */
#include "game/tutorial/TutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/services/Service.h"
#include "game/tutorial/TutorialService.h"

namespace {

// Every canvas of ours takes taps, so a lifted control is made to pass them on through a group
// that stops blocking; this remembers whether the lift added that group, to undo it exactly.
class TutorialTapPassThrough : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> group;
    bool addedGroup = false;
    bool blockedBefore = true;

    // Removes the group if the lift added it, otherwise puts back its earlier blocking state. The
    // marker then destroys itself, so the next lift takes a fresh note.
    void Restore() {
        if (engine::CanvasGroup* own = group.Get()) {
            if (addedGroup) {
                engine::Object::DestroyImmediate(own);
            } else {
                own->SetBlocksRaycasts(blockedBefore);
            }
        }
        engine::Object::DestroyImmediate(this);
    }
};

void LetTapsThrough(engine::GameObject& target) {
    // A marker means the target is already lifted. Noting the state again would record the lifted
    // value, false, as the one to restore.
    if (target.GetComponent<TutorialTapPassThrough>()) {
        return;
    }
    auto* mark = target.AddComponent<TutorialTapPassThrough>();
    engine::CanvasGroup* group = target.GetComponent<engine::CanvasGroup>();
    // Must be noted before the group is added below, or an added group would look like the
    // target's own.
    mark->addedGroup = group == nullptr;
    if (!group) {
        group = target.AddComponent<engine::CanvasGroup>();
    }
    mark->blockedBefore = group->BlocksRaycasts();
    group->SetBlocksRaycasts(false);
    mark->group = group;
}

void TakeTapsAgain(engine::GameObject& target) {
    if (auto* mark = target.GetComponent<TutorialTapPassThrough>()) {
        mark->Restore();
    }
}

}  // namespace

engine::Canvas* TutorialStep::PanelCanvas() {
    // Looked up on first use and kept; a canvas set in the template takes precedence.
    if (!_canvas) {
        _canvas = GetComponent<engine::Canvas>();
    }
    return _canvas.Get();
}

void TutorialStep::InitStep() {
    engine::Canvas* canvas = PanelCanvas();
    if (!canvas) {
        engine::Log::Error("Tutorial panel " + GetGameObject().Name() +
                           " has no canvas to sort above the popups");
        return;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(TutorialService::TUTORIAL_BASE_ORDER);
}

void TutorialStep::BeginTutorial() {
    GetGameObject().SetActive(true);
}

void TutorialStep::SelfFinishTutorial() {
    // The service is told before the panel goes. If there is no service, the error is logged and
    // the panel is still removed, so it cannot stay over the screen.
    if (auto* service = Vantor::Dravo::Runtime::Service::Get<TutorialService>()) {
        service->CompleteTutorial(_indexTutorial);
    } else {
        engine::Log::Error("No TutorialService to complete the tutorial " +
                           TutorialIndexName(_indexTutorial));
    }
    if (engine::Canvas* canvas = PanelCanvas()) {
        canvas->SetOverrideSorting(false);
    }
    engine::Object::Destroy(&GetGameObject());
}

void TutorialStep::HighlightTarget(engine::GameObject& target, int& baseCanvasOrder) {
    auto* canvas = target.GetComponent<engine::Canvas>();
    if (!canvas) {
        // A canvas already sorted at 12 gives 12 here; -1 tells RemoveHighlightTarget that the
        // canvas was added by the lift. Lifting the same target twice without a removal between
        // would return 5001 as its base order.
        baseCanvasOrder = -1;
        canvas = target.AddComponent<engine::Canvas>();
    } else {
        baseCanvasOrder = canvas->SortingOrder();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kHighlightOrder);
    LetTapsThrough(target);
}

void TutorialStep::RemoveHighlightTarget(engine::GameObject& target, int baseCanvasOrder) {
    auto* canvas = target.GetComponent<engine::Canvas>();
    if (!canvas) {
        return;
    }
    // Tap handling is restored before the canvas branches, so it happens whether the canvas is
    // removed or kept.
    TakeTapsAgain(target);
    if (baseCanvasOrder <= 0) {
        canvas->SetOverrideSorting(false);
        engine::Object::DestroyImmediate(canvas);
        return;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(baseCanvasOrder);
}

void TutorialStep::SetPositionToTarget(engine::Transform& toChange, engine::Transform& target) {
    // A UI target's world position trails its anchored position until the next layout pass.
    if (auto* rect = target.GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SyncHierarchy();
    }
    toChange.SetPosition(target.Position());
}

// Anchors are fractions of the parent's rectangle, so they are copied while both rectangles share
// a parent. With anchors from 0 to 1 and a size delta of -20, the width is 380 under a parent 400
// wide but 980 under one 1000 wide.
void TutorialStep::StretchRectToMatchTarget(engine::RectTransform& toStretch, engine::RectTransform& target) {
    engine::Transform& moved = toStretch.GetTransform();
    engine::Transform* parent = moved.Parent();
    const int index = moved.GetSiblingIndex();
    moved.SetParent(target.GetTransform().Parent());
    toStretch.SetAnchorMin(target.AnchorMin());
    toStretch.SetAnchorMax(target.AnchorMax());
    toStretch.SetSizeDelta(target.SizeDelta());
    moved.SetParent(parent);
    // The two parent changes lose the place among the siblings, and with it the drawing order, so
    // the saved index is put back.
    moved.SetSiblingIndex(index);
}
