#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager() {
    scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
    scenes_.back()->loaded_ = true;
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() {
    pending_.clear();
    while (!scenes_.empty()) {
        scenes_.back()->DestroyAll();
        scenes_.pop_back();
    }
    if (persistent_) {
        persistent_->DestroyAll();
        persistent_.reset();
    }
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders_.count(name) != 0;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    if (inFrame_) {
        // Destroying the caller's scene under its feet is not an option: finish the frame first.
        pending_.push_back({name, mode, std::make_shared<AsyncOperation>(name), kLoadFrames});
    } else {
        Activate(name, mode);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(name);
    pending_.push_back({name, mode, operation, 0});
    return operation;
}

bool SceneManager::AbandonLoad(const std::shared_ptr<AsyncOperation>& operation) {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&operation](const PendingLoad& load) {
        return load.operation == operation;
    });
    if (!operation || found == pending_.end()) {
        return false;
    }
    pending_.erase(found);
    return true;
}

void SceneManager::ProcessEndOfFrame() {
    for (auto& load : pending_) {
        if (load.framesLoading < kLoadFrames) {
            ++load.framesLoading;
            // Exactly 0.9 once loaded: callers wait for `Progress() >= 0.9f`, which the product
            // 0.9f * 3 / 3 (0.89999992f) would never reach.
            load.operation->progress_ = load.framesLoading == kLoadFrames
                                            ? 0.9f
                                            : 0.9f * static_cast<float>(load.framesLoading) / kLoadFrames;
        }
    }
    // One activation a frame, in request order: a later load waits for an earlier held one.
    if (!pending_.empty() && pending_.front().framesLoading >= kLoadFrames &&
        pending_.front().operation->AllowSceneActivation()) {
        PendingLoad load = std::move(pending_.front());
        pending_.pop_front();
        Activate(load.name, load.mode);
        load.operation->Finish();
    }
}

void SceneManager::Activate(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // The old scene's objects go before any of the new scene's exist.
        while (!scenes_.empty()) {
            Unload(*scenes_.front());
        }
    }
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    Scene& scene = *scenes_.back();
    scene.loaded_ = true;
    if (mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = &scene;
    }
    Scene* outer = building_;
    building_ = &scene;
    {
        ActivationBatch batch;
        builders_.at(name)(scene);
    }
    building_ = outer;
    for (auto& listener : std::vector(loadedListeners_)) {
        listener(scene);
    }
}

void SceneManager::Unload(Scene& scene) {
    scene.DestroyAll();
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> removed = std::move(*it);
    scenes_.erase(it);
    if (active_ == removed.get()) {
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
}

bool SceneManager::UnloadScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene || scene == persistent_.get()) {
        return false;
    }
    Unload(*scene);
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
        scenes_.back()->loaded_ = true;
        active_ = scenes_.back().get();
    }
    return true;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.IsLoaded() || &scene == persistent_.get()) {
        return false;
    }
    active_ = &scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return persistent_ && name == kPersistentSceneName ? persistent_.get() : nullptr;
}

Scene& SceneManager::PersistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>(kPersistentSceneName, nextHandle_++);
        persistent_->loaded_ = true;
    }
    return *persistent_;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        loaded.push_back(scene.get());
    }
    if (persistent_) {
        loaded.push_back(persistent_.get());
    }
    return loaded;
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    loadedListeners_.push_back(std::move(listener));
}

}  // namespace engine
