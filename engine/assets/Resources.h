#pragma once

#include <string>

#include "engine/assets/Prefab.h"

namespace engine {

// Built-in templates by resource path ("Popups/ShopPopup"), kept by the running engine's catalog
// apart from its keys.
class Resources {
public:
    static void Register(const std::string& path, PrefabBuilder builder);
    // The empty handle when nothing is registered at that path.
    static Prefab Load(const std::string& path);
    // nullptr with "Failed to instantiate asset at path: <path>" when nothing is registered there.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
};

}  // namespace engine
