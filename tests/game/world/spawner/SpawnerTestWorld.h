#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/ShelfPrefabs.h"
#include "game/data/models/IModel.h"
#include "game/data/models/ItemPackModel.h"
#include "game/data/tables/Pack.h"
#include "game/world/carton/IGoodsCarton.h"
#include "game/world/clock/GameClock.h"
#include "game/world/delivery/SpawnPositions.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/shelf/ShelfTestWorld.h"
#include "game/world/spawner/ICheckoutZone.h"
#include "game/world/spawner/Spawner.h"

namespace testing_support {

// A stand-in carton: what the spawner gave it, and the frame it came in.
class StandInCarton : public engine::Component, public ISavableObject, public IGoodsCarton {
public:
    int JsonID() const override { return jsonID; }
    void SetJsonID(int id) override { jsonID = id; }
    void Load(const IModel& model) override {
        const auto* pack = dynamic_cast<const ItemPackModel*>(&model);
        loaded = pack ? pack->ItemIds : std::vector<int>{};
        ++loads;
    }
    void SpawnGood(const engine::Prefab&, const ::ItemData& item) override { filledWith = item.ID; }
    void Awake() override { frame = engine::Time::FrameCount(); }

    int jsonID = -1;
    int loads = 0;
    int filledWith = -1;
    std::vector<int> loaded;
    std::int64_t frame = 0;
};

// A stand-in walker that keeps its save id.
class StandInWalker : public engine::Component, public ISavableObject {
public:
    int JsonID() const override { return jsonID; }
    void SetJsonID(int id) override { jsonID = id; }
    void Load(const IModel&) override { loaded = true; }

    int jsonID = -1;
    bool loaded = false;
};

class StandInCheckoutZone : public engine::Component, public ICheckoutZone {
public:
    int TotalSlot() const override { return slots; }
    bool AnyCounterActiveByPlayer() const override { return activeByPlayer; }
    bool CanReceiveCustomer() const override { return slots > 0; }
    bool TryGetCheckoutCounter(ICheckoutCounter*& counter) const override {
        counter = nullptr;
        return false;
    }
    bool GoodOnCheckOutZone(int& amount) const override {
        amount = 0;
        return false;
    }

    int slots = 4;
    bool activeByPlayer = false;
};

// The shelf world with the clock, drop points and a checkout zone; every Pack row's carton model is
// the stand-in carton, and the walkers' templates are stand-ins named after their kind.
class SpawnerTestWorld : public ShelfTestWorld {
protected:
    SpawnerTestWorld() {
        ShelfPrefabs::Register(GetEngine().Assets());
        for (const PackData& row : Database::Get<Pack>()->Collection) {
            GetEngine().Assets().RegisterPrefab(row.VisualPath, [](engine::Transform* parent) {
                auto* object = engine::GameObject::Create("StandInCarton", parent);
                object->AddComponent<StandInCarton>();
                return object;
            });
        }
        auto* drops = engine::GameObject::Create("Drops")->AddComponent<SpawnPositions>();
        for (int i = 0; i < 3; ++i) {
            auto* point = engine::GameObject::Create("D" + std::to_string(i));
            point->GetTransform().SetPosition({static_cast<float>(i), 0.f, -1.f});
            drops->spawnPositions.emplace_back(point);
        }
        spawnPositions = drops;
        checkout = engine::GameObject::Create("Checkout")->AddComponent<StandInCheckoutZone>();
    }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }

    static engine::Prefab Walker(const std::string& name) {
        return engine::Prefab(name, [name](engine::Transform* parent) {
            auto* object = engine::GameObject::Create(name, parent);
            object->AddComponent<StandInWalker>();
            return object;
        });
    }

    // The clock first, as in the store scene; set lets a test give scene values before creation.
    template <class Set>
    Spawner& MakeSpawner(const std::vector<NormalShelf*>& cabins, Set&& set) {
        if (!GameClock::Instance()) {
            engine::GameObject::Create("GameClock")->AddComponent<GameClock>();
        }
        Spawner* spawner = nullptr;
        {
            engine::ActivationBatch batch;
            spawner = engine::GameObject::Create("Spawner")->AddComponent<Spawner>();
            for (NormalShelf* shelf : cabins) {
                spawner->AddCabin(shelf);
            }
            spawner->spawnPositions = spawnPositions;
            spawner->CheckoutZone = checkout;
            set(*spawner);
        }
        return *spawner;
    }
    Spawner& MakeSpawner(const std::vector<NormalShelf*>& cabins = {}) {
        return MakeSpawner(cabins, [](Spawner&) {});
    }

    template <class T>
    static std::vector<T*> All() {
        return engine::GameObject::FindObjectsOfType<T>();
    }
    static int Named(const std::string& name) {
        int count = 0;
        for (auto* walker : All<StandInWalker>()) {
            count += walker->GetGameObject().Name() == name ? 1 : 0;
        }
        return count;
    }

    engine::Ref<SpawnPositions> spawnPositions;
    StandInCheckoutZone* checkout = nullptr;
};

}  // namespace testing_support
