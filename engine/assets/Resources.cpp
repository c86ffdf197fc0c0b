#include "engine/assets/Resources.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"

namespace engine {

void Resources::Register(const std::string& path, PrefabBuilder builder) {
    CurrentInstance<AssetCatalog>::Get().RegisterResource(path, std::move(builder));
}

Prefab Resources::Load(const std::string& path) {
    return CurrentInstance<AssetCatalog>::Get().FindResource(path);
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    Prefab prefab = Load(path);
    if (!prefab) {
        Log::Error("Failed to instantiate asset at path: " + path);
        return nullptr;
    }
    return prefab.Instantiate(parent);
}

}  // namespace engine
