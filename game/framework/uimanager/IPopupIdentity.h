#pragma once

#include "game/framework/uimanager/IPopup.h"

namespace Vantor::UIManager::Runtime {

class IPopupIdentity {
public:
    virtual ~IPopupIdentity() = default;
    virtual IPopup* GetPopup() = 0;
};

}  // namespace Vantor::UIManager::Runtime
