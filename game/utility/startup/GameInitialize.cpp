#include "game/utility/startup/GameInitialize.h"

#include "engine/assets/Prefab.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"

void GameInitialize::RuntimeInitializeOnLoad() {
    InitializeApplicationStuffs();
    InitializePoolInstantiateDelegate();
    InitializePopUpTransitionSettings();
}

void GameInitialize::InitializeApplicationStuffs() {
    engine::Time::SetTargetFrameRate(static_cast<int>(engine::Screen::RefreshRateRatio().Value()));
    engine::Input::SetMultiTouchEnabled(false);
}

void GameInitialize::InitializePoolInstantiateDelegate() {
    engine::Engine::Current().Pools().SetInstantiateHook(&GameInitialize::PoolInstantiate);
}

engine::GameObject* GameInitialize::PoolInstantiate(const engine::Prefab& prefab, engine::Transform* parent) {
    engine::Ref<engine::GameObject> instance;
    {
        // Switched off before the batch ends, so no Awake or OnEnable of the tree runs yet.
        engine::ActivationBatch batch;
        instance = prefab.Instantiate(parent);
        if (engine::GameObject* built = instance.Get()) {
            built->SetActive(false);
        }
    }
    return instance.Get();
}

void GameInitialize::InitializePopUpTransitionSettings() {
    if (popUpTransitionSettings.Get().empty()) {
        engine::Log::Warning(
            "No popup transition settings are registered: popups show and hide without them");
        return;
    }
    // A copy: a setting may register another, which waits for the next start-up.
    const std::vector<std::function<void()>> settings = popUpTransitionSettings.Get();
    for (const auto& apply : settings) {
        apply();
    }
}

void GameInitialize::AddPopUpTransitionSettings(std::function<void()> settings) {
    popUpTransitionSettings.Mutable().push_back(std::move(settings));
}
