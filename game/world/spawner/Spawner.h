#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Prefab.h"
#include "engine/async/IntervalTimer.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/utility/MonoSingleton.h"
#include "game/utility/assets/IAssetsLoader.h"
#include "game/world/delivery/CustomerIDGenerator.h"
#include "game/world/delivery/IShipperSpawner.h"
#include "game/world/delivery/PackIdGenerator.h"
#include "game/world/delivery/SpawnPositions.h"
#include "game/world/furniture/IStoreSpawner.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/spawner/ICheckoutZone.h"

class Customer;
class IPartition;
class ItemPackModel;
class ShopHouseManager;

// The store scene's hub. When created it sets up a first launch (the scene's one shelf is saved with
// the starting goods) and works out the customers a day from the counter licence; when it starts it
// restores the saved shelves, cartons, furniture containers and customers, then runs the day's
// customer schedule. It holds what other store components reach through it (the shelves, the
// counters, the building), counts the customers inside and drops deliveries into the world.
class Spawner : public MonoSingleton<Spawner>, public IStoreSpawner {
public:
    // Game minutes from opening (09:00) to closing (21:00).
    static constexpr int kDayGameMinutes = 720;
    // A restored carton or container stands this much higher for each earlier one of its pack.
    static constexpr float kPackStackHeight = 0.5f;
    // Out of 100: a tick with no customer due sends a visitor who does not buy below this draw.
    static constexpr int kPoorCustomerChance = 18;
    // Walk-around ticks between two browsers, and the counter's value while the first guide runs.
    static constexpr int kWalkAroundTicks = 4;
    static constexpr int kWalkAroundAfterGuide = -16;
    static constexpr int kFirstGuide = 0;

    int deltaSpawnTime = 0;
    // Multiplies the customers a day.
    int spawnAdsWatch = 1;
    int NPD = 0;
    // Level-time seconds at which the day's customers are due, ascending.
    std::vector<int> customerSpawnTimes;
    int spawnIndex = 0;
    bool playerInside = false;
    engine::Ref<ICheckoutZone> CheckoutZone;
    engine::Ref<engine::GameObject> FloorGrid;
    engine::Ref<engine::Component> StaffManager;
    engine::Ref<::ShopHouseManager> ShopHouseManager;
    // Every shelf standing in the store; the scene puts its starting shelf first.
    std::vector<engine::Ref<ICabin>> Cabins;
    float spawnPackHeight = 7.f;
    // The walkers' templates; a kind without one is not spawned (logged once).
    engine::Prefab customerPrefab;
    engine::Prefab streetCustomerPrefab;
    engine::Prefab poorCustomerPrefab;
    engine::Prefab walkAroundCustomerPrefab;
    engine::Ref<SpawnPositions> spawnPositions;
    engine::Ref<engine::GameObject> customerTutPoint;
    std::shared_ptr<IAssetsLoader> assetLoader;
    std::unique_ptr<CustomerIDGenerator> customerIDGenerator;
    std::unique_ptr<PackIdGenerator> packIdGenerator;
    int customerNumber = 0;

    // The scene's values (Cabins above all) must be set before it is created, as in a scene build.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void AddCabin(ICabin* cabin);
    // IStoreSpawner: a shelf placed again (moved) stays listed once.
    void AddCabin(ICabin& cabin) override;
    engine::GameObject* GetFloorGrid() const override { return FloorGrid.Get(); }
    const std::vector<engine::Ref<ICabin>>& GetCabins() const override { return Cabins; }
    // The shelf holding the level; nullptr when none does.
    ICabin* GetCabin(const IPartition* partition) const;
    // Some shelf has goods and a free standing point, and the counters' queues have room.
    bool CanReceiveCustomer() const;
    // Some shelf has a free standing point.
    bool CanReceivePoorCustomer() const;
    void ReceiveCustomer() { ++customerNumber; }
    void ByeCustomer() { --customerNumber; }

    // The first-launch preset: once per save, the scene's single shelf is saved as shelf 0.
    void PresetData();
    void CalculateNPD();
    // The day's due times at an even step over the open day, and the customer timer's period.
    void GenerateSpawnTime();
    void RecalculateCustomerSpawnTimes();
    void ResetDailySpawn() { spawnIndex = 0; }
    // How many leading due times are not above the elapsed level time.
    int CalculateSpawnIndex(int elapsedTime) const;

    void SpawnCustomer();
    void SpawnVisionCustomer();
    void SpawnTutCustomer();
    // Four customers at the tutorial point, 4, 8, 4 and 4 s apart.
    engine::Task<void> SpawnNearCustomer();
    void SpawnPoorCustomer();
    void SpawnStreetCustomer();
    void SpawnWalkAroundCustomer();

    // A delivered order, dropped by its spawner kind spawnPackHeight above its drop point. Faults
    // when the rows or the drop point are missing.
    engine::Task<void> SpawnPack(std::shared_ptr<IShipperSpawner> spawner, int packID);
    // A filled goods carton of the Pack row with its record, dropped above the goods' drop point;
    // faults, dropping nothing, when a row, template or drop point is missing.
    engine::Task<void> SpawnPack(int packID);
    // The same at exactly the position; the carton's object, filled.
    engine::Task<engine::Ref<engine::GameObject>> SpawnPackAtPosition(int packID, glm::vec3 position);

private:
    enum class Walker { Customer, Street, Poor, WalkAround };

    void LoadData();
    void LoadShelf();
    engine::Task<void> LoadItemPack(engine::CancellationToken token);
    engine::Task<void> LoadFurniturePack(engine::CancellationToken token);
    void LoadCustomer();
    bool RestoreCarton(const ItemPackModel& model, int heightIndex);
    void GenerateCustomer();
    void CustomerTick();
    void WalkAroundTick();
    bool FirstGuideRunning() const;
    // The walker's object from its template, or nullptr (logged once per kind) without one.
    engine::Transform* SpawnWalker(Walker kind, const glm::vec3& position, const glm::quat& rotation);
    Customer* SpawnCustomerAt(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 TutPoint() const;

    engine::IntervalTimer customerTimer;
    engine::IntervalTimer walkAroundTimer;
    int walkAroundCounter = kWalkAroundTicks;
    std::array<bool, 4> missingTemplateLogged{};
};
