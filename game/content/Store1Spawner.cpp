/*
 * Assembles the store's hub inside one activation batch and returns the finished spawner. The
 * parts are made first: the shelf, the building manager with its walls and counter, the checkout
 * zone and the drop points. The spawner comes after them and is given pointers to them. One
 * counter is shared by the building manager and the checkout zone. Walls and points are looked up
 * by name, so the scene must already hold them.
 */
#include "game/content/Store1Spawner.h"

#include <string>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "game/content/CounterPrefab.h"
#include "game/content/EffectPrefabs.h"
#include "game/content/Store1Layout.h"
#include "game/content/Store1Shelves.h"
#include "game/content/Store1Walkers.h"
#include "game/content/VisitorPrefabs.h"
#include "game/world/GameLayers.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CheckoutZone.h"
#include "game/world/delivery/SpawnPositions.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/spawner/ShopHouseManager.h"
#include "game/world/spawner/Spawner.h"

namespace Store1Spawner {

namespace {

// A missing object is logged and returned as nullptr; the callers store that null, so the build
// goes on with an empty entry.
engine::GameObject* Found(std::string_view name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
        engine::Log::Error("Store1Spawner: no scene object " + std::string(name));
    }
    return object;
}

}  // namespace

Spawner* Build(engine::GameObject* floorGrid) {
    // The spawner's creation reads its scene values, so they are all set before any of it runs.
    engine::ActivationBatch batch;
    NormalShelf* shelf = Store1Shelves::Build();
    // The puff a delivered box lands in.
    EffectPrefabs::Register(engine::Engine::Current());

    auto* house = engine::GameObject::Create("ShopHouseManager")->AddComponent<ShopHouseManager>();
    // One entry is added per name even when the wall is missing, so the later walls keep their
    // places in the list.
    for (const char* wall : {"Wall_Exp1", "Wall_Exp2", "Wall_Exp3"}) {
        house->Walls.emplace_back(Found(wall));
    }

    CashierCounter* counter = CounterPrefab::Build();
    house->_cashierCounter = counter;
    auto* checkoutZone = engine::GameObject::Create("CheckoutZone")->AddComponent<CheckoutZone>();
    checkoutZone->CheckoutCounters.emplace_back(counter);

    auto* drops = engine::GameObject::Create("SpawnPositions")->AddComponent<SpawnPositions>();
    for (const auto& point : Store1Layout::DropPoints()) {
        drops->spawnPositions.emplace_back(Found(point.name));
    }

    engine::GameObject* object = engine::GameObject::Create("Spawner");
    // The interior as the player's body enters and leaves it.
    object->SetLayer(GameLayers::IgnoreRaycast);
    // The position carries the interior's centre and the collider only its size, so both must come
    // from the same Interior box.
    object->GetTransform().SetPosition(Store1Layout::Interior.Center());
    auto* volume = object->AddComponent<engine::BoxCollider>();
    volume->SetSize(Store1Layout::Interior.Size());
    volume->SetIsTrigger(true);
    auto* spawner = object->AddComponent<Spawner>();
    // Without a Shelf table there is no starting shelf, and the spawner gets no cabin here.
    if (shelf) {
        spawner->AddCabin(shelf);
    }
    spawner->ShopHouseManager = house;
    spawner->FloorGrid = floorGrid;
    spawner->spawnPositions = drops;
    spawner->CheckoutZone = checkoutZone;
    spawner->customerTutPoint = Found(Store1Layout::CustomerTutPoint.name);
    Store1Walkers::RegisterModels();
    spawner->customerPrefab = Store1Walkers::CustomerTemplate();
    spawner->streetCustomerPrefab = VisitorPrefabs::StreetCustomer();
    spawner->poorCustomerPrefab = VisitorPrefabs::PoorCustomer();
    spawner->walkAroundCustomerPrefab = VisitorPrefabs::WalkAroundCustomer();
    return spawner;
}

}  // namespace Store1Spawner
