#pragma once

#include "game/framework/core/MonoSingleton.h"

namespace Vantor::UIManager::Runtime {

// The package's singleton base keeps the core one's two rules exactly: the newest instance takes the
// slot, and the destruction of any instance empties it.
template <class T>
using MonoSingleton = Vantor::Core::Runtime::MonoSingleton<T>;

}  // namespace Vantor::UIManager::Runtime
