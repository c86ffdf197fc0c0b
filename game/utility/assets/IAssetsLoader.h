#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/utility/assets/CatalogAssetType.h"

// Loading assets by catalogue address, as an object a component can hold. The class templates
// go through the class-erased members, which implementations override.
class IAssetsLoader {
public:
    virtual ~IAssetsLoader() = default;

    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAsset(path, CatalogAssetType::Of<T>()));
    }
    template <class T>
    engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string path) {
        co_return std::static_pointer_cast<T>(
            co_await LoadAssetAsync(std::move(path), CatalogAssetType::Of<T>()));
    }
    virtual engine::Task<engine::Ref<engine::GameObject>> InstantiateAsync(std::string path,
                                                                           engine::Transform* parent) = 0;
    template <class T>
    void ReleaseAsset(const std::shared_ptr<T>& asset) {
        ReleaseAsset(static_cast<const void*>(asset.get()));
    }
    virtual void ReleaseInstance(engine::GameObject* instance) = 0;
    virtual void ClearCache() = 0;

    virtual std::shared_ptr<void> LoadAsset(const std::string& path, const CatalogAssetType& type) = 0;
    virtual engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string path, CatalogAssetType type) = 0;
    virtual void ReleaseAsset(const void* asset) = 0;
};
