#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

void LogLoadFailure(const std::string& key, LogLevel level = LogLevel::Error) {
    Log::Write(level, "Failed to load asset at path: " + key);
}

void LogInstantiateFailure(const std::string& key) {
    Log::Error("Failed to instantiate asset at path: " + key);
}

// Why a relative path from data may not be used as one, judged on its text alone; empty when fine.
std::string LexicalProblem(const std::string& relative) {
    const fs::path path(relative);
    if (relative.empty()) {
        return "the path is empty";
    }
    if (path.has_root_path()) {
        return "absolute paths are not allowed";
    }
    for (const fs::path& part : path) {
        if (part == "..") {
            return "'..' is not allowed";
        }
    }
    return {};
}

fs::path CanonicalRoot(const fs::path& root, std::error_code& error) {
    fs::path base = fs::weakly_canonical(root, error);
    // A root that does not exist yet may keep its trailing separator, an empty last element.
    if (!base.has_filename()) {
        base = base.parent_path();
    }
    return base;
}

// The file `relative` names under `root`, links followed, or nullopt with the reason in `why`.
std::optional<fs::path> ResolveInside(const fs::path& root, const std::string& relative, std::string& why) {
    why = LexicalProblem(relative);
    if (!why.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path base = CanonicalRoot(root, error);
    fs::path full;
    if (!error) {
        full = fs::weakly_canonical(base / relative, error);
    }
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    const auto [inBase, inFull] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (inBase != base.end() || inFull == full.end()) {
        why = "it leads outside the asset root";
        return std::nullopt;
    }
    return full;
}

void LogEscape(const std::string& key, const std::string& relative, const std::string& why,
               LogLevel level = LogLevel::Error) {
    Log::Write(level, "Asset path '" + relative + "' of key '" + key + "' refused: " + why);
}

}  // namespace

void AssetCatalog::SetRoot(const fs::path& root) {
    root_ = root;
    cache_.clear();
    ReadIndex();
}

void AssetCatalog::ReadIndex() {
    const fs::path indexPath = root_ / kIndexFileName;
    std::error_code error;
    if (!fs::is_regular_file(indexPath, error)) {
        return;
    }
    std::ifstream in(indexPath, std::ios::binary);
    const auto index = nlohmann::json::parse(in, nullptr, false);
    if (index.is_discarded() || !index.is_object()) {
        Log::Error("Asset index '" + indexPath.string() + "' is not a JSON object of key -> path");
        return;
    }
    for (const auto& [key, path] : index.items()) {
        if (!path.is_string()) {
            Log::Error("Asset index entry '" + key + "' is not a path");
            continue;
        }
        RegisterFile(key, path.get<std::string>());
    }
}

bool AssetCatalog::RegisterFile(const std::string& key, const std::string& relativePath) {
    std::string why = LexicalProblem(relativePath);
    if (why.empty() && !root_.empty()) {
        ResolveInside(root_, relativePath, why);
    }
    if (!why.empty()) {
        LogEscape(key, relativePath, why);
        return false;
    }
    files_.insert_or_assign(key, relativePath);
    Release(key);
    return true;
}

std::optional<std::string> AssetCatalog::ReadText(const std::string& key, LogLevel failureLevel) const {
    const auto entry = files_.find(key);
    if (entry == files_.end()) {
        return std::nullopt;
    }
    if (root_.empty()) {
        Log::Write(failureLevel, "Asset '" + key + "' has no root directory to be read from");
        return std::nullopt;
    }
    // Checked again at every read: a link inside the root may have been changed since.
    std::string why;
    const auto path = ResolveInside(root_, entry->second, why);
    if (!path) {
        LogEscape(key, entry->second, why, failureLevel);
        return std::nullopt;
    }
    std::error_code error;
    if (!fs::is_regular_file(*path, error)) {
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::string> AssetCatalog::LoadText(const std::string& key) {
    auto text = ReadText(key);
    if (!text) {
        LogLoadFailure(key);
    }
    return text;
}

std::shared_ptr<void> AssetCatalog::LoadErased(const std::string& key, std::type_index type,
                                               std::string (*typeName)(), LogLevel failureLevel) {
    if (const auto found = registered_.find(key); found != registered_.end()) {
        if (found->second.type == type) {
            return found->second.asset;
        }
        Log::Write(failureLevel, "Asset '" + key + "' is not a " + typeName());
        LogLoadFailure(key, failureLevel);
        return nullptr;
    }
    if (const auto cached = cache_.find({key, type}); cached != cache_.end()) {
        return cached->second;
    }
    const auto text = ReadText(key, failureLevel);
    if (!text) {
        LogLoadFailure(key, failureLevel);
        return nullptr;
    }
    const auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        Log::Write(failureLevel, "No asset loader is registered for " + typeName());
        LogLoadFailure(key, failureLevel);
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = loader->second(*text, key);
    } catch (const std::exception& error) {
        Log::Write(failureLevel,
                   "Asset '" + key + "' could not be read as " + typeName() + ": " + error.what());
    }
    if (!asset) {
        LogLoadFailure(key, failureLevel);
        return nullptr;
    }
    cache_.emplace(std::pair{key, type}, asset);
    return asset;
}

std::shared_ptr<Prefab> AssetCatalog::LoadPrefab(const std::string& key, LogLevel failureLevel) {
    const std::pair<std::string, std::type_index> slot{key, typeid(Prefab)};
    // Kept like any loaded asset, so loads of one key hand out one object until it is released.
    if (const auto cached = cache_.find(slot); cached != cache_.end()) {
        return std::static_pointer_cast<Prefab>(cached->second);
    }
    const Prefab prefab = GetPrefab(key);
    if (!prefab) {
        LogLoadFailure(key, failureLevel);
        return nullptr;
    }
    auto loaded = std::make_shared<Prefab>(prefab);
    cache_.emplace(slot, loaded);
    return loaded;
}

void AssetCatalog::Release(const std::string& key) {
    std::erase_if(cache_, [&key](const auto& entry) { return entry.first.first == key; });
}

void AssetCatalog::RegisterPrefab(const std::string& key, PrefabBuilder builder) {
    prefabs_.insert_or_assign(key, Prefab(key, std::move(builder)));
    cache_.erase({key, typeid(Prefab)});
}

Prefab AssetCatalog::GetPrefab(const std::string& key) const {
    const auto found = prefabs_.find(key);
    return found == prefabs_.end() ? Prefab() : found->second;
}

GameObject* AssetCatalog::Instantiate(const std::string& key, Transform* parent) {
    const Prefab prefab = GetPrefab(key);
    if (!prefab) {
        LogInstantiateFailure(key);
        return nullptr;
    }
    return prefab.Instantiate(parent);
}

GameObject* AssetCatalog::Instantiate(const std::string& key, const glm::vec3& position,
                                      const glm::quat& rotation, Transform* parent) {
    const Prefab prefab = GetPrefab(key);
    if (!prefab) {
        LogInstantiateFailure(key);
        return nullptr;
    }
    return prefab.Instantiate(position, rotation, parent);
}

std::shared_ptr<InstantiateRequest> AssetCatalog::InstantiateAsync(const std::string& key,
                                                                   Transform* parent) {
    auto request = std::make_shared<InstantiateRequest>(key);
    // The parent is held weakly: it may be destroyed before the request is due.
    const Ref<GameObject> parentObject(parent ? &parent->GetGameObject() : nullptr);
    Schedule([this, request, parentObject, hadParent = parent != nullptr] {
        GameObject* parentNow = parentObject.Get();
        if (hadParent && !parentNow) {
            LogInstantiateFailure(request->Key());
            request->Complete({}, false);
            return;
        }
        GameObject* instance = Instantiate(request->Key(), parentNow ? &parentNow->GetTransform() : nullptr);
        request->Complete(Ref<GameObject>(instance), instance != nullptr);
    });
    return request;
}

void AssetCatalog::ReleaseInstance(GameObject* instance) {
    Object::Destroy(instance);
}

void AssetCatalog::RegisterResource(const std::string& path, PrefabBuilder builder) {
    resources_.insert_or_assign(path, Prefab(path, std::move(builder)));
}

Prefab AssetCatalog::FindResource(const std::string& path) const {
    const auto found = resources_.find(path);
    return found == resources_.end() ? Prefab() : found->second;
}

void AssetCatalog::Schedule(std::function<void()> complete) {
    pending_.push_back({time_.frameCount + asyncFrames_, std::move(complete)});
}

void AssetCatalog::ProcessEndOfFrame() {
    // Requests made by a completion wait for their own frame.
    std::vector<PendingRequest> due;
    std::vector<PendingRequest> waiting;
    for (auto& request : pending_) {
        (request.dueFrame <= time_.frameCount ? due : waiting).push_back(std::move(request));
    }
    pending_ = std::move(waiting);
    for (auto& request : due) {
        request.complete();
    }
}

}  // namespace engine
