#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Progress of a background scene load. Loading stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Called once when the scene has been activated (at once if it already was).
    void OnCompleted(std::function<void()> callback) {
        if (done_) {
            callback();
        } else {
            completed_.push_back(std::move(callback));
        }
    }

private:
    friend class SceneManager;

    void Finish() {
        progress_ = 1.f;
        done_ = true;
        auto callbacks = std::move(completed_);
        for (auto& callback : callbacks) {
            callback();
        }
    }

    std::string sceneName_;
    std::vector<std::function<void()>> completed_;
    float progress_ = 0.f;
    bool allowSceneActivation_ = true;
    bool done_ = false;
};

}  // namespace engine
