#pragma once

#include "game/framework/messages/Message.h"

// The callback of the string key "BoxStateChanged": the carried box's lid state, given once when
// a box is taken and on every open and close. The interface's HUD subscribes; nothing publishes it
// yet.
class IOnOpenBoxHUDChange : public virtual Fennick::Soft::Message::ICallback {
public:
    static constexpr const char* BoxStateChanged = "BoxStateChanged";

    virtual void OnInitState(bool opened) = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};
