#pragma once

// The interface's open-box display, on the message key "BoxStateChanged".

#include "game/framework/messages/Message.h"

class IOnOpenBoxHUDChange : public virtual Fennick::Soft::Message::ICallback {
public:
    static constexpr const char* OnBoxStateChanged = "BoxStateChanged";

    virtual void OnInitState(bool opened) = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};
