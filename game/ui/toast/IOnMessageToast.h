#pragma once

#include <string>

#include "game/framework/messages/Message.h"

// The callback of the string key "Toast": a short message in one of three looks. The scene's toast
// manager subscribes; ToastUtility publishes.
class IOnMessageToast : public virtual Fennick::Soft::Message::ICallback {
public:
    static constexpr const char* Toast = "Toast";

    virtual void OnShowNormalToast(const std::string& content) = 0;
    virtual void OnShowToastWarning(const std::string& content) = 0;
    virtual void OnShowToastError(const std::string& content) = 0;
};
