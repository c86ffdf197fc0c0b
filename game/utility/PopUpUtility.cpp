#include "game/utility/PopUpUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/utility/PopUpVisual.h"

IPopupStack* PopUpUtility::BoundStack() {
    IPopupStack* stack = PopupStack();
    if (!stack) {
        engine::Log::Error("PopUpUtility: no popup stack is bound");
    }
    return stack;
}

engine::Tween PopUpUtility::Show(engine::Component& popup) {
    IPopupStack* stack = BoundStack();
    if (!stack) {
        return {};
    }
    CompletePendingHides(popup);
    stack->Show(popup);

    auto* visual = popup.GetGameObject().GetComponent<PopUpVisual>();
    if (visual && visual->usingShow) {
        return visual->Visual_Show();
    }
    engine::Transform& transform = popup.GetTransform();
    engine::Ref<engine::GameObject> object(&popup.GetGameObject());
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    return tweens.CreateSequence()
        .AppendCallback([object] {
            if (object) {
                object->GetTransform().SetLocalScale(glm::vec3(0.f));
            }
        })
        .Append(tweens.Scale(transform, 1.f, kScaleDuration))
        .SetTarget(&popup);
}

engine::Tween PopUpUtility::Hide(engine::Component& popup) {
    IPopupStack* stack = BoundStack();
    if (!stack) {
        return {};
    }
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    engine::Sequence hide = tweens.CreateSequence();
    auto* visual = popup.GetGameObject().GetComponent<PopUpVisual>();
    if (visual && visual->usingHide) {
        hide.Append(visual->Visual_Hide());
    } else {
        hide.Append(tweens.Scale(popup.GetTransform(), 0.f, kScaleDuration));
    }
    engine::Ref<engine::Component> target(&popup);
    hide.AppendCallback([target] {
            if (IPopupStack* bound = PopupStack(); bound && target) {
                bound->Hide(*target);
            }
        })
        .SetTarget(&popup)
        .OnEnd([](bool) { ForgetEndedHides(); });
    pendingHides.Mutable().push_back(PendingHide{popup.GetInstanceID(), hide});
    return hide;
}

bool PopUpUtility::GetPopUpAtTop(engine::Component*& popUpAtTop) {
    popUpAtTop = nullptr;
    IPopupStack* stack = PopupStack();
    return stack && stack->TryPeek(popUpAtTop);
}

void PopUpUtility::CompletePendingHides(const engine::Component& popup) {
    std::vector<engine::Sequence> running;
    for (const PendingHide& pending : pendingHides.Get()) {
        if (pending.popupId == popup.GetInstanceID()) {
            running.push_back(pending.hide);
        }
    }
    // Each one's end listener edits the list, so they are completed from a copy.
    for (engine::Sequence& hide : running) {
        hide.Complete();
    }
}

void PopUpUtility::ForgetEndedHides() {
    std::erase_if(pendingHides.Mutable(),
                  [](const PendingHide& pending) { return !pending.hide.IsActive(); });
}
