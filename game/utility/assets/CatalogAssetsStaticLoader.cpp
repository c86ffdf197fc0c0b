#include "game/utility/assets/CatalogAssetsStaticLoader.h"

#include <algorithm>
#include <exception>

#include "engine/assets/AssetRequestTask.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/runtime/Engine.h"

namespace {

engine::AssetCatalog& Catalog() {
    return engine::Engine::Current().Assets();
}

}  // namespace

const CatalogAssetsStaticLoader::Cached* CatalogAssetsStaticLoader::Find(const std::string& path) {
    const Cache& entries = cache.Get();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&path](const auto& entry) { return entry.first == path; });
    return found == entries.end() ? nullptr : &found->second;
}

void CatalogAssetsStaticLoader::Store(const std::string& path, std::type_index type,
                                      std::shared_ptr<void> asset) {
    Cache& entries = cache.Mutable();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&path](const auto& entry) { return entry.first == path; });
    if (found != entries.end()) {
        found->second = Cached{type, std::move(asset)};
    } else {
        entries.emplace_back(path, Cached{type, std::move(asset)});
    }
}

std::shared_ptr<void> CatalogAssetsStaticLoader::LoadAsset(const std::string& path,
                                                           const CatalogAssetType& type) {
    if (const Cached* cached = Find(path)) {
        return cached->type == type.type ? cached->asset : nullptr;
    }
    try {
        return type.load(Catalog(), path);
    } catch (const std::exception& error) {
        engine::Log::Info("Loading the asset at " + path + " failed: " + error.what());
        return nullptr;
    }
}

engine::Task<std::shared_ptr<void>> CatalogAssetsStaticLoader::LoadAssetAsync(std::string path,
                                                                              CatalogAssetType type) {
    if (const Cached* cached = Find(path)) {
        co_return cached->type == type.type ? cached->asset : nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = co_await type.loadAsync(Catalog(), path);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("Loading the asset at " + path + " failed: " + error.what());
    }
    // A failed load was logged by the catalogue with its address.
    if (asset) {
        Store(path, type.type, asset);
    }
    co_return asset;
}

engine::Task<engine::Ref<engine::GameObject>> CatalogAssetsStaticLoader::InstantiateAsync(
    std::string path, engine::Transform* parent) {
    const auto request = Catalog().InstantiateAsync(path, parent);
    bool made = false;
    try {
        made = co_await engine::AwaitRequest(request);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("Instantiating the asset at " + path + " failed: " + error.what());
    }
    // A failure was logged by the catalogue with its address.
    co_return made ? request->Result() : engine::Ref<engine::GameObject>();
}

std::optional<std::string> CatalogAssetsStaticLoader::GetCacheKey(const void* asset) {
    for (const auto& [path, cached] : cache.Get()) {
        if (cached.asset.get() == asset) {
            return path;
        }
    }
    return std::nullopt;
}

void CatalogAssetsStaticLoader::ReleaseAsset(const void* asset) {
    if (!asset) {
        return;
    }
    const std::optional<std::string> key = GetCacheKey(asset);
    if (!key) {
        return;
    }
    Catalog().Release(*key);
    std::erase_if(cache.Mutable(), [&key](const auto& entry) { return entry.first == *key; });
}

void CatalogAssetsStaticLoader::ReleaseInstance(engine::GameObject* instance) {
    if (instance && instance->IsAlive()) {
        Catalog().ReleaseInstance(instance);
    }
}

void CatalogAssetsStaticLoader::ClearCache() {
    cache.Mutable().clear();
}
