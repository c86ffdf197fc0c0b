/*
 * Drives the store scene in two stages: creation builds the id generators and the loader, writes
 * the first-launch records and sets the daily quota, and the start restores saved objects before
 * the timers run. One timer walks an ascending list of due times with a single index and fills
 * idle ticks with passers-by; the other sends browsers while the store is open and has room.
 * Walkers of both timers come from one pooled spawn routine. Deliveries are coroutines that may
 * outlive this object, so what they need after a suspension is copied or checked again.
 */
#include "game/world/spawner/Spawner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/core/Random.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/ModelsExtension.h"
#include "game/data/tables/Character.h"
#include "game/data/tables/CounterLicense.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/Pack.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/assets/CatalogAssetLoader.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/carton/IGoodsCarton.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/Customer.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/interact/Tags.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/spawner/CounterLicenseEvents.h"
#include "game/world/spawner/ITutorialState.h"

namespace {

using Vantor::Dravo::Runtime::Service;

SaveDataService* Saves() {
    return Service::Get<SaveDataService>();
}

// Saved records of a new object keep an all-zero rotation until it is first moved.
glm::quat Pose(const glm::quat& saved) {
    // Dividing by the length also brings a rotation that is no longer of unit length back to one.
    // At or below 1e-6 the division would be meaningless, so identity is returned instead.
    const float length =
        std::sqrt(saved.w * saved.w + saved.x * saved.x + saved.y * saved.y + saved.z * saved.z);
    return length > 1e-6f ? saved / length : glm::quat(1.f, 0.f, 0.f, 0.f);
}

constexpr glm::quat kNoRotation(1.f, 0.f, 0.f, 0.f);
constexpr glm::vec3 kUp(0.f, 1.f, 0.f);

const char* WalkerName(int kind) {
    // Indexed by the numeric value of Walker, so the order here must match that enum and the
    // template array in SpawnWalker.
    constexpr const char* kNames[] = {"customer", "street pedestrian", "visitor who does not buy",
                                      "walk-around visitor"};
    return kNames[kind];
}

// The ids of the saved models, so that a list growing during a restore is walked as it was.
template <class T>
std::vector<int> SavedIds(const std::vector<std::unique_ptr<T>>& models) {
    std::vector<int> ids;
    for (const auto& model : models) {
        if (model) {
            ids.push_back(model->JsonID());
        }
    }
    return ids;
}

}  // namespace

void Spawner::Awake() {
    MonoSingleton<Spawner>::Awake();
    SaveDataService* saves = Saves();
    // Static, so the empty lists stay valid after this call, however long a generator refers to
    // what it was given.
    static const std::vector<CustomerModel> kNoCustomers;
    static const std::vector<std::unique_ptr<ItemPackModel>> kNoPacks;
    customerIDGenerator = std::make_unique<CustomerIDGenerator>(
        saves && saves->CustomerSaveData ? saves->CustomerSaveData->Customers : kNoCustomers);
    packIdGenerator = std::make_unique<PackIdGenerator>(
        saves && saves->PackageSaveData ? saves->PackageSaveData->PackData : kNoPacks);
    assetLoader = std::make_shared<CatalogAssetLoader>();
    // Must come before Start: the record written for shelf 0 is what LoadShelf then finds and
    // restores into the scene's own shelf.
    PresetData();
    CalculateNPD();
}

void Spawner::Start() {
    // Restoring comes before the timers because LoadCustomer sets customerNumber back to zero and
    // then counts the customers it brings back.
    LoadData();
    GenerateCustomer();
    const engine::Ref<Spawner> self(this);
    // Registered under this as the key, which OnDestroy uses to remove it. The callback holds a
    // checked reference, so a call that arrives after destruction does nothing.
    CounterLicenseEvents::OnBoughtCounterLicense.Add(this, [self] {
        if (self) {
            self->RecalculateCustomerSpawnTimes();
        }
    });
    if (GameClock* clock = GameClock::Instance()) {
        clock->AddDayStartListener(this, [self] {
            if (self) {
                self->ResetDailySpawn();
            }
        });
    }
}

void Spawner::OnDestroy() {
    CounterLicenseEvents::OnBoughtCounterLicense.Remove(this);
    if (GameClock* clock = GameClock::Instance()) {
        clock->RemoveDayStartListener(this);
    }
    // The timer callbacks capture a plain this without a check, so the timers have to be stopped
    // before the object goes.
    customerTimer.Dispose();
    walkAroundTimer.Dispose();
    MonoSingleton<Spawner>::OnDestroy();
}

void Spawner::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().Tag() == TagName(Tags::PlayerBody)) {
        // Read by CustomerTick, which sends due customers through InitFast instead of Init while
        // this is set.
        playerInside = true;
    }
}

void Spawner::OnTriggerExit(engine::Collider& other) {
    if (other.GetGameObject().Tag() == TagName(Tags::PlayerBody)) {
        playerInside = false;
    }
}

void Spawner::AddCabin(ICabin* cabin) {
    if (!cabin) {
        engine::Log::Error("Spawner: AddCabin without a shelf");
        return;
    }
    // The entry is built from the engine object behind the interface, and readers of Cabins test
    // each entry before use. No duplicate check happens here; the overload taking a reference does
    // that first.
    auto* owner = dynamic_cast<engine::Object*>(cabin);
    Cabins.push_back(engine::Ref<ICabin>::Of(owner, cabin));
}

void Spawner::AddCabin(ICabin& cabin) {
    // Shelves are compared by address, so two shelves with the same data still count as two.
    const bool listed = std::any_of(Cabins.begin(), Cabins.end(),
                                    [&cabin](const auto& each) { return each.Get() == &cabin; });
    if (!listed) {
        AddCabin(&cabin);
    }
}

ICabin* Spawner::GetCabin(const IPartition* partition) const {
    for (const auto& cabin : Cabins) {
        if (!cabin) {
            continue;
        }
        const auto& levels = cabin->GetPartitions();
        if (std::any_of(levels.begin(), levels.end(),
                        [partition](const auto& level) { return level.Get() == partition; })) {
            return cabin.Get();
        }
    }
    return nullptr;
}

bool Spawner::CanReceiveCustomer() const {
    // The position call serves as a probe: the point it returns is dropped, and only whether one
    // was found matters. Goods and a free point must belong to the same shelf.
    const bool shelfReady = std::any_of(Cabins.begin(), Cabins.end(), [](const auto& cabin) {
        CustomerPosition* point = nullptr;
        return cabin && cabin->AvailableGoods() && cabin->TryGetCustomerPosition(point);
    });
    // The comparison is strict, so with 6 queue places a fifth customer inside still leaves room
    // for another and a sixth does not. Without a checkout zone the answer is false.
    return shelfReady && CheckoutZone && customerNumber < CheckoutZone->TotalSlot();
}

bool Spawner::CanReceivePoorCustomer() const {
    // Neither goods nor queue room matter here, since such a visitor needs no more than a place to
    // stand.
    return std::any_of(Cabins.begin(), Cabins.end(), [](const auto& cabin) {
        CustomerPosition* point = nullptr;
        return cabin && cabin->TryGetCustomerPosition(point);
    });
}

void Spawner::PresetData() {
    SaveDataService* saves = Saves();
    if (!saves || !saves->PlayerSaveData || !saves->ShelfSaveData) {
        engine::Log::Warning("Spawner: no save records; the first-launch preset is not made");
        return;
    }
    if (saves->PlayerSaveData->InitFirstTime()) {
        return;
    }
    const Shelf* shelves = Database::Get<Shelf>();
    const ShelfData* row = shelves ? shelves->GetRowByID(0) : nullptr;
    // The preset applies to a scene with exactly one living shelf and an existing row 0. The shelf
    // gets its id and row first, because the record is then made from its partition count and its
    // pose.
    if (Cabins.size() == 1 && Cabins[0] && row) {
        ICabin& cabin = *Cabins[0];
        auto* savable = dynamic_cast<ISavableObject*>(&cabin);
        if (savable) {
            savable->SetJsonID(0);
        }
        cabin.SetShelfData(*row);
        const engine::Transform& pose = cabin.GetTransform();
        saves->ShelfSaveData->InitFirstShelf(0, row->ID, static_cast<int>(cabin.GetPartitions().size()),
                                             pose.Position(), pose.Rotation());
    } else if (!row) {
        engine::Log::Error("Spawner: no Shelf row 0 for the starting shelf");
    }
    // Set whether or not a shelf was recorded above, so later launches return early and leave the
    // saved shelves alone.
    saves->PlayerSaveData->MarkInitFirstTime();
}

void Spawner::CalculateNPD() {
    const SaveDataService* saves = Saves();
    const int level = saves && saves->LicenseSaveData ? saves->LicenseSaveData->GetCounterLevel() : 0;
    const CounterLicense* table = Database::Get<CounterLicense>();
    const CounterLicenseData* row = table ? table->GetRowByID(level) : nullptr;
    if (!row) {
        engine::Log::Error("Spawner: no CounterLicense row " + std::to_string(level) +
                           "; no customers a day");
        // Zero is a valid quota: GenerateSpawnTime avoids dividing by it and produces an empty
        // schedule, so the ticks send passers-by alone.
        NPD = 0;
        return;
    }
    // A row with 20 customers and a multiplier of 2 gives 40 a day.
    NPD = row->NPD * spawnAdsWatch;
}

void Spawner::GenerateSpawnTime() {
    // The day's level time is the open day at the open clock's pace, whether or not the store is open
    // as the scene starts, so all of the day's customers are due before closing.
    const int step = NPD > 0 ? (kDayGameMinutes / GameClock::OpenScaleTimeFactor) / NPD : 0;
    // The timer needs a positive period; a busy day's customers then come one a second.
    deltaSpawnTime = std::max(step <= 6 ? step - 1 : 6, 1);
    // Cleared first because a licence purchase runs this again in the middle of a day.
    customerSpawnTimes.clear();
    for (int i = 0; i < NPD; ++i) {
        customerSpawnTimes.push_back(i * step);
    }
}

void Spawner::RecalculateCustomerSpawnTimes() {
    CalculateNPD();
    GenerateSpawnTime();
}

int Spawner::CalculateSpawnIndex(int elapsedTime) const {
    // Needs the ascending order that GenerateSpawnTime produces. With due times 0, 18 and 36, an
    // elapsed time of 17 gives 1 and 18 gives 2, as a time that is exactly reached counts.
    const auto end = std::upper_bound(customerSpawnTimes.begin(), customerSpawnTimes.end(), elapsedTime);
    return static_cast<int>(end - customerSpawnTimes.begin());
}

void Spawner::LoadData() {
    // Shelves come back within this call, so they are in Cabins before any saved customer loads.
    // The two pack routines run on by themselves over the following frames and stop when the
    // destroy token is cancelled.
    LoadShelf();
    LoadItemPack(GetDestroyCancellationToken()).Forget();
    LoadFurniturePack(GetDestroyCancellationToken()).Forget();
    LoadCustomer();
}

void Spawner::LoadShelf() {
    SaveDataService* saves = Saves();
    const Shelf* table = Database::Get<Shelf>();
    if (!saves || !saves->ShelfSaveData || !table) {
        return;
    }
    // Restoring writes nothing, so the list stays as it is while it is walked.
    for (const ShelfModel& model : saves->ShelfSaveData->ShelfData) {
        const ShelfData* row = table->GetRowByID(model.ID);
        if (!row) {
            engine::Log::Error("Spawner: saved shelf " + std::to_string(model.JsonID()) +
                               " has no Shelf row " + std::to_string(model.ID));
            continue;
        }
        // Shelf 0 already stands in the scene as the first entry of Cabins, so its record is
        // loaded into that object; spawning it would put a second shelf in the same place. It is
        // not added to the list again either.
        if (model.JsonID() == 0) {
            ICabin* first = Cabins.empty() ? nullptr : Cabins[0].Get();
            auto* shelf = dynamic_cast<NormalShelf*>(first);
            if (!shelf) {
                engine::Log::Error("Spawner: the scene has no starting shelf to restore shelf 0 into");
                continue;
            }
            shelf->SetJsonID(0);
            shelf->SetShelfData(*row);
            shelf->Load(model);
            continue;
        }
        const auto prefab = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(row->VisualPath);
        auto* shelf =
            prefab ? PoolUtility::SpawnObject<NormalShelf>(*prefab, model.Position, Pose(model.Rotation))
                   : nullptr;
        if (!shelf) {
            engine::Log::Error("Spawner: no shelf model " + row->VisualPath + " for saved shelf " +
                               std::to_string(model.JsonID()));
            continue;
        }
        // Row and id are set before Load, so the shelf has both when its saved contents are
        // applied. It is listed last, once fully restored.
        shelf->SetShelfData(*row);
        shelf->SetJsonID(model.JsonID());
        shelf->Load(model);
        AddCabin(shelf);
    }
}

bool Spawner::RestoreCarton(const ItemPackModel& model, int heightIndex) {
    const Pack* table = Database::Get<Pack>();
    const PackData* row = table ? table->GetRowByID(model.ID) : nullptr;
    const auto prefab = row ? assetLoader->LoadAsset<engine::Prefab>(row->VisualPath) : nullptr;
    if (!prefab) {
        engine::Log::Error("Spawner: no carton model for saved carton " + std::to_string(model.JsonID()) +
                           " of pack " + std::to_string(model.ID));
        return false;
    }
    // The index counts earlier cartons of the same pack: the third one has index 2 and stands 1.0
    // above its saved position, which keeps cartons saved at one spot from overlapping.
    const glm::vec3 position = model.Position + kUp * (static_cast<float>(heightIndex) * kPackStackHeight);
    engine::Transform* spawned = PoolUtility::SpawnObject(*prefab, position, Pose(model.Rotation));
    auto* carton = spawned ? spawned->GetGameObject().GetComponent<ISavableObject>() : nullptr;
    if (!carton) {
        engine::Log::Error("Spawner: the carton model " + row->VisualPath + " is not a saved object");
        return false;
    }
    carton->SetJsonID(model.JsonID());
    carton->Load(model);
    return true;
}

engine::Task<void> Spawner::LoadItemPack(engine::CancellationToken token) {
    SaveDataService* saves = Saves();
    if (!saves || !saves->PackageSaveData) {
        co_return;
    }
    // Deliveries may add cartons while the saved ones come back; only those saved at the start are
    // restored, each if it is still saved when its turn comes.
    const std::vector<int> saved = SavedIds(saves->PackageSaveData->PackData);
    std::map<int, int> heights;
    for (const int jsonID : saved) {
        // The service and the model are looked up again for each id, because the list may have
        // changed or moved in memory while the routine waited for a frame. A pointer kept from
        // before the wait could dangle.
        SaveDataService* current = Saves();
        ItemPackModel* model = nullptr;
        if (!current || !current->PackageSaveData ||
            !ModelsExtension::TryGetValue(current->PackageSaveData->PackData, jsonID, model)) {
            continue;
        }
        // A pack id not seen before starts at 0 in the map, and the count rises after use, so
        // cartons of different packs do not lift each other. A carton that fails to restore still
        // takes up a level.
        RestoreCarton(*model, heights[model->ID]++);
        // One carton a frame spreads the cost of loading and spawning over time.
        co_await engine::NextFrame(token);
    }
}

engine::Task<void> Spawner::LoadFurniturePack(engine::CancellationToken token) {
    SaveDataService* saves = Saves();
    if (!saves || !saves->FurniturePackData) {
        co_return;
    }
    const std::vector<int> saved = SavedIds(saves->FurniturePackData->FurniturePacks);
    // Counted apart from the goods cartons, so a container is lifted by earlier containers with
    // the same id and not by cartons.
    std::map<int, int> heights;
    for (const int jsonID : saved) {
        SaveDataService* current = Saves();
        FurniturePack* pack = nullptr;
        if (!current || !current->FurniturePackData ||
            !ModelsExtension::TryGetValue(current->FurniturePackData->FurniturePacks, jsonID, pack)) {
            continue;
        }
        const int height = heights[pack->ID]++;
        pack->ParseToObject(kUp * (static_cast<float>(height) * kPackStackHeight));
        co_await engine::NextFrame(token);
    }
}

void Spawner::LoadCustomer() {
    customerNumber = 0;
    SaveDataService* saves = Saves();
    if (!saves || !saves->CustomerSaveData) {
        return;
    }
    // Only customers back in the store count: one that cannot come back could never leave.
    for (const CustomerModel& model : saves->CustomerSaveData->Customers) {
        engine::Transform* spawned = SpawnWalker(Walker::Customer, model.Position, Pose(model.Rotation));
        if (!spawned) {
            // All customers share one template, so when it is missing for this record it is
            // missing for the rest as well.
            break;
        }
        if (auto* customer = spawned->GetGameObject().GetComponent<ISavableObject>()) {
            customer->SetJsonID(model.JsonID());
            customer->Load(model);
        }
        ++customerNumber;
    }
}

void Spawner::GenerateCustomer() {
    // Has to run before the customer timer starts, since it works out the period the timer is
    // given.
    GenerateSpawnTime();
    spawnIndex = 0;
    const ITutorialState* tutorial = Service::Get<ITutorialState>();
    if (!tutorial || !tutorial->IsPerformingTutorial()) {
        SpawnStreetCustomer();
    }
    const engine::CancellationToken owner = GetDestroyCancellationToken();
    customerTimer = engine::IntervalTimer::Start(
        deltaSpawnTime, [this](int) { CustomerTick(); }, engine::IntervalOptions().Owner(owner));
    // Starting at the limit lets the first tick qualify at once, without waiting four seconds
    // first.
    walkAroundCounter = kWalkAroundTicks;
    walkAroundTimer = engine::IntervalTimer::Start(
        1.0, [this](int) { WalkAroundTick(); }, engine::IntervalOptions().Owner(owner));
}

bool Spawner::FirstGuideRunning() const {
    const ITutorialState* tutorial = Service::Get<ITutorialState>();
    return tutorial && tutorial->IsPerformingTutorial() && tutorial->PerformingTutorial() == kFirstGuide;
}

void Spawner::CustomerTick() {
    // Returning before the schedule is read leaves spawnIndex alone, so customers who fall due
    // during the guide are sent afterwards, one a tick.
    if (FirstGuideRunning()) {
        return;
    }
    const GameClock* clock = GameClock::Instance();
    const int levelTime = clock ? clock->GetLevelTime() : 0;
    // The size check covers both a finished day and an empty schedule. Overdue customers are
    // caught up one per tick: with times 0, 18 and 36 due at level time 40, three ticks are
    // needed.
    if (spawnIndex < static_cast<int>(customerSpawnTimes.size()) &&
        levelTime >= customerSpawnTimes[static_cast<std::size_t>(spawnIndex)]) {
        if (playerInside) {
            SpawnVisionCustomer();
        } else {
            SpawnCustomer();
        }
        // Moves on even when nothing could be spawned, so a missing template does not hold up the
        // schedule or keep passers-by away.
        ++spawnIndex;
        return;
    }
    // Draws of 0 to 17 send a visitor who does not buy; higher ones send a pedestrian.
    if (engine::Random::Range(0, 100) < kPoorCustomerChance) {
        SpawnPoorCustomer();
    } else {
        SpawnStreetCustomer();
    }
}

void Spawner::WalkAroundTick() {
    if (FirstGuideRunning()) {
        // Set again on every tick of the guide. Counting from -16 up to 4 takes 20 ticks, so the
        // first browser comes no sooner than about 20 seconds after the guide ends.
        walkAroundCounter = kWalkAroundAfterGuide;
        return;
    }
    // Counts while the store is closed too, so a browser may come soon after opening.
    ++walkAroundCounter;
    const GameClock* clock = GameClock::Instance();
    if (walkAroundCounter < kWalkAroundTicks || !clock || !clock->IsStoreOpening()) {
        return;
    }
    const bool waitingPointFree = std::any_of(Cabins.begin(), Cabins.end(), [](const auto& cabin) {
        const CustomerPosition* point = cabin ? cabin->GetWaitingPosition() : nullptr;
        return point && !point->IsOccupied;
    });
    if (!waitingPointFree || !CheckoutZone || !CheckoutZone->AnyCounterActiveByPlayer()) {
        return;
    }
    if (customerNumber == 0 || customerNumber == 4) {
        // Restarts only when a browser is sent. After a failed condition the counter stays at or
        // above the limit, and the next tick tries again.
        walkAroundCounter = 0;
        SpawnWalkAroundCustomer();
    }
}

engine::Transform* Spawner::SpawnWalker(Walker kind, const glm::vec3& position, const glm::quat& rotation) {
    // Pointers avoid copying the templates. The order follows Walker, whose value is the index
    // here and in missingTemplateLogged, so a new kind needs an entry in both arrays and in
    // WalkerName.
    const engine::Prefab* prefabs[] = {&customerPrefab, &streetCustomerPrefab, &poorCustomerPrefab,
                                       &walkAroundCustomerPrefab};
    const auto index = static_cast<std::size_t>(kind);
    if (!prefabs[index]->IsValid()) {
        // The timers ask every few seconds, so without this flag a missing template would fill the
        // log.
        if (!missingTemplateLogged[index]) {
            missingTemplateLogged[index] = true;
            engine::Log::Warning(std::string("Spawner: no ") + WalkerName(static_cast<int>(kind)) +
                                 " template; none is spawned");
        }
        return nullptr;
    }
    return PoolUtility::SpawnObject(*prefabs[index], position, rotation);
}

// A new customer takes a fresh id and a random character; its path is its own to choose as it starts.
Customer* Spawner::SpawnCustomerAt(const glm::vec3& position, const glm::quat& rotation) {
    engine::Transform* spawned = SpawnWalker(Walker::Customer, position, rotation);
    auto* customer = spawned ? spawned->GetGameObject().GetComponent<Customer>() : nullptr;
    if (!customer) {
        return nullptr;
    }
    // The id is given before the caller runs one of the Init methods, so the customer already has
    // it when it starts.
    customer->SetJsonID(customerIDGenerator->GetID());
    const Character* characters = Database::Get<Character>();
    const int rows = characters ? static_cast<int>(characters->Collection.size()) : 0;
    // Ids are drawn from the row count, which expects rows numbered from 0 without gaps. With an
    // empty table nothing is drawn, and without a row the customer goes on with no character set.
    const CharacterData* row = rows > 0 ? characters->GetRowByID(engine::Random::Range(0, rows)) : nullptr;
    if (row) {
        customer->SetCharacterData(*row);
    }
    return customer;
}

glm::vec3 Spawner::TutPoint() const {
    return customerTutPoint ? customerTutPoint->GetTransform().Position() : glm::vec3(0.f);
}

void Spawner::SpawnCustomer() {
    if (Customer* customer = SpawnCustomerAt(glm::vec3(0.f), kNoRotation)) {
        customer->Init();
    }
}

void Spawner::SpawnVisionCustomer() {
    if (Customer* customer = SpawnCustomerAt(glm::vec3(0.f), kNoRotation)) {
        customer->InitFast();
    }
}

void Spawner::SpawnTutCustomer() {
    if (Customer* customer = SpawnCustomerAt(TutPoint(), kNoRotation)) {
        customer->InitTut();
    }
}

engine::Task<void> Spawner::SpawnNearCustomer() {
    const engine::CancellationToken token = GetDestroyCancellationToken();
    // The wait follows each spawn, so customers appear at 0, 4, 12 and 16 seconds and the task
    // ends at 20. Destroying the spawner cancels the wait and with it the customers still to come.
    for (const double wait : {4.0, 8.0, 4.0, 4.0}) {
        if (Customer* customer = SpawnCustomerAt(TutPoint(), kNoRotation)) {
            customer->InitFast();
        }
        co_await engine::Delay(wait, token);
    }
}

void Spawner::SpawnPoorCustomer() {
    SpawnWalker(Walker::Poor, glm::vec3(0.f), kNoRotation);
}

void Spawner::SpawnStreetCustomer() {
    SpawnWalker(Walker::Street, glm::vec3(0.f), kNoRotation);
}

void Spawner::SpawnWalkAroundCustomer() {
    SpawnWalker(Walker::WalkAround, TutPoint(), kNoRotation);
}

engine::Task<void> Spawner::SpawnPack(std::shared_ptr<IShipperSpawner> spawner, int packID) {
    if (!spawner) {
        throw std::invalid_argument("Spawner: a delivery of pack " + std::to_string(packID) +
                                    " without a spawner");
    }
    engine::Transform* point = nullptr;
    // Furniture has a drop point of its own and skips the Pack table, while goods need their row
    // to find the point for the item.
    if (spawnPositions && spawner->ShipsFurniture()) {
        point = spawnPositions->GetFurnitureSpawnPosition();
    } else if (spawnPositions) {
        const Pack* table = Database::Get<Pack>();
        const PackData* row = table ? table->GetRowByID(packID) : nullptr;
        if (!row) {
            throw std::runtime_error("Spawner: no Pack row " + std::to_string(packID) + " to deliver");
        }
        point = spawnPositions->GetSpawnPosition(row->ItemID);
    }
    // Catches both a missing spawnPositions and a lookup that found no point.
    if (!point) {
        throw std::runtime_error("Spawner: no drop point for pack " + std::to_string(packID));
    }
    // The coroutine holds its own shared pointer, so the shipper stays alive until the container
    // is down.
    co_await spawner->SpawnContainer(packID, point->Position() + kUp * spawnPackHeight, kNoRotation);
}

engine::Task<void> Spawner::SpawnPack(int packID) {
    const Pack* table = Database::Get<Pack>();
    const PackData* row = table ? table->GetRowByID(packID) : nullptr;
    if (!row) {
        throw std::runtime_error("Spawner: no Pack row " + std::to_string(packID) + " to deliver");
    }
    engine::Transform* point = spawnPositions ? spawnPositions->GetSpawnPosition(row->ItemID) : nullptr;
    if (!point) {
        throw std::runtime_error("Spawner: no drop point for pack " + std::to_string(packID));
    }
    co_await SpawnPackAtPosition(packID, point->Position() + kUp * spawnPackHeight);
}

engine::Task<engine::Ref<engine::GameObject>> Spawner::SpawnPackAtPosition(int packID, glm::vec3 position) {
    const Pack* packs = Database::Get<Pack>();
    const PackData* row = packs ? packs->GetRowByID(packID) : nullptr;
    const Item* items = Database::Get<Item>();
    // A missing pack row also leaves this null, so the single check below covers both tables.
    const ItemData* item = row && items ? items->GetRowByID(row->ItemID) : nullptr;
    if (!item) {
        throw std::runtime_error("Spawner: no Pack row " + std::to_string(packID) +
                                 " or its item to deliver");
    }
    // Rows are copied: the routine outlives this call, and the spawner may go before it ends.
    const PackData pack = *row;
    const ItemData goods = *item;
    const std::shared_ptr<IAssetsLoader> loader = assetLoader;
    const engine::Ref<Spawner> self(this);

    const auto cartonPrefab = co_await loader->LoadAssetAsync<engine::Prefab>(pack.VisualPath);
    if (!cartonPrefab) {
        throw std::runtime_error("Spawner: no carton model " + pack.VisualPath + " for pack " +
                                 std::to_string(packID));
    }
    // The spawner may have been destroyed during the load, and its id generator is needed below,
    // so this is checked before anything is placed in the world.
    if (!self) {
        throw engine::OperationCanceled();
    }
    engine::Transform* spawned = PoolUtility::SpawnObject(*cartonPrefab, position, kNoRotation);
    auto* savable = spawned ? spawned->GetGameObject().GetComponent<ISavableObject>() : nullptr;
    if (!savable) {
        throw std::runtime_error("Spawner: the carton model " + pack.VisualPath + " is not a saved object");
    }
    const engine::Ref<engine::GameObject> box(&spawned->GetGameObject());
    // The id is drawn and the record written with no suspension in between, so another delivery on
    // the main thread cannot step in halfway.
    const int jsonID = self->packIdGenerator->GetID();
    savable->SetJsonID(jsonID);
    if (SaveDataService* saves = Saves(); saves && saves->PackageSaveData) {
        // Anything but a plain item is recorded as a blind box, whose record takes the pack id
        // without a goods id.
        if (goods.Type != ItemType::Item) {
            saves->PackageSaveData->CreateBlindBoxPackData(jsonID, spawned->Position(), packID);
        } else {
            saves->PackageSaveData->CreateNormalPackData(jsonID, spawned->Position(), goods.ID, packID);
        }
    }

    const auto goodsPrefab = co_await loader->LoadAssetAsync<engine::Prefab>(goods.VisualPath);
    if (!goodsPrefab) {
        throw std::runtime_error("Spawner: no goods model " + goods.VisualPath + " for pack " +
                                 std::to_string(packID));
    }
    // The carton may have gone while the goods model loaded. From here the routine uses the box
    // and its own copies, so it no longer matters whether the spawner still exists.
    if (!box) {
        throw engine::OperationCanceled();
    }
    if (auto* carton = box->GetComponent<IGoodsCarton>()) {
        carton->SpawnGood(*goodsPrefab, goods);
    } else {
        engine::Log::Error("Spawner: the carton model " + pack.VisualPath + " cannot be filled");
    }
    co_return box;
}
