#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "game/framework/core/SingletonAllocation.h"

namespace Vantor::Core::Runtime {

// The asset of type T that the running engine's catalog holds under `allocation`; null (with the
// catalog's failure line) when there is none.
struct ResourceSingletonAllocation : SingletonAllocation {
    constexpr explicit ResourceSingletonAllocation(std::string_view path) : SingletonAllocation(path) {}

    template <class T>
    std::shared_ptr<T> Load() const {
        return engine::Engine::Current().Assets().Load<T>(std::string(allocation));
    }
};

}  // namespace Vantor::Core::Runtime
