#pragma once

#include "engine/core/Component.h"

namespace Vantor::UIManager::Runtime {

// Marker of a popup screen. Every popup is a component; the stack and the layers reach its object
// through that.
class IPopup {
public:
    virtual ~IPopup() = default;
};

// The component that is this popup; a popup that is not a component is a programming error
// (std::bad_cast).
inline engine::Component& ComponentOf(IPopup& popup) {
    return dynamic_cast<engine::Component&>(popup);
}

}  // namespace Vantor::UIManager::Runtime
