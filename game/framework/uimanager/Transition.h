#pragma once

#include <functional>
#include <vector>

#include "game/framework/core/pubsub/Action.h"
#include "game/framework/statics/StaticSlot.h"
#include "game/framework/uimanager/IPopup.h"

namespace Vantor::UIManager::Runtime {

// Transition<> holds the popup manager's show and hide steps and their hooks; Transition<T> holds
// the game's animated show and hide, whose result is T.
template <class... T>
class Transition;

template <>
class Transition<> {
public:
    using Action = Simple::PubSub::Action<IPopup&>;

    // Callbacks taking the popup, called in the order added. Nothing is installed by default.
    class Hook {
    public:
        constexpr Hook() = default;
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;

        Hook& operator+=(const Action& action);
        // The last occurrence.
        Hook& operator-=(const Action& action);
        explicit operator bool() const { return !actions_.Get().empty(); }
        void operator()(IPopup& popup) const;

    private:
        framework::StaticSlot<std::vector<Action>> actions_;
    };

    Transition() = delete;

    static constinit inline Hook OnAfterPushToStack;
    static constinit inline Hook OnBeforePopFromStack;

    // Pushes the popup onto the current manager's stack, runs the after-push hook, then activates
    // the popup's object.
    static void Show(IPopup& popup);
    // Removes the popup from the stack wherever it stands, runs the before-pop hook, then
    // deactivates the popup's object.
    static void Hide(IPopup& popup);
};

template <class T>
using IETransition = std::function<T(IPopup&)>;

// The framework never calls these; the game's start-up stores its animated show and hide here.
template <class T>
class Transition<T> {
public:
    Transition() = delete;

    // Written at run time only, after static initialisation, so they need no constant initialiser.
    static inline framework::StaticSlot<IETransition<T>> Show;
    static inline framework::StaticSlot<IETransition<T>> Hide;
};

}  // namespace Vantor::UIManager::Runtime
