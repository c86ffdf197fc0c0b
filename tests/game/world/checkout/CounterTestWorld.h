#pragma once

// The real store scene with its checkout counter, and a shopper standing in for the customer.

#include <vector>

#include "engine/async/Task.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/ui/checkout/CashierMountingPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/utility/PopupManagerStack.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CheckoutZone.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/checkout/CounterShopper.h"
#include "game/world/goods/IGoods.h"
#include "game/world/interact/InGamePointerControl.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/spawner/Spawner.h"

class CounterTestWorld : public testing_support::GameTestWorld {
protected:
    CounterTestWorld() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(GetEngine().Scenes());
        PopupManagerStack::Install();
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
        zone = dynamic_cast<CheckoutZone*>(Spawner::Instance()->CheckoutZone.Get());
        counter = engine::GameObject::Find("Counter0")->GetComponent<CashierCounter>();
        shopper = engine::GameObject::Create("Shopper")->AddComponent<CounterShopper>();
    }
    ~CounterTestWorld() override { engine::LayerMask::ResetLayerNames(); }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }
    static const ItemData& Row(int id) { return *Database::Get<Item>()->GetRowByID(id); }

    // Lays the shopper's goods down and waits until they all lie on the counter.
    void LayDown(const std::vector<int>& itemIDs) {
        shopper->Carry(itemIDs);
        shopper->LayDown(*counter).Forget();
        RunUntil([this, &itemIDs] {
            int amount = 0;
            counter->GoodOnCounter(amount);
            return amount == static_cast<int>(itemIDs.size());
        });
        Step(30);
    }

    // The player taps the counter and waits out the camera switch.
    void Mount() {
        auto* player = engine::GameObject::FindObjectOfType<MainPlayer>();
        counter->GetComponent<CounterCamFixedObject>()->TransitCam(*player).Forget();
        RunUntil([this] { return counter->State() == CheckoutCounterState::ActiveByPlayer; });
        Step(40);
    }
    void Leave() { Popups::cashiermountingpopup.Popup()->OnClickLeaveCounterBtn(); }
    // A tap on the screen where the item shows in the counter camera.
    void TapOn(const IGoods& goods) {
        const glm::vec3 point =
            engine::Camera::Main()->WorldToScreenPoint(const_cast<IGoods&>(goods).GetTransform().Position());
        InGamePointerControl::Instance()->Tap({point.x, point.y});
        Step(2);
    }
    engine::Task<void> Checkout() { return counter->CheckoutForCustomer(*shopper, {}); }

    CheckoutZone* zone = nullptr;
    CashierCounter* counter = nullptr;
    CounterShopper* shopper = nullptr;
};
