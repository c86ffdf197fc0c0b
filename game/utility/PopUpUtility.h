#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/framework/statics/StaticSlot.h"
#include "game/utility/IParamPopup.h"
#include "game/utility/IPopupStack.h"

// The animated show and hide of popup screens on the popup stack. The returned tweens play on their
// own; callers may await them. A popup is on the stack, and active, from the start of its show to
// the end of its hide animation.
class PopUpUtility {
public:
    PopUpUtility() = delete;

    static constexpr float kScaleDuration = 0.3f;

    // The stack every call goes through; nullptr unbinds it. With none bound, Show and Hide do
    // nothing but log an error and hand back an empty tween.
    static void SetPopupStack(std::shared_ptr<IPopupStack> stack) { popupStack = std::move(stack); }
    static IPopupStack* PopupStack() { return popupStack.Get().get(); }

    // Pushes and activates the popup, then plays its PopUpVisual's show animation when it has
    // one with usingShow on, else scales it from 0 to 1 in 0.3 s. A hide of this popup still
    // running is completed first (the popup leaves the stack and is switched off at once), so it
    // cannot take the popup off the stack again after this show.
    static engine::Tween Show(engine::Component& popup);
    // The same after handing the popup its model. `popup` is a screen component.
    template <class T>
    static engine::Tween Show(IParamPopup<T>& popup, const std::type_identity_t<T>& defaultValue = T{}) {
        popup.SetModel(defaultValue);
        return Show(dynamic_cast<engine::Component&>(popup));
    }
    // Plays its PopUpVisual's hide animation when it has one with usingHide on, else scales it to
    // 0 in 0.3 s; then takes it off the stack and switches it off.
    static engine::Tween Hide(engine::Component& popup);

    // The popup on top of the stack; false, with nullptr, when none is open.
    static bool GetPopUpAtTop(engine::Component*& popUpAtTop);

    // Ends once the popup on top is a T, checked at once and then once a frame; gives that popup.
    template <class T>
    static engine::Task<T*> WaitForPopUpAtTop(engine::CancellationToken token = {}) {
        T* found = nullptr;
        co_await engine::WaitUntil(
            [&found] {
                engine::Component* top = nullptr;
                found = GetPopUpAtTop(top) ? dynamic_cast<T*>(top) : nullptr;
                return found != nullptr;
            },
            std::move(token));
        co_return found;
    }

private:
    static IPopupStack* BoundStack();
    static void CompletePendingHides(const engine::Component& popup);
    static void ForgetEndedHides();

    struct PendingHide {
        int popupId;
        engine::Sequence hide;
    };

    static constinit inline framework::StaticSlot<std::shared_ptr<IPopupStack>> popupStack;
    // Hide sequences still running.
    static constinit inline framework::StaticSlot<std::vector<PendingHide>> pendingHides;
};
