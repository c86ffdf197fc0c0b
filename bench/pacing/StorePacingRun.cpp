// Ten seeded game days on the real store, booted headless: the player stands at counter 0 all day and
// serves every customer through the payment screens' own buttons (CounterOperator), the shelves' empty slots
// are refilled at the goods' bought price every half minute, and each evening the player buys what it can
// through the game's own purchase calls before the clock is fast-forwarded to the next morning. Prints each
// day's cash, level, customers, income, profit and purchases, to compare with `pacing_run`. `store_pacing_run
// [days]`.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bench/FullStoreBoot.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/math/MathUtil.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/content/CounterOperator.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/ShelfPrefabs.h"
#include "game/content/Store1Layout.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/data/records/PlayerSaveData.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/data/tables/CounterLicense.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Expand.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/License.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/checkout/PaymentModel.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/Customer.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/interact/InGamePointerControl.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"
#include "game/world/spawner/CounterLicenseEvents.h"
#include "game/world/spawner/ShopHouseManager.h"
#include "game/world/spawner/Spawner.h"

namespace {

constexpr int kDays = 10;
constexpr std::uint64_t kSeed = 20261227;
constexpr double kStep = 0.05;
constexpr int kRestockFrames = static_cast<int>(30.0 / kStep);
// A day's end waits at most this long for the last customers to leave.
constexpr int kClosingFrames = static_cast<int>(120.0 / kStep);
// Cash the player keeps back for restocking when shopping for upgrades, as the table model does.
constexpr float kStockReserve = 40.f;
// Where bought shelves stand, by the room that holds them (the main hall, then the rooms the
// expansions open in their order), as many as the table model lets each room hold: the places of the
// store benchmarks' full store.
constexpr int kShelfPlaces[][6] = {
    {1, 2, 3, 4, 5, 6}, {20, 21, 22, 23, 24, 25}, {10, 11, 12, 13, 14, 15}, {26, 27, 28, -1, -1, -1}};

SaveDataService& Saves() {
    return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

int Level() {
    return Saves().PlayerSaveData->GetCurrentLevel();
}

class StorePacingRun {
public:
    StorePacingRun(engine::Engine& engine, int days) : engine_(engine), days_(days) {}

    int Run() {
        GameClockSaveData& clock = *Saves().GameClockSaveData;
        clock.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerHour * GameClock::DayStartAt));
        clock.SetStoreOpenState(true);
        engine_.Scenes().LoadScene(FirstSceneName());
        engine_.Step(kStep);
        engine::GameObject* counterObject = engine::GameObject::Find("Counter0");
        counter_ = counterObject ? counterObject->GetComponent<CashierCounter>() : nullptr;
        auto* player = engine::GameObject::FindObjectOfType<MainPlayer>();
        if (!counter_ || !player || !GameClock::Instance()) {
            std::fprintf(stderr, "the store scene did not start\n");
            return 1;
        }
        counter_->GetComponent<CounterCamFixedObject>()->TransitCam(*player).Forget();
        operator_.emplace(*counter_);
        for (int frame = 0; frame < 200 && counter_->State() != CheckoutCounterState::ActiveByPlayer;
             ++frame) {
            engine_.Step(kStep);
        }
        if (counter_->State() != CheckoutCounterState::ActiveByPlayer) {
            std::fprintf(stderr, "the player never took the counter\n");
            return 1;
        }
        std::printf("%-4s %9s %5s %5s %6s %5s %9s %8s %8s  %s\n", "day", "cash", "level", "exp", "served",
                    "paid", "income", "profit", "restock", "bought at the day's end");
        for (int day = 0; day < days_; ++day) {
            if (!RunDay(day)) {
                return 1;
            }
        }
        std::printf(
            "without a purchase screen in the game yet: goods licences are saved into the licence "
            "record, a bought shelf stands at its place at once\n");
        return 0;
    }

private:
    bool RunDay(int day) {
        GameClock& clock = *GameClock::Instance();
        if (day > 0) {
            clock.FastForward();
            clock.StartNewDay();
        }
        restockSpent_ = 0.f;
        const int screensBefore = operator_->ScreensOpened();
        Restock();
        int frame = 0;
        for (; clock.IsStoreOpening(); ++frame) {
            Frame();
            if (frame % kRestockFrames == 0) {
                Restock();
            }
        }
        // After the closing the last customers in the store still pay and leave.
        for (int left = 0;
             left < kClosingFrames && !engine::GameObject::FindObjectsOfType<Customer>().empty(); ++left) {
            Frame();
        }
        const DayRevenueData today = Saves().StatisticalSaveData->TodayRevenueData();
        lastProfit_ = today.profit;
        const std::string bought = BuyWhatItCan();
        std::printf("%-4d %9.2f %5d %5d %6d %5d %9.2f %8.2f %8.2f  %s\n", day + 1,
                    static_cast<float>(Cash::Value()), Level(), Saves().PlayerSaveData->GetCurrentExp(),
                    today.serveCustomer, operator_->ScreensOpened() - screensBefore, today.income,
                    today.profit, restockSpent_, bought.empty() ? "-" : bought.c_str());
        std::fflush(stdout);
        return true;
    }

    void Frame() {
        operator_->Tick();
        engine_.Step(kStep);
    }

    static float Margin(const ItemData& item) { return item.MarketPrice - item.UnitBoughtPrice; }

    // The owned goods, best margin first, as the table model stocks them.
    static std::vector<const ItemData*> Assortment() {
        std::vector<const ItemData*> items;
        for (const ItemData& row : Database::Get<Item>()->Collection) {
            if (row.Type == ItemType::Item && !row.VisualPath.empty() &&
                Saves().LicenseSaveData->IsLicenseOwn(row.LicenseID)) {
                items.push_back(&row);
            }
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const ItemData* a, const ItemData* b) { return Margin(*a) > Margin(*b); });
        return items;
    }

    // Every empty slot gets the goods its level holds (a bare level the next of the assortment), each
    // item at its bought price while the cash lasts.
    void Restock() {
        const std::vector<const ItemData*> items = Assortment();
        Spawner* spawner = Spawner::Instance();
        if (items.empty() || !spawner) {
            return;
        }
        std::size_t next = 0;
        for (const auto& cabin : spawner->GetCabins()) {
            if (!cabin) {
                continue;
            }
            for (const auto& partition : cabin->GetPartitions()) {
                if (!partition) {
                    continue;
                }
                const ItemData* item = nullptr;
                for (const auto& slot : partition->Slots()) {
                    if (slot && slot->HoldingGood() && slot->HoldingGood()->GetItemData()) {
                        item = slot->HoldingGood()->GetItemData();
                        break;
                    }
                }
                if (!item) {
                    item = items[next++ % items.size()];
                }
                for (const auto& slot : partition->Slots()) {
                    if (!slot || !slot->IsSlotEmpty() || Cash::Value() < item->UnitBoughtPrice) {
                        continue;
                    }
                    engine::Transform* spawned = SpawnerUtility::SpawnGoods(item->ID, &slot->SlotPlacement());
                    IGoods* goods = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
                    if (!goods) {
                        continue;
                    }
                    goods->SetItemData(*item);
                    slot->SetHoldingGood(*goods);
                    Cash::UpdateManual(Cash(-item->UnitBoughtPrice));
                    Saves().StatisticalSaveData->AddTodayExpense(item->UnitBoughtPrice);
                    restockSpent_ += item->UnitBoughtPrice;
                }
            }
        }
    }

    bool Pay(int price, const std::string& name, std::string& bought) {
        if (static_cast<float>(price) + kStockReserve > Cash::Value()) {
            return false;
        }
        Cash::UpdateManual(Cash(static_cast<float>(-price)));
        Saves().StatisticalSaveData->AddTodayExpense(static_cast<float>(price));
        bought += (bought.empty() ? "" : ", ") + name + " (" + std::to_string(price) + ")";
        return true;
    }

    // The place of the next shelf bought; false when the open rooms are full.
    bool NextShelfPlace(glm::vec3& place) const {
        int index = 0;
        const int rooms = std::min(Saves().LicenseSaveData->GetExpandLevel(), 3);
        for (int room = 0; room <= rooms; ++room) {
            for (int at : kShelfPlaces[room]) {
                if (at >= 0 && index++ == shelvesBought_) {
                    place = full_store::ShelfPosition(at);
                    return true;
                }
            }
        }
        return false;
    }

    // A shelf bought stands at its place and joins the store's shelves, filled at the next restock.
    // The game delivers it in a box for the player to carry and place; the run places it at once.
    bool BuyShelf(std::string& bought) {
        glm::vec3 place{0.f};
        if (!NextShelfPlace(place)) {
            return false;
        }
        const ShelfData* best = nullptr;
        for (const ShelfData& row : Database::Get<Shelf>()->Collection) {
            // The roomiest shelf the cash stretches to, of the basic shelf's footprint so that it fits
            // its place.
            if (row.Type == "Shelf" && row.GridSize.x <= 4.f && Level() >= row.RequireLevel &&
                row.BoughtPrice + kStockReserve <= Cash::Value() && (!best || row.MaxItem > best->MaxItem)) {
                best = &row;
            }
        }
        if (!best || !Pay(static_cast<int>(best->BoughtPrice), best->Name, bought)) {
            return false;
        }
        engine::GameObject* object = ShelfPrefabs::Build(*best, nullptr);
        object->GetTransform().SetPositionAndRotation(
            place, engine::math::Euler({0.f, Store1Layout::StartingShelf.yaw, 0.f}));
        if (auto* shelf = object->GetComponent<NormalShelf>(); shelf && Spawner::Instance()) {
            Spawner::Instance()->AddCabin(*shelf);
        }
        ++shelvesBought_;
        return true;
    }

    // One purchase in the table model's order: the next counter licence (saving for it when a day's
    // profit reaches it), then goods licences, then a shelf while the open rooms have space, then the
    // next expansion; false when none is affordable.
    bool BuyOne(std::string& bought) {
        LicenseSaveData& licenses = *Saves().LicenseSaveData;
        ShopHouseManager* house = Spawner::Instance() ? Spawner::Instance()->ShopHouseManager.Get() : nullptr;
        const int level = Level();
        for (const CounterLicenseData& row : Database::Get<CounterLicense>()->Collection) {
            if (row.ID == 0 || licenses.IsCounterLicenseOwn(row.ID)) {
                continue;
            }
            if (licenses.IsCounterLicenseOwn(row.ID - 1) && level >= row.RequireLevel) {
                if (Pay(row.Price, row.Name, bought)) {
                    licenses.SaveCounterLicense(row.ID);
                    if (house) {
                        house->OnPaidCounterLicense(row.ID);
                    }
                    // What the purchase tells the spawner, which brings the new level's customers.
                    CounterLicenseEvents::OnBoughtCounterLicense();
                    return true;
                }
                if (static_cast<float>(row.Price) + kStockReserve <= Cash::Value() + lastProfit_) {
                    return false;
                }
            }
            break;
        }
        for (const LicenseData& row : Database::Get<License>()->Collection) {
            if (licenses.IsLicenseOwn(row.ID) || level < row.RequireLevel || row.Type == 1) {
                continue;
            }
            if (Pay(row.Price, row.Name, bought)) {
                licenses.SaveLicense(row.ID);
                return true;
            }
        }
        if (BuyShelf(bought)) {
            return true;
        }
        glm::vec3 unused{0.f};
        if (NextShelfPlace(unused)) {
            return false;
        }
        for (const ExpandData& row : Database::Get<Expand>()->Collection) {
            if (row.ID == 0 || licenses.IsExpandLicenseOwn(row.ID)) {
                continue;
            }
            if (level >= row.RequireLevel && Pay(row.Price, row.Name, bought)) {
                licenses.SaveExpandLicense(row.ID);
                if (house) {
                    house->OnPaidExpandLicense(row.ID);
                }
                return true;
            }
            break;
        }
        return false;
    }

    std::string BuyWhatItCan() {
        std::string bought;
        while (BuyOne(bought)) {
        }
        Restock();
        return bought;
    }

    engine::Engine& engine_;
    int days_ = kDays;
    CashierCounter* counter_ = nullptr;
    std::optional<CounterOperator> operator_;
    float restockSpent_ = 0.f;
    float lastProfit_ = 0.f;
    int shelvesBought_ = 0;
};

}  // namespace

// The one argument, when given, is the number of days (ten by default).
int main(int argc, char** argv) {
    const int days = argc > 1 ? std::atoi(argv[1]) : kDays;
    if (days <= 0) {
        std::fprintf(stderr, "usage: store_pacing_run [days > 0]\n");
        return 2;
    }
    const engine::ScopedPreferenceStore preferences;
    framework::StaticSlots::ResetAll();
    engine::Random::InitState(kSeed);
    int result = 1;
    {
        engine::Engine engine;
        engine.Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(engine.Scenes());
        PopupManagerStack::Install();
        if (!Vantor::Dravo::Runtime::Service::Get<SaveDataService>() || !Database::Get<Item>()) {
            std::fprintf(stderr, "the game's services did not start\n");
        } else {
            result = StorePacingRun(engine, days).Run();
        }
    }
    engine::LayerMask::ResetLayerNames();
    framework::StaticSlots::ResetAll();
    return result;
}
