#pragma once

#include <functional>
#include <vector>

#include "engine/assets/PoolManager.h"
#include "game/framework/statics/StaticSlot.h"

// The game's start-up hook: run once per run with the engine up, before the service bootstrap and
// before the first scene.
class GameInitialize {
public:
    GameInitialize() = delete;

    // InitializeApplicationStuffs, InitializePoolInstantiateDelegate, then
    // InitializePopUpTransitionSettings.
    static void RuntimeInitializeOnLoad();

    // The target frame rate becomes the display's refresh rate, truncated to whole frames
    // (60000 / 1001 Hz gives 59); only one finger is tracked.
    static void InitializeApplicationStuffs();
    // Every pool makes its instances through PoolInstantiate.
    static void InitializePoolInstantiateDelegate();
    // Runs the popup settings added with AddPopUpTransitionSettings, in the order added. They
    // belong to the popup stack and its show and hide helpers, which register them: the show and
    // hide transitions, the re-layering after every push, the layer base order and spacing.
    static void InitializePopUpTransitionSettings();
    static void AddPopUpTransitionSettings(std::function<void()> settings);

    // The pools' instantiation hook: the template's tree is built inactive, so nothing in it runs
    // before the pool hands the instance out and activates it.
    static engine::GameObject* PoolInstantiate(const engine::Prefab& prefab, engine::Transform* parent);

private:
    static constinit inline framework::StaticSlot<std::vector<std::function<void()>>> popUpTransitionSettings;
};
