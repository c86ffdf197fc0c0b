/*
 * Runs the store with simulated customers, often for a whole day, and checks that shelves, carts,
 * the spawner's count and the save records agree. Clock time and open state are written to the
 * records before the scene loads, so the store starts from them; a restart reads the records again
 * and reloads the scene on top. Customers come and go between frames, so the tests look them up
 * anew at each check and recognise them by record id. Time limits are given in seconds and divided
 * by the fixed step to get frames.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/Store1Walkers.h"
#include "game/data/SaveDataService.h"
#include "game/data/records/CustomerSaveData.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/data/records/ShelfSaveData.h"
#include "game/framework/services/Service.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/CharacterNavAgent.h"
#include "game/world/customer/Customer.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/HandCart.h"
#include "game/world/goods/IGoods.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"
#include "game/world/spawner/Spawner.h"

namespace {

// Seconds per frame. A limit of 420 seconds is 420 / 0.05 = 8400 frames.
constexpr double kStep = 0.05;

// The real store on the shipped services and tables, stepped headless at 20 frames a second.
class Store1CustomersTest : public testing_support::GameTestWorld {
protected:
    // Services must be registered before a scene is loaded, as Load first writes the clock through
    // them.
    Store1CustomersTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(GetEngine().Scenes());
    }
    ~Store1CustomersTest() override { engine::LayerMask::ResetLayerNames(); }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }

    void Load(bool open) {
        auto& clock = *Saves().GameClockSaveData;
        // Nine hours in ticks from the start of the calendar, which is nine in the morning of the
        // first day.
        clock.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerHour * 9));
        clock.SetStoreOpenState(open);
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
    }
    // The records as the next run reads them, and the store scene again.
    void Restart() {
        // Reads the records again in place, without registering the services anew. Customers and
        // shelf come from the reloaded scene, so earlier pointers to them must be dropped.
        Saves().OnInitialize();
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
    }

    // Staff work the counter, so that customers who queue are served and leave.
    static void HireCashier() {
        // Looks the counter up in the loaded scene, so it must follow the load, and it is called
        // again after a restart.
        engine::GameObject::Find("Counter0")
            ->GetComponent<CashierCounter>()
            ->SetState(CheckoutCounterState::ActiveByStaff);
    }
    static std::vector<Customer*> Walking() { return engine::GameObject::FindObjectsOfType<Customer>(); }
    static NormalShelf& Shelf() {
        return *engine::GameObject::Find("StartingShelf")->GetComponent<NormalShelf>();
    }
    // Returns the objects themselves rather than their ids, so that a test can later tell whether
    // a given item was once on the shelf.
    static std::vector<IGoods*> OnShelf() {
        std::vector<IGoods*> goods;
        for (const auto& level : Shelf().GetPartitions()) {
            for (const auto& slot : level->Slots()) {
                if (IGoods* item = slot->HoldingGood()) {
                    goods.push_back(item);
                }
            }
        }
        return goods;
    }
    // Keeps the order in which the cart holds its goods, because the records are compared with it
    // entry by entry.
    static std::vector<int> CartIds(Customer& customer) {
        std::vector<int> ids;
        for (const auto& goods : customer.Cart()->GetGoods()) {
            ids.push_back(goods->GetItemData()->ID);
        }
        return ids;
    }
    // The shelf's record holds what its slots hold, level by level.
    static void ExpectShelfRecordMatches() {
        const ShelfModel& saved = Saves().ShelfSaveData->ShelfData.at(0);
        const auto& levels = Shelf().GetPartitions();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            std::vector<int> held;
            for (const auto& slot : levels[i]->Slots()) {
                if (IGoods* item = slot->HoldingGood()) {
                    held.push_back(item->GetItemData()->ID);
                }
            }
            std::vector<int> recorded = saved.PartitionModels.at(i).GoodsID;
            // Both lists are sorted, so only the goods and their number on each level are
            // compared, not the slot order.
            std::sort(held.begin(), held.end());
            std::sort(recorded.begin(), recorded.end());
            EXPECT_EQ(held, recorded) << "level " << i;
        }
    }
};

TEST_F(Store1CustomersTest,
       ADayBringsTheScheduledCustomersWhoTakeOnlyShelfGoodsKeepTheRecordsTrueAndAllLeave) {
    Load(true);
    HireCashier();
    Spawner& spawner = *Spawner::Instance();
    ASSERT_NE(spawner.CheckoutZone.Get(), nullptr);
    const std::vector<IGoods*> shelved = OnShelf();
    // Holds the objects, not their ids: an item made elsewhere with the same id would pass a
    // comparison of ids.
    const std::set<IGoods*> fromShelf(shelved.begin(), shelved.end());

    std::set<int> spawned;
    std::set<int> entered;
    int maxInside = 0;
    // Through closing time (360 s of level time) and until the last customer has gone.
    for (int frame = 0; frame < static_cast<int>(420.0 / kStep); ++frame) {
        Step(1, kStep);
        maxInside = std::max(maxInside, spawner.customerNumber);
        for (Customer* customer : Walking()) {
            // Ids go into a set, so a customer seen in many frames counts once. Reaching the
            // scheduled number at the end also shows that no id was used twice.
            spawned.insert(customer->JsonID());
            // Roaming customers only walk past, so the cart checks apply to those who came in.
            if (!customer->IsRoaming && customer->Cart()) {
                entered.insert(customer->JsonID());
                for (const auto& goods : customer->Cart()->GetGoods()) {
                    ASSERT_TRUE(fromShelf.count(goods.Get())) << "goods that were never on the shelf";
                }
                EXPECT_LE(customer->Cart()->GetGoods().size(), 2u) << "first day";
            }
        }
        // Every 200 frames is every ten seconds of level time, often enough to catch the records
        // drifting from the scene during the day.
        if (frame % 200 == 0) {
            ExpectShelfRecordMatches();
            for (const CustomerModel& record : Saves().CustomerSaveData->Customers) {
                auto walking = Walking();
                const auto found = std::find_if(walking.begin(), walking.end(),
                                                [&](Customer* c) { return c->JsonID() == record.JsonID(); });
                ASSERT_NE(found, walking.end()) << "a record without its customer";
                EXPECT_EQ(record.GoodsID, CartIds(**found));
            }
        }
    }
    EXPECT_FALSE(GameClock::Instance()->IsStoreOpening());
    EXPECT_EQ(spawner.spawnIndex, spawner.NPD);
    // The spawner's own index and the number of distinct ids seen must both reach the scheduled
    // number, so no customer was counted without appearing.
    EXPECT_EQ(static_cast<int>(spawned.size()), spawner.NPD);
    EXPECT_GT(entered.size(), 0u);
    EXPECT_LE(maxInside, spawner.CheckoutZone->TotalSlot());
    const auto left = OnShelf();
    EXPECT_LT(left.size(), shelved.size());
    ExpectShelfRecordMatches();
    // Nobody stalls: every customer has left, uncounted and unsaved.
    EXPECT_TRUE(Walking().empty());
    EXPECT_EQ(spawner.customerNumber, 0);
    EXPECT_TRUE(Saves().CustomerSaveData->Customers.empty());
}

TEST_F(Store1CustomersTest, AClosedOrFullStoreTurnsCustomersAwayToTheEndOfTheirPath) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "full" : "closed");
        Load(open);
        Spawner& spawner = *Spawner::Instance();
        const int full = spawner.CheckoutZone->TotalSlot();
        if (open) {
            // The store is made full by setting the count to the checkout's total slots; no
            // customers are really inside.
            spawner.customerNumber = full;
        }
        const std::size_t shelved = OnShelf().size();
        ASSERT_TRUE(RunUntil([] { return !Walking().empty(); }, static_cast<int>(20.0 / kStep), kStep));
        // The id is kept instead of the pointer, since the wait below ends when this customer no
        // longer exists.
        const int first = Walking().front()->JsonID();
        bool passed = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                auto walking = Walking();
                const bool gone = std::none_of(walking.begin(), walking.end(),
                                               [&](Customer* c) { return c->JsonID() == first; });
                for (Customer* customer : walking) {
                    // Once set it stays set, so a customer who stops roaming for even a single
                    // frame fails the check after the wait.
                    passed = passed || !customer->IsRoaming;
                }
                return gone;
            },
            static_cast<int>(60.0 / kStep), kStep));
        EXPECT_FALSE(passed);
        // Those turned away must leave the count as it was: still full in one case, still zero in
        // the other.
        EXPECT_EQ(spawner.customerNumber, open ? full : 0);
        EXPECT_EQ(OnShelf().size(), shelved);
        EXPECT_TRUE(Saves().CustomerSaveData->Customers.empty());
    }
}

TEST_F(Store1CustomersTest, ARestartMidDayBringsSavedCustomersBackWithTheirGoodsInHand) {
    Load(true);
    ASSERT_TRUE(RunUntil(
        [] {
            const auto& saved = Saves().CustomerSaveData->Customers;
            return std::any_of(saved.begin(), saved.end(),
                               [](const CustomerModel& c) { return !c.GoodsID.empty(); });
        },
        static_cast<int>(120.0 / kStep), kStep));
    // Keyed by record id, so the comparison does not depend on the order in which records or
    // walking customers are listed.
    std::map<int, std::vector<int>> saved;
    for (const CustomerModel& record : Saves().CustomerSaveData->Customers) {
        saved[record.JsonID()] = record.GoodsID;
    }

    Restart();
    HireCashier();
    Spawner& spawner = *Spawner::Instance();
    // Only one frame has run since the reload, so count and carts are still those of the records
    // and no customer has had time to take more.
    EXPECT_EQ(spawner.customerNumber, static_cast<int>(saved.size()));
    std::map<int, std::vector<int>> back;
    for (Customer* customer : Walking()) {
        ASSERT_NE(customer->Cart(), nullptr);
        back[customer->JsonID()] = CartIds(*customer);
        auto* cart = dynamic_cast<HandCart*>(customer->Cart());
        ASSERT_NE(cart, nullptr);
        if (!cart->GoodsList.empty()) {
            // The cart shows them: the first item in front, or two side by side.
            IGoods* first = cart->GoodsList[0].Get();
            EXPECT_TRUE(first->GetTransform().GetGameObject().ActiveInHierarchy());
            EXPECT_TRUE(first->GetTransform().IsChildOf(customer->GetTransform()));
        }
    }
    EXPECT_EQ(back, saved);
    // They go on to pay and leave.
    ASSERT_TRUE(RunUntil([] { return Walking().empty(); }, static_cast<int>(420.0 / kStep), kStep));
    // Restored customers have to be counted out like the others, or the count would stay above
    // zero after the last one has gone.
    EXPECT_EQ(spawner.customerNumber, 0);
}

// Draws that make a customer take one item at each shelf and always go on to the next one.
class OneAtEachShelf final : public engine::RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        // A draw over exactly 1000 values gives the highest one and any other gives the lowest:
        // Range(0, 1000) is 999, while Range(1, 3) is 1.
        return maxExclusive - minInclusive == 1000 ? maxExclusive - 1 : minInclusive;
    }
    float Range(float minInclusive, float) override { return minInclusive; }
};

TEST_F(Store1CustomersTest, EachShelfVisitWritesTheCustomersRecordWithEverythingInItsCart) {
    // Saved before the scene loads, so customer 7 comes back from its record with an empty cart
    // and the test need not wait for a scheduled one.
    Saves().CustomerSaveData->SaveCustomerData(7, 0, {}, {16.f, 0.f, 3.f}, glm::quat(1.f, 0.f, 0.f, 0.f), 1,
                                               0, 20.f);
    // The random source is shared by the whole process, so the earlier one is kept and put back
    // after the wait. The new one is in place before the load, so draws made while loading use it
    // too.
    const auto previous = engine::Random::SetSource(std::make_shared<OneAtEachShelf>());
    Load(true);
    // The shelf listed twice: two visits.
    Spawner& spawner = *Spawner::Instance();
    spawner.Cabins.push_back(spawner.Cabins[0]);
    std::vector<std::vector<int>> written;
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto& records = Saves().CustomerSaveData->Customers;
            // Adds the goods only when they differ from the last entry, so the list holds each
            // state once however many frames it lasts: nothing, one item, two items.
            if (!records.empty() && (written.empty() || written.back() != records[0].GoodsID)) {
                written.push_back(records[0].GoodsID);
            }
            // An empty record list also ends the wait, and is tested first because nothing may
            // have been written by then. The size check that follows would then fail.
            return records.empty() || written.back().size() == 2;
        },
        static_cast<int>(60.0 / kStep), kStep));
    engine::Random::SetSource(previous);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_TRUE(written[0].empty());
    EXPECT_EQ(written[1].size(), 1u);
    ASSERT_EQ(written[2].size(), 2u);
    // The first item must stay in front when the second is added, so a visit extends the record
    // instead of replacing it.
    EXPECT_EQ(written[2][0], written[1][0]);
    // What the next run reads.
    Saves().OnInitialize();
    ASSERT_EQ(Saves().CustomerSaveData->Customers.size(), 1u);
    EXPECT_EQ(Saves().CustomerSaveData->Customers[0].GoodsID, written[2]);
}

TEST_F(Store1CustomersTest, SetSpeedLeavesAStandingAgentStandingAndGivesAWalkingOneThatSpeed) {
    Load(false);
    auto* walker = engine::GameObject::Create("Walker");
    walker->GetTransform().SetPosition({18.3f, 0.f, 1.f});
    const Store1Walkers::Body body = Store1Walkers::AddBody(*walker);
    body.agent->ActiveAgent(true);
    // Five short frames let the activated agent settle on the navigation mesh before its velocity
    // is looked at.
    Step(5, 0.02);
    ASSERT_TRUE(body.agent->agent->IsOnNavMesh());
    body.agent->SetSpeed(3.f);
    // A standing agent has no direction to move in, so the new speed must not give it one. The
    // position check after five more frames confirms that it stayed within a centimetre.
    EXPECT_EQ(body.agent->agent->Velocity(), glm::vec3(0.f));
    Step(5, 0.02);
    EXPECT_LT(glm::distance(walker->GetTransform().Position(), glm::vec3(18.3f, 0.f, 1.f)), 0.01f);

    // The target is seven metres off, so the agent is still well on its way when its speed is
    // changed.
    body.agent->SetTarget({18.3f, 0.f, 8.f});
    ASSERT_TRUE(RunUntil([&] { return glm::length(body.agent->agent->Velocity()) > 1.f; }, 100, 0.02));
    body.agent->SetSpeed(0.5f);
    EXPECT_NEAR(glm::length(body.agent->agent->Velocity()), 0.5f, 1e-3f);
    // Only the current velocity was changed to 0.5; the agent's configured speed keeps its usual
    // value.
    EXPECT_EQ(body.agent->agent->Speed(), Store1Walkers::kAgentSpeed);
}

}  // namespace
