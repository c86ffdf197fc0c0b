#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/async/Task.h"
#include "engine/serial/JsonMember.h"
#include "engine/tween/Tween.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"

// Moves the game between scenes for the loading screens: a background load held back until the
// screen's bar animation has ended, and the scene a loading screen is to open next.
class SceneLoaderService : public Vantor::Dravo::Runtime::IService<SceneLoaderService>,
                           public Vantor::Dravo::Runtime::IInitialize<> {
public:
    using LoadFailed = std::function<void(const std::string& sceneName)>;

    SceneLoaderService();

    // Notes the active scene as the previous one and the scene as the target, then returns at once
    // while a routine waits `delaySeconds` of game time, loads the scene in the background with its
    // activation held, waits for the load to reach 0.9, plays `onFinishVisual` (when given) to its
    // end or its kill, and lets the scene in.
    // While a held load is under way a second one would race it: the call is refused with a
    // warning and false, and nothing changes. A load that fails (an unknown scene, an error on the
    // way) is logged as an error and reported to `onFailed` with the scene's name, so the loading
    // screen need not wait for a scene that never comes; a new load may start at once.
    bool LoadScene_AfterWait(const std::string& sceneToLoad, float delaySeconds,
                             engine::Tween onFinishVisual = {}, LoadFailed onFailed = {});
    // The pending target, possibly empty; afterwards there is none.
    std::string GetAndClearTargetScene();
    // Stores the target and switches to "InnerLoadingScene" at once (at the end of the frame when
    // called during one). Refused like LoadScene_AfterWait while a held load is under way.
    bool LoadScene_InnerLoad(const std::string& targetScene);
    // Loads a scene beside the open ones; ends when it is in, or at once when there is no such scene.
    engine::Task<void> LoadSceneAdditive(std::string sceneName);

    const std::string& PreviousScene() const { return previousScene; }
    // From the call of LoadScene_AfterWait until its scene is in or its load has failed.
    bool IsLoading() const;

    void OnInitialize() override {}

private:
    struct HeldLoad;

    static engine::Task<void> RunHeldLoad(std::shared_ptr<HeldLoad> load, std::string sceneToLoad,
                                          float delaySeconds, engine::Tween onFinishVisual,
                                          LoadFailed onFailed);
    static std::string ActiveSceneName();

    std::string previousScene;
    std::string targetScene;
    // Shared with the running routine, which may outlive this service.
    std::shared_ptr<HeldLoad> heldLoad_;

public:
    static constexpr auto kJsonMembers = std::tuple{};
};
