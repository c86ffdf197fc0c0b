#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are builders registered by name; loading one runs its builder into a fresh Scene.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
    // Frames a background load takes to reach 0.9.
    static constexpr int kLoadFrames = 3;

    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;

    // Loads now when called outside a frame, else at the end of the current frame. False (with a
    // log line) when no scene has that name.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (with a log line) when no scene has that name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Drops a background load that has not been let in, so later loads need not wait behind it;
    // false when the operation is not pending here.
    bool AbandonLoad(const std::shared_ptr<AsyncOperation>& operation);
    bool UnloadScene(const std::string& name);

    Scene& GetActiveScene() const { return *active_; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(const std::string& name) const;
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene& GetSceneAt(std::size_t index) const { return *scenes_.at(index); }
    Scene& PersistentScene();
    // Loaded scenes, persistent one included, in load order.
    std::vector<Scene*> LoadedScenes() const;

    // Where new game objects go: the scene whose builder is running, else the active scene.
    Scene& TargetSceneForNewObjects() const { return building_ ? *building_ : *active_; }

    void AddSceneLoadedListener(std::function<void(Scene&)> listener);

    // Frame-loop entry points.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    void ProcessEndOfFrame();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        int framesLoading = 0;
    };

    void Activate(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::deque<PendingLoad> pending_;
    std::vector<std::function<void(Scene&)>> loadedListeners_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
    bool inFrame_ = false;
};

}  // namespace engine
