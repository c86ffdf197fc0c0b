#include "game/utility/startup/SceneLoaderService.h"

#include <exception>

#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenTask.h"
#include "game/utility/startup/SceneLoaderConstant.h"

struct SceneLoaderService::HeldLoad {
    bool running = false;
};

SceneLoaderService::SceneLoaderService() : heldLoad_(std::make_shared<HeldLoad>()) {}

std::string SceneLoaderService::ActiveSceneName() {
    return engine::Engine::Current().Scenes().GetActiveScene().Name();
}

bool SceneLoaderService::IsLoading() const {
    return heldLoad_->running;
}

bool SceneLoaderService::LoadScene_AfterWait(const std::string& sceneToLoad, float delaySeconds,
                                             engine::Tween onFinishVisual, LoadFailed onFailed) {
    if (heldLoad_->running) {
        engine::Log::Warning("Scene '" + sceneToLoad + "' is not loaded: another scene is still loading");
        return false;
    }
    previousScene = ActiveSceneName();
    targetScene = sceneToLoad;
    heldLoad_->running = true;
    RunHeldLoad(heldLoad_, sceneToLoad, delaySeconds, std::move(onFinishVisual), std::move(onFailed))
        .Forget();
    return true;
}

engine::Task<void> SceneLoaderService::RunHeldLoad(std::shared_ptr<HeldLoad> load, std::string sceneToLoad,
                                                   float delaySeconds, engine::Tween onFinishVisual,
                                                   LoadFailed onFailed) {
    std::shared_ptr<engine::AsyncOperation> operation;
    std::string failure;
    try {
        co_await engine::Delay(delaySeconds, engine::DelayType::Scaled);
        operation = engine::Engine::Current().Scenes().LoadSceneAsync(sceneToLoad);
        if (!operation) {
            failure = "it is not in the build";
        } else {
            operation->SetAllowSceneActivation(false);
            // Cleared at the switch itself, so the new scene's components may load the next one.
            operation->OnCompleted([load] { load->running = false; });
            // Named: g++ 12 destroys a lambda temporary inside a co_await operand twice.
            const auto held = [operation] { return operation->Progress() >= 0.9f; };
            co_await engine::WaitUntil(held);
            if (onFinishVisual.IsActive()) {
                onFinishVisual.Play();
                co_await engine::AwaitTween(onFinishVisual);
            }
        }
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty()) {
        operation->SetAllowSceneActivation(true);
        co_return;
    }
    // The scene stays out; dropping its held load lets later loads past it.
    if (operation) {
        engine::Engine::Current().Scenes().AbandonLoad(operation);
    }
    load->running = false;
    engine::Log::Error("Scene '" + sceneToLoad + "' could not be loaded: " + failure);
    if (onFailed) {
        onFailed(sceneToLoad);
    }
}

std::string SceneLoaderService::GetAndClearTargetScene() {
    std::string target = std::move(targetScene);
    targetScene.clear();
    previousScene = ActiveSceneName();
    return target;
}

bool SceneLoaderService::LoadScene_InnerLoad(const std::string& target) {
    if (heldLoad_->running) {
        engine::Log::Warning(std::string("Scene '") + SceneLoaderConstant::SceneName_InnerLoad +
                             "' is not loaded: another scene is still loading");
        return false;
    }
    previousScene = ActiveSceneName();
    targetScene = target;
    engine::Engine::Current().Scenes().LoadScene(SceneLoaderConstant::SceneName_InnerLoad);
    return true;
}

engine::Task<void> SceneLoaderService::LoadSceneAdditive(std::string sceneName) {
    auto operation =
        engine::Engine::Current().Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!operation) {
        co_return;
    }
    // Named: g++ 12 destroys a lambda temporary inside a co_await operand twice.
    const auto loaded = [operation] { return operation->IsDone(); };
    co_await engine::WaitUntil(loaded);
}
