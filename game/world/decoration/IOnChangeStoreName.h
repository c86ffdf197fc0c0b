#pragma once

#include <string>

#include "game/framework/messages/Message.h"

// Published under "ChangeStoreName" with the store's new (or saved) name.
class IOnChangeStoreName : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string ChangeStoreName = "ChangeStoreName";

    virtual void OnChanged(const std::string& newName) = 0;
};
