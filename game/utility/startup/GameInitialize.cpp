#include "game/utility/startup/GameInitialize.h"

#include "engine/assets/Prefab.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Screen.h"
#include "game/framework/uimanager/LayerManager.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/framework/uimanager/Transition.h"
#include "game/utility/PopupManagerStack.h"
#include "game/utility/UXUtility.h"
#include "game/utility/fly/FlyItemBase.h"

namespace {

void RelayerOpenPopups(Vantor::UIManager::Runtime::IPopup&) {
    if (auto* manager = Vantor::UIManager::Runtime::PopupManager::Instance()) {
        Vantor::UIManager::Runtime::LayerManager::Apply(*manager);
    }
}

}  // namespace

void GameInitialize::RuntimeInitializeOnLoad() {
    InitializeApplicationStuffs();
    InitializePoolInstantiateDelegate();
    InitializePopUpTransitionSettings();
    // Flying reward icons give a light vibration as they land.
    FlyItemBase::VibrateLight = +[] { UXUtility::Vibrate(VibrateStyle::Light); };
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
    namespace ui = Vantor::UIManager::Runtime;
    PopupManagerStack::Install();
    ui::Transition<>::OnAfterPushToStack += &RelayerOpenPopups;
    ui::LayerManager::DefaultOrder = 5;
    ui::LayerManager::LayerSpacing = 5;
}
