#pragma once

#include "game/utility/assets/IAssetsLoader.h"

// IAssetsLoader over CatalogAssetsStaticLoader: each member forwards, unchanged, to the static
// operation of the same name. It has no state of its own.
class CatalogAssetLoader final : public IAssetsLoader {
public:
    using IAssetsLoader::LoadAsset;
    using IAssetsLoader::LoadAssetAsync;
    using IAssetsLoader::ReleaseAsset;

    engine::Task<engine::Ref<engine::GameObject>> InstantiateAsync(std::string path,
                                                                   engine::Transform* parent) override;
    void ReleaseInstance(engine::GameObject* instance) override;
    void ClearCache() override;

    std::shared_ptr<void> LoadAsset(const std::string& path, const CatalogAssetType& type) override;
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string path, CatalogAssetType type) override;
    void ReleaseAsset(const void* asset) override;
};
