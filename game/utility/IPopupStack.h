#pragma once

#include "engine/core/Component.h"

// What the animated popup transitions stand on: the framework's static popup steps and the current
// scene's popup manager. A popup is passed as its screen component. The game binds one at start-up
// (PopUpUtility::SetPopupStack).
class IPopupStack {
public:
    virtual ~IPopupStack() = default;

    // Push on top of the stack, run the after-push hook, switch the popup's object on.
    virtual void Show(engine::Component& popup) = 0;
    // Take the popup out of the stack wherever it stands, run the before-pop hook, switch its
    // object off.
    virtual void Hide(engine::Component& popup) = 0;
    // The popup on top without removing it; false, with nullptr, when the stack is empty or the
    // scene has no popup manager.
    virtual bool TryPeek(engine::Component*& popup) const = 0;
};
