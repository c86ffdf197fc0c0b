#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetRequestTask.h"
#include "engine/async/Task.h"

// An asset class as the loaders pass it around behind their type-erased members: its identity and
// the catalogue loads of that class.
struct CatalogAssetType {
    std::type_index type;
    // nullptr when the catalogue has no such asset; the catalogue says why in an ordinary log line.
    std::shared_ptr<void> (*load)(engine::AssetCatalog& catalog, const std::string& path);
    engine::Task<std::shared_ptr<void>> (*loadAsync)(engine::AssetCatalog& catalog, std::string path);

    template <class T>
    static CatalogAssetType Of() {
        return {typeid(T), &LoadAs<T>, &LoadAsyncAs<T>};
    }

private:
    template <class T>
    static std::shared_ptr<void> LoadAs(engine::AssetCatalog& catalog, const std::string& path) {
        return catalog.Load<T>(path, engine::LogLevel::Info);
    }

    template <class T>
    static engine::Task<std::shared_ptr<void>> LoadAsyncAs(engine::AssetCatalog& catalog, std::string path) {
        auto request = catalog.LoadAsync<T>(path);
        if (!co_await engine::AwaitRequest(request)) {
            co_return nullptr;
        }
        co_return request->Result();
    }
};
