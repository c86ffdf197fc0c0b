#include "game/utility/assets/CatalogAssetLoader.h"

#include "game/utility/assets/CatalogAssetsStaticLoader.h"

engine::Task<engine::Ref<engine::GameObject>> CatalogAssetLoader::InstantiateAsync(
    std::string path, engine::Transform* parent) {
    return CatalogAssetsStaticLoader::InstantiateAsync(std::move(path), parent);
}

void CatalogAssetLoader::ReleaseInstance(engine::GameObject* instance) {
    CatalogAssetsStaticLoader::ReleaseInstance(instance);
}

void CatalogAssetLoader::ClearCache() {
    CatalogAssetsStaticLoader::ClearCache();
}

std::shared_ptr<void> CatalogAssetLoader::LoadAsset(const std::string& path, const CatalogAssetType& type) {
    return CatalogAssetsStaticLoader::LoadAsset(path, type);
}

engine::Task<std::shared_ptr<void>> CatalogAssetLoader::LoadAssetAsync(std::string path,
                                                                       CatalogAssetType type) {
    return CatalogAssetsStaticLoader::LoadAssetAsync(std::move(path), type);
}

void CatalogAssetLoader::ReleaseAsset(const void* asset) {
    CatalogAssetsStaticLoader::ReleaseAsset(asset);
}
