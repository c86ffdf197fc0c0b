#pragma once

#include "game/framework/messages/Message.h"

// The callback of an experience change, and as a type the message key it is published on. The
// player record publishes it after every change; displays and tutorials subscribe.
class IOnExpValueChangeable : public virtual Fennick::Soft::Message::ICallback {
public:
    virtual void OnValueChange(int before, int after) = 0;
};
