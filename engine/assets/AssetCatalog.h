#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"
#include "engine/core/TypeName.h"

namespace engine {

// Answers a key with a data file under the asset root (read as text or through a typed loader),
// with an asset registered in memory, or with a prefab. Paths from data never leave the root.
class AssetCatalog {
public:
    static constexpr const char* kIndexFileName = "catalog.json";

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& text, const std::string& key)>;

    explicit AssetCatalog(const TimeState& time) : time_(time) {}
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    // Sets where data files live and reads the root's index (a JSON object of key -> relative
    // path) when it has one. Keys registered before stay; cached loads are dropped.
    void SetRoot(const std::filesystem::path& root);
    const std::filesystem::path& Root() const { return root_; }
    // False, with an error line, for an absolute path or one that leads outside the root.
    bool RegisterFile(const std::string& key, const std::string& relativePath);

    // Whether the key names a data file or a registered asset; asks nothing of the disk, so a
    // caller can try keys that may be absent without a failure line.
    bool Contains(const std::string& key) const {
        return files_.count(key) != 0 || registered_.count(key) != 0;
    }
    // The file's text; nullopt with "Failed to load asset at path: <key>" when it cannot be read.
    std::optional<std::string> LoadText(const std::string& key);

    template <class T>
    void RegisterLoader(Loader<T> loader);
    // Loads through T's loader and keeps the result until Release(key); a key registered with
    // RegisterAsset answers with that object, and a load as Prefab answers with the prefab
    // registered under the key. nullptr with the failure line otherwise, written at failureLevel.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key, LogLevel failureLevel = LogLevel::Error);
    // Makes an object built in code addressable by key; null takes the key back. Release does
    // not drop it.
    template <class T>
    void RegisterAsset(const std::string& key, std::shared_ptr<T> asset);
    // Load, finished at the end of a later frame (see SetAsyncFrames) with success or failure.
    template <class T>
    std::shared_ptr<LoadRequest<T>> LoadAsync(const std::string& key);
    void Release(const std::string& key);

    // How many frames after the request's own an asynchronous request completes (default 1).
    void SetAsyncFrames(int frames) { asyncFrames_ = frames < 0 ? 0 : frames; }
    int AsyncFrames() const { return asyncFrames_; }

    void RegisterPrefab(const std::string& key, PrefabBuilder builder);
    // The empty handle when no prefab has that key.
    Prefab GetPrefab(const std::string& key) const;
    // nullptr with "Failed to instantiate asset at path: <key>" when the key is unknown.
    GameObject* Instantiate(const std::string& key, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& key, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Fails, with the same line, when the key is unknown or the parent is gone by then.
    std::shared_ptr<InstantiateRequest> InstantiateAsync(const std::string& key, Transform* parent = nullptr);
    void ReleaseInstance(GameObject* instance);

    // Built-in templates by resource path, a namespace apart from the keys (see Resources).
    void RegisterResource(const std::string& path, PrefabBuilder builder);
    Prefab FindResource(const std::string& path) const;

    // Frame-loop entry point: completes the requests that are due.
    void ProcessEndOfFrame();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&, const std::string&)>;
    struct TypedAsset {
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    struct PendingRequest {
        std::int64_t dueFrame;
        std::function<void()> complete;
    };

    std::shared_ptr<void> LoadErased(const std::string& key, std::type_index type, std::string (*typeName)(),
                                     LogLevel failureLevel);
    std::shared_ptr<Prefab> LoadPrefab(const std::string& key, LogLevel failureLevel);
    // The text without the failure line; reasons other than a missing key are logged.
    std::optional<std::string> ReadText(const std::string& key,
                                        LogLevel failureLevel = LogLevel::Error) const;
    void ReadIndex();
    void Schedule(std::function<void()> complete);

    const TimeState& time_;
    std::filesystem::path root_;
    std::map<std::string, std::string> files_;
    std::map<std::type_index, ErasedLoader> loaders_;
    std::map<std::string, TypedAsset> registered_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache_;
    std::map<std::string, Prefab> prefabs_;
    std::map<std::string, Prefab> resources_;
    std::vector<PendingRequest> pending_;
    int asyncFrames_ = 1;
};

template <class T>
void AssetCatalog::RegisterLoader(Loader<T> loader) {
    loaders_.insert_or_assign(std::type_index(typeid(T)),
                              [loader = std::move(loader)](const std::string& text, const std::string& key) {
                                  return std::shared_ptr<void>(loader(text, key));
                              });
}

template <class T>
std::shared_ptr<T> AssetCatalog::Load(const std::string& key, LogLevel failureLevel) {
    if constexpr (std::is_same_v<T, Prefab>) {
        return LoadPrefab(key, failureLevel);
    } else {
        return std::static_pointer_cast<T>(LoadErased(key, typeid(T), &TypeName<T>, failureLevel));
    }
}

template <class T>
void AssetCatalog::RegisterAsset(const std::string& key, std::shared_ptr<T> asset) {
    if (!asset) {
        registered_.erase(key);
        return;
    }
    registered_.insert_or_assign(key, TypedAsset{typeid(T), std::move(asset)});
}

template <class T>
std::shared_ptr<LoadRequest<T>> AssetCatalog::LoadAsync(const std::string& key) {
    auto request = std::make_shared<LoadRequest<T>>(key);
    Schedule([this, request] {
        auto asset = Load<T>(request->Key());
        const bool loaded = asset != nullptr;
        request->Complete(std::move(asset), loaded);
    });
    return request;
}

}  // namespace engine
