#pragma once

#include "game/framework/messages/Message.h"

// The callback of the string key "CarryChanged": the player picked a box up or put it down. The
// interface's HUD subscribes; nothing publishes it yet.
class IOnCarryBoxHUDChange : public virtual Fennick::Soft::Message::ICallback {
public:
    static constexpr const char* CarryChanged = "CarryChanged";

    virtual void OnPickUp() = 0;
    virtual void OnDrop() = 0;
};
