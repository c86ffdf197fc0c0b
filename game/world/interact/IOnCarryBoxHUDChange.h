#pragma once

// The interface's carry display, on the message key "CarryChanged".

#include "game/framework/messages/Message.h"

class IOnCarryBoxHUDChange : public virtual Fennick::Soft::Message::ICallback {
public:
    static constexpr const char* OnCarryChanged = "CarryChanged";

    virtual void OnPickUp() = 0;
    virtual void OnDrop() = 0;
};
