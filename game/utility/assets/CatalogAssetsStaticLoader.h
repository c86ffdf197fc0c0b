#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/statics/StaticSlot.h"
#include "game/utility/assets/CatalogAssetType.h"

// Assets by catalogue address, loaded on the spot or awaited, with a cache of the awaited ones that
// lives for the run. Loads never fail to the caller: they answer none, and the catalogue's log line
// says which address failed.
class CatalogAssetsStaticLoader {
public:
    CatalogAssetsStaticLoader() = delete;

    // The cached asset when an awaited load left one under the address (none when it is of another
    // class), otherwise a load on the spot, which is not cached.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAsset(path, CatalogAssetType::Of<T>()));
    }
    static std::shared_ptr<void> LoadAsset(const std::string& path, const CatalogAssetType& type);

    // The cached asset as above, otherwise an awaited load whose asset is then cached under the
    // address; a failed load caches nothing, so the next call tries again.
    template <class T>
    static engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string path) {
        co_return std::static_pointer_cast<T>(
            co_await LoadAssetAsync(std::move(path), CatalogAssetType::Of<T>()));
    }
    static engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string path, CatalogAssetType type);

    // A new instance of the template at the address under `parent`, keeping the template's local
    // pose there; empty when it could not be made. Instances are never cached.
    static engine::Task<engine::Ref<engine::GameObject>> InstantiateAsync(std::string path,
                                                                          engine::Transform* parent);

    // Tells the catalogue to let go of the address that the asset is cached under (the first in
    // cache order), and forgets that entry; other addresses holding it stay. An asset that no
    // address holds came from a load on the spot, which the catalogue keeps under its own key.
    template <class T>
    static void ReleaseAsset(const std::shared_ptr<T>& asset) {
        ReleaseAsset(static_cast<const void*>(asset.get()));
    }
    static void ReleaseAsset(const void* asset);
    static void ReleaseInstance(engine::GameObject* instance);
    // Forgets every cached entry without releasing anything.
    static void ClearCache();

    // The first address, in cache order, whose entry holds the asset.
    static std::optional<std::string> GetCacheKey(const void* asset);
    static bool IsCached(const std::string& path) { return Find(path) != nullptr; }

private:
    struct Cached {
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    using Cache = std::vector<std::pair<std::string, Cached>>;

    static const Cached* Find(const std::string& path);
    static void Store(const std::string& path, std::type_index type, std::shared_ptr<void> asset);

    // Kept in the order addresses were first cached.
    static constinit inline framework::StaticSlot<Cache> cache;
};
