#pragma once

// Whether the control panel has the player's focus, on the message key "ChangedFocusControlPanel";
// sourceKey names who took or gave back the focus.

#include <string>

#include "game/framework/messages/Message.h"

class IOnFocusControlPanelChanged : public virtual Fennick::Soft::Message::ICallback {
public:
    static constexpr const char* OnFocusControlPanelChanged = "ChangedFocusControlPanel";

    virtual void ChangeFocusControlPanel(const std::string& sourceKey, bool isFocused) = 0;
};
