#pragma once

#include <string>

#include "game/framework/messages/Message.h"

// The callback of the string key "ChangedFocusControlPanel": a screen takes the focus away from the
// on-screen control panel (isFocused false) or gives it back (true), each time under one source key
// of its own. The counter mount takes it; the interface's control panel subscribes.
class IOnFocusControlPanelChanged : public virtual Fennick::Soft::Message::ICallback {
public:
    static constexpr const char* ChangedFocusControlPanel = "ChangedFocusControlPanel";

    virtual void ChangeFocusControlPanel(const std::string& sourceKey, bool isFocused) = 0;
};
