#pragma once

#include <string>

#include "game/framework/messages/Message.h"

// Published under "MemeCatActivate" when a payment screen is given a wrong amount.
class IMemeCatActivate : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string MemeCat = "MemeCatActivate";

    virtual void Activate() = 0;
};
