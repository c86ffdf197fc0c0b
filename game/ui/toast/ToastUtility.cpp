/*
 * Offers static entry points for toasts and reward effects over two different routes. The three
 * toast calls go through Publish to whatever subscribes to the toast key, so they need no manager
 * pointer. FlyResource and ShowMiniOfferToast call the ToastManager itself and fetch it through
 * Manager.
 */
#include "game/ui/toast/ToastUtility.h"

#include "engine/core/Log.h"
#include "game/framework/messages/Message.h"
#include "game/ui/toast/IOnMessageToast.h"
#include "game/ui/toast/ToastManager.h"

using Fennick::Soft::Message;

namespace {

// Subscribers run before this returns, which is why the callers' lambdas may capture the content
// by reference.
template <class Call>
void Publish(Call&& call) {
    Message::Use<std::string>()
        .Event(IOnMessageToast::Toast)
        .Execute<IOnMessageToast>(std::forward<Call>(call));
}

// The operation name serves only the log line. The result is null when the scene has no manager,
// so callers test it before use.
ToastManager* Manager(const char* operation) {
    ToastManager* manager = ToastManager::Instance();
    if (!manager) {
        engine::Log::Error(std::string("ToastUtility.") + operation + ": the scene has no toast manager");
    }
    return manager;
}

}  // namespace

void ToastUtility::ShowNormalToast(const std::string& content) {
    Publish([&content](IOnMessageToast& toast) { toast.OnShowNormalToast(content); });
}

void ToastUtility::ShowWarningToast(const std::string& content) {
    Publish([&content](IOnMessageToast& toast) { toast.OnShowToastWarning(content); });
}

void ToastUtility::ShowErrorToast(const std::string& content) {
    Publish([&content](IOnMessageToast& toast) { toast.OnShowToastError(content); });
}

void ToastUtility::FlyResource(EffectFlyType type, const glm::vec3& position) {
    if (ToastManager* manager = Manager("FlyResource")) {
        manager->ShowFlyItem(type, position);
    }
}

void ToastUtility::ShowMiniOfferToast() {
    if (ToastManager* manager = Manager("ShowMiniOfferToast")) {
        manager->ShowMiniOffer();
    }
}
