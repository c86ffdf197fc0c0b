#pragma once

#include <string>

#include "game/framework/messages/Message.h"

// The callback of the string key "IOnToggleShopDecorBtn": screens that must not be left for the
// decoration shop (the counter overlay, the hiring screen) hide its button while they are open.
class IOnToggleShopDecorBtn : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string ToggleEvent = "IOnToggleShopDecorBtn";

    virtual void Toggle(bool isOn) = 0;

    static void Publish(bool isOn) {
        Fennick::Soft::Message::Use<std::string>()
            .Event(ToggleEvent)
            .Execute<IOnToggleShopDecorBtn>(
                [isOn](IOnToggleShopDecorBtn& subscriber) { subscriber.Toggle(isOn); });
    }
};
