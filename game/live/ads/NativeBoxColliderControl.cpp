/*
 * Decides on each physics step whether the ad's collider takes taps. FixedUpdate peeks at the top
 * popup and asks KeepsTapArea, which first compares it with three catalogue screens and then runs
 * the allowed type tests. The list of type tests is static, so every control shares it.
 */
#include "game/live/ads/NativeBoxColliderControl.h"

#include "game/framework/uimanager/PopupManager.h"
#include "game/ui/popups/Popups.h"

namespace {

using Vantor::UIManager::Runtime::PopupManager;

bool IsRegisteredAs(const PopupManager& manager, const PopupHandleBase& handle,
                    const NativeBoxColliderControl::IPopup& popup) {
    // Compares addresses, so another popup of the same type that is not registered under this key
    // does not match.
    const auto found = manager.popups.find(handle.Key());
    return found != manager.popups.end() && found->second.Get() == &popup;
}

}  // namespace

bool NativeBoxColliderControl::KeepsTapArea(IPopup& popup) {
    // Without a manager the catalogue check is skipped, but the allowed types still count.
    if (const PopupManager* manager = PopupManager::Instance()) {
        const PopupHandleBase* const screens[] = {&Popups::cashiermountingpopup, &Popups::cashpaymentpopup,
                                                  &Popups::atmpaymentpopup};
        for (const PopupHandleBase* handle : screens) {
            if (IsRegisteredAs(*manager, *handle, popup)) {
                return true;
            }
        }
    }
    for (const auto& allowed : allowedTypes) {
        if (allowed(popup)) {
            return true;
        }
    }
    return false;
}

void NativeBoxColliderControl::FixedUpdate() {
    engine::BoxCollider* collider = boxCollider.Get();
    if (!collider) {
        return;
    }
    PopupManager* manager = PopupManager::Instance();
    IPopup* top = nullptr;
    // The order matters: top is dereferenced only after TryPeek has succeeded. No manager or no
    // open popup leaves the collider on.
    collider->SetEnabled(!manager || !manager->TryPeek(top) || KeepsTapArea(*top));
}
