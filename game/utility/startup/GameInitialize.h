#pragma once

#include "engine/assets/PoolManager.h"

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
    // PopUpUtility's animated show and hide become the framework's transitions; the popups are
    // re-layered after every push, from base order 5 with spacing 5.
    static void InitializePopUpTransitionSettings();

    // The pools' instantiation hook: the template's tree is built inactive, so nothing in it runs
    // before the pool hands the instance out and activates it.
    static engine::GameObject* PoolInstantiate(const engine::Prefab& prefab, engine::Transform* parent);
};
