#pragma once

#include <functional>

namespace Vantor::Quellan::Runtime {

// Debugging aid: calls the action in debug builds only; elsewhere the call does nothing.
class Context {
public:
    static void Call([[maybe_unused]] const std::function<void()>& action) {
#ifndef NDEBUG
        if (action) {
            action();
        }
#endif
    }
};

}  // namespace Vantor::Quellan::Runtime
