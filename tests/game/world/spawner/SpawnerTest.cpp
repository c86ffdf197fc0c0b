#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/data/models/ModelsExtension.h"
#include "game/data/models/ShelfPack.h"
#include "game/data/tables/CounterLicense.h"
#include "game/tutorial/TutorialService.h"
#include "game/world/spawner/CounterLicenseEvents.h"
#include "game/world/spawner/SpawnerTestWorld.h"

namespace {

using testing_support::StandInCarton;
using testing_support::StandInWalker;

class SpawnerTest : public testing_support::SpawnerTestWorld {
protected:
    // The list is static because the restorer is installed as a plain function, which cannot
    // capture a fixture. It is shared by the whole test run, so a test has to clear it before use.
    static std::vector<std::int64_t>& FurnitureFrames() {
        static std::vector<std::int64_t> frames;
        return frames;
    }
    static bool RecordFurniture(const ShelfPack&) {
        FurnitureFrames().push_back(engine::Time::FrameCount());
        return true;
    }
    // Keyed by id, so two cartons with the same id would collapse into one and the size checks
    // would fail. The map also gives the ids in ascending order.
    static std::map<int, StandInCarton*> CartonsById() {
        std::map<int, StandInCarton*> cartons;
        for (StandInCarton* carton : All<StandInCarton>()) {
            cartons[carton->JsonID()] = carton;
        }
        return cartons;
    }
    int LogCount(std::string_view fragment) {
        return static_cast<int>(std::count_if(
            Logs().Entries().begin(), Logs().Entries().end(),
            [&](const auto& entry) { return entry.message.find(fragment) != std::string::npos; }));
    }
    static int CounterNPD(int level) { return Database::Get<CounterLicense>()->GetRowByID(level)->NPD; }
};

TEST_F(SpawnerTest,
       SavedCartonsComeBackOnePerFrameRaisedPerEarlierCartonOfTheirPackWhileCustomersAreBackAtOnce) {
    PackageSaveData& packs = *Saves().PackageSaveData;
    const glm::vec3 spot(4.f, 0.f, 2.f);
    // Three of pack 5 at one spot, one of pack 7 among them.
    packs.CreateNormalPackData(3, spot, 5, 5);
    // The records are made in the order 3, 8, 1, 2, so restoring in creation order can be told
    // apart from restoring in id order.
    packs.CreateNormalPackData(8, spot, 7, 7);
    packs.CreateNormalPackData(1, spot, 5, 5);
    packs.CreateNormalPackData(2, spot, 5, 5);
    Saves().CustomerSaveData->SaveCustomerData(4, 0, {}, {1.f, 0.f, 1.f}, {1.f, 0.f, 0.f, 0.f}, 0, 0, 0.f);
    Saves().CustomerSaveData->SaveCustomerData(6, 0, {}, {2.f, 0.f, 1.f}, {1.f, 0.f, 0.f, 0.f}, 0, 0, 0.f);
    auto furniture = std::make_unique<ShelfPack>();
    furniture->SetJsonID(0);
    Saves().FurniturePackData->AddFurniturePack(std::move(furniture));
    furniture = std::make_unique<ShelfPack>();
    furniture->SetJsonID(1);
    Saves().FurniturePackData->AddFurniturePack(std::move(furniture));
    FurnitureFrames().clear();
    ShelfPack::SetRestorer(&RecordFurniture);

    Spawner& spawner = MakeSpawner({}, [](Spawner& s) { s.customerPrefab = Walker("Customer"); });
    Step();
    // Frame of the first carton; the later ones are expected one frame apart from here.
    const std::int64_t first = engine::Time::FrameCount();
    EXPECT_EQ(All<StandInCarton>().size(), 1u) << "the first carton is in place as the spawner starts";
    EXPECT_EQ(Named("Customer"), 2);
    EXPECT_EQ(spawner.customerNumber, 2);
    Step(5);

    const auto cartons = CartonsById();
    ASSERT_EQ(cartons.size(), 4u);
    // Pairs of id and height, in restoring order. Each earlier carton of the same pack adds 0.5:
    // carton 8 is the first of pack 7 and stays at 0, while 1 and 2 are the second and third of
    // pack 5 and rise to 0.5 and 1.
    const std::vector<std::pair<int, float>> expected{{3, 0.f}, {8, 0.f}, {1, 0.5f}, {2, 1.f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto [id, height] = expected[i];
        const StandInCarton& carton = *cartons.at(id);
        EXPECT_EQ(carton.frame, first + static_cast<std::int64_t>(i)) << id;
        EXPECT_NEAR(carton.GetTransform().Position().y, height, 1e-4f) << id;
        // Each carton is loaded exactly once and receives eight items.
        EXPECT_EQ(carton.loads, 1) << id;
        EXPECT_EQ(carton.loaded.size(), 8u) << id;
        EXPECT_EQ(carton.GetTransform().Rotation(), glm::quat(1.f, 0.f, 0.f, 0.f)) << "a carton never moved";
    }
    // Furniture has its own sequence beside the cartons: its first pack comes in the same frame as
    // the first carton, its second in the next.
    EXPECT_EQ(FurnitureFrames(), (std::vector<std::int64_t>{first, first + 1}));
    std::vector<int> customerIds;
    for (StandInWalker* walker : All<StandInWalker>()) {
        EXPECT_TRUE(walker->loaded);
        customerIds.push_back(walker->JsonID());
    }
    // Sorted, as the order in which the walkers are found does not matter here.
    std::sort(customerIds.begin(), customerIds.end());
    EXPECT_EQ(customerIds, (std::vector<int>{4, 6}));
}

TEST_F(SpawnerTest, WithoutWalkerTemplatesNoWalkerIsSpawnedOrCountedAndEachKindIsReportedOnce) {
    // The saved customer needs the template too, so three attempts in all, one restore and two
    // calls, must end in a single log entry.
    Saves().CustomerSaveData->SaveCustomerData(4, 0, {}, {}, {1.f, 0.f, 0.f, 0.f}, 0, 0, 0.f);
    Spawner& spawner = MakeSpawner();
    Step();
    spawner.SpawnCustomer();
    spawner.SpawnCustomer();
    spawner.SpawnStreetCustomer();
    EXPECT_EQ(spawner.customerNumber, 0);
    EXPECT_TRUE(All<StandInWalker>().empty());
    EXPECT_EQ(LogCount("no customer template"), 1);
    EXPECT_EQ(LogCount("no street pedestrian template"), 1);
}

TEST_F(SpawnerTest, CustomersADayFollowTheCounterLevelAndABoughtCounterRecomputesTheSchedule) {
    Spawner& spawner = MakeSpawner();
    // The count is already set before the first Step, from the row of counter level 0.
    EXPECT_EQ(spawner.NPD, CounterNPD(0));
    Step();
    // Stands for a day on which three customers have already come.
    spawner.spawnIndex = 3;
    for (const int level : {1, 2}) {
        // The level is saved before the event is raised: the event carries no level, so the
        // spawner has to find the new one in the save data.
        Saves().LicenseSaveData->SaveCounterLicense(level);
        CounterLicenseEvents::OnBoughtCounterLicense();
        EXPECT_EQ(spawner.NPD, CounterNPD(level)) << level;
        EXPECT_EQ(spawner.customerSpawnTimes.size(), static_cast<std::size_t>(spawner.NPD)) << level;
    }
    EXPECT_EQ(Saves().LicenseSaveData->GetCounterLevel(), 2);
    EXPECT_EQ(spawner.NPD, CounterNPD(2));
    EXPECT_EQ(spawner.spawnIndex, 3) << "a recomputed list keeps the day's place";

    // A scene that multiplies the customers a day.
    Spawner& doubled = MakeSpawner({}, [](Spawner& s) { s.spawnAdsWatch = 2; });
    // The multiplier is set in the setup function, which runs before the count is worked out. The
    // saved counter level is still 2 here.
    EXPECT_EQ(doubled.NPD, 2 * CounterNPD(2));
}

// A number of customers a day with the schedule it should give: step is the seconds between two
// due times, period the seconds between two ticks.
struct ScheduleCase {
    const char* name;
    int npd;
    bool openAtStart;
    int step;
    int period;
};

class SpawnerScheduleTest : public SpawnerTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(SpawnerScheduleTest, TheDaysCustomersAreDueAtAnEvenStepOfTheOpenDay) {
    const ScheduleCase& c = GetParam();
    Spawner& spawner = MakeSpawner();
    if (c.openAtStart) {
        GameClock::Instance()->StartNewDay();
    }
    // Set after MakeSpawner, which fills in the count of the counter level, and before the Step
    // that builds the list from it.
    spawner.NPD = c.npd;
    Step();
    std::vector<int> expected;
    for (int i = 0; i < c.npd; ++i) {
        // Ten customers are due at 0, 36, 72 and so on up to 324. The steps in the cases equal 360
        // divided by the count in whole numbers, so 400 customers give a step of 0 and are all due
        // at 0. No customers give an empty list, but the period is still 1.
        expected.push_back(i * c.step);
    }
    EXPECT_EQ(spawner.customerSpawnTimes, expected);
    EXPECT_EQ(spawner.deltaSpawnTime, c.period);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnerScheduleTest,
                         ::testing::Values(ScheduleCase{"ten_open", 10, true, 36, 6},
                                           // The open day's pace also when the scene starts with the store
                                           // closed, so the last customers are not due after closing.
                                           ScheduleCase{"ten_closed", 10, false, 36, 6},
                                           ScheduleCase{"a_hundred_and_twenty", 120, true, 3, 2},
                                           ScheduleCase{"none", 0, true, 0, 1},
                                           ScheduleCase{"more_than_one_a_second", 400, false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnerTest, TheSpawnIndexCountsTheDueTimesNotAboveTheElapsedTime) {
    Spawner& spawner = MakeSpawner();
    // Replaces the list directly, so the lookup is tested apart from the calculation. A due time
    // counts from its own second on: 35 gives 1 and 36 gives 2. A time before the start gives 0,
    // and one past the last entry gives the size of the list, 4.
    spawner.customerSpawnTimes = {0, 36, 72, 108};
    for (const auto& [elapsed, index] :
         std::vector<std::pair<int, int>>{{-1, 0}, {0, 1}, {35, 1}, {36, 2}, {107, 3}, {108, 4}, {1000, 4}}) {
        EXPECT_EQ(spawner.CalculateSpawnIndex(elapsed), index) << elapsed;
    }
}

TEST_F(SpawnerTest, ScheduledCustomersComeOneATickAsTheirTimesPassAndTheFirstGuideHoldsThem) {
    auto prefabs = [](Spawner& s) {
        s.customerPrefab = Walker("Customer");
        s.streetCustomerPrefab = Walker("Street");
        s.poorCustomerPrefab = Walker("Poor");
    };
    Spawner& spawner = MakeSpawner({}, prefabs);
    // The day is started before the first Step, so the schedule begins with the store open.
    GameClock::Instance()->StartNewDay();
    // Due every 6 s, ticks every 5 s: ticks 1 to 5 (at 5 to 25 s) each find a customer due.
    spawner.NPD = 60;
    Step();
    EXPECT_EQ(Named("Street"), 1) << "one pedestrian as the schedule starts";
    // In 27 seconds there are ticks at 5, 10, 15, 20 and 25. The customers due at 0, 6, 12, 18 and
    // 24 are met by them one by one, which makes five.
    Step(60 * 27);
    EXPECT_EQ(Named("Customer"), 5);
    EXPECT_EQ(spawner.spawnIndex, 5);
    // Every tick had a buyer to send, so the only passer-by is still the one from the start.
    EXPECT_EQ(Named("Street") + Named("Poor"), 1);
    // A day start runs the list from its beginning again.
    GameClock::Instance()->StartNewDay();
    EXPECT_EQ(spawner.spawnIndex, 0);

    Vantor::Dravo::Runtime::Service::Get<TutorialService>()->SetPerformingTutorial(TutorialIndex::FirstGuide);
    const int before = static_cast<int>(All<StandInWalker>().size());
    // Twenty seconds hold about four ticks, and during the first guide none of them may add a
    // walker of any kind.
    Step(60 * 20);
    EXPECT_EQ(static_cast<int>(All<StandInWalker>().size()), before);
}

TEST_F(SpawnerTest, TicksWithNoCustomerDueSendAVisitorWhoDoesNotBuyAboutEighteenTimesInAHundred) {
    Spawner& spawner = MakeSpawner({}, [](Spawner& s) {
        s.streetCustomerPrefab = Walker("Street");
        s.poorCustomerPrefab = Walker("Poor");
    });
    // With no customers a day the list is empty, so no tick ever finds a buyer due, and the ticks
    // come every second.
    spawner.NPD = 0;
    Step();
    Step(1800, 1.0 / 3.0);  // 600 one-second ticks, the store closed
    const int poor = Named("Poor");
    // 600 ticks plus the pedestrian sent at the start: each tick sends exactly one visitor.
    EXPECT_EQ(poor + Named("Street"), 601);
    // At 18 in 100 about 108 of the 600 are expected. With a standard deviation near 9.4, the
    // limits lie about four deviations away on either side, so chance alone rarely breaks them.
    EXPECT_GT(poor, 70);
    EXPECT_LT(poor, 150);
}

TEST_F(SpawnerTest, ABrowserComesWhileThePlayerWorksACounterWithNoneOrFourCustomersInside) {
    NormalShelf& shelf = MakeShelf();
    Spawner& spawner =
        MakeSpawner({&shelf}, [](Spawner& s) { s.walkAroundCustomerPrefab = Walker("Browser"); });
    GameClock::Instance()->StartNewDay();
    // Leaves no scheduled buyers, which would otherwise take the ticks, and makes them one second
    // apart.
    spawner.NPD = 0;
    Step();
    checkout->activeByPlayer = true;
    for (const auto& [inside, comes] :
         std::vector<std::pair<int, bool>>{{0, true}, {3, false}, {4, true}, {5, false}}) {
        // The count is set by hand, without real customers inside. Neighbouring values 3 and 5
        // show that four is matched exactly and is not a lower limit.
        spawner.customerNumber = inside;
        const int before = Named("Browser");
        Step(60 * 5);
        EXPECT_EQ(Named("Browser") > before, comes) << inside;
    }
    // Not while nobody works a counter.
    checkout->activeByPlayer = false;
    // Zero inside did bring a browser above, so the counter is the only condition that has
    // changed.
    spawner.customerNumber = 0;
    const int before = Named("Browser");
    Step(60 * 5);
    EXPECT_EQ(Named("Browser"), before);
}

TEST_F(SpawnerTest, ACustomerMayEnterOnlyWhileAShelfOffersGoodsAndAPlaceAndTheQueuesHaveRoom) {
    // A spawner without shelves lets nobody in, neither buyers nor those who do not buy.
    Spawner& empty = MakeSpawner();
    EXPECT_FALSE(empty.CanReceiveCustomer());
    EXPECT_FALSE(empty.CanReceivePoorCustomer());

    NormalShelf& bare = MakeShelf({0.f, 0.f, 0.f}, 0);
    NormalShelf& stocked = MakeShelf({5.f, 0.f, 0.f}, 1);
    Spawner& spawner = MakeSpawner({&bare});
    Step();
    EXPECT_FALSE(spawner.CanReceiveCustomer()) << "no goods";
    // A visitor who does not buy needs only a free standing point, so a shelf without goods is
    // enough.
    EXPECT_TRUE(spawner.CanReceivePoorCustomer());

    IGoods& goods = MakeGoods(8);
    goods.Move(*Level(stocked, 0).GetAvailableSlot());
    spawner.AddCabin(&stocked);
    // No step is needed after stocking: the slot holds its goods from the moment Move is called.
    EXPECT_TRUE(spawner.CanReceiveCustomer());
    // Finds the shelf a level belongs to, searching only the shelves this spawner knows; a level
    // of another shelf gives null.
    EXPECT_EQ(spawner.GetCabin(&Level(stocked, 0)), &stocked);
    EXPECT_EQ(spawner.GetCabin(&Level(bare, 2)), &bare);
    EXPECT_EQ(empty.GetCabin(&Level(bare, 2)), nullptr);

    // The limit is the number of places in the queues: as many customers as slots is already full,
    // one fewer still lets a buyer in.
    spawner.customerNumber = checkout->slots;
    EXPECT_FALSE(spawner.CanReceiveCustomer()) << "the queues are full";
    spawner.customerNumber = checkout->slots - 1;
    EXPECT_TRUE(spawner.CanReceiveCustomer());

    for (const auto& point : stocked.GetCustomerPosition()) {
        point->IsOccupied = true;
    }
    // The bare shelf still has free points and the stocked one still has goods, but a buyer needs
    // both on the same shelf.
    EXPECT_FALSE(spawner.CanReceiveCustomer()) << "the stocked shelf has no free place";
    EXPECT_TRUE(spawner.CanReceivePoorCustomer());
    for (const auto& point : bare.GetCustomerPosition()) {
        point->IsOccupied = true;
    }
    EXPECT_FALSE(spawner.CanReceivePoorCustomer());
}

TEST_F(SpawnerTest, ADropTakesAnIdNoSavedCartonHoldsAndWritesItsRecordAtOnce) {
    PackageSaveData& packs = *Saves().PackageSaveData;
    packs.CreateNormalPackData(1, {}, 5, 5);
    packs.CreateNormalPackData(2, {}, 7, 7);
    packs.CreateNormalPackData(8, {}, 7, 7);
    Spawner& spawner = MakeSpawner();
    // Lets the three saved cartons come back first, so the drop below makes the fourth.
    Step(4);

    // Forget leaves the drop running on its own; the world has to be stepped until the carton
    // appears.
    spawner.SpawnPack(3).Forget();  // pack 3 of item 3
    RunUntil([] { return All<StandInCarton>().size() == 4u; });
    auto cartons = CartonsById();
    ASSERT_TRUE(cartons.contains(9)) << "ids start above the largest pack id (7); 8 is taken";
    const StandInCarton& dropped = *cartons.at(9);
    EXPECT_EQ(dropped.GetTransform().Position(),
              spawnPositions->spawnPositions[0]->GetTransform().Position() +
                  glm::vec3(0.f, spawner.spawnPackHeight, 0.f));
    ItemPackModel* record = nullptr;
    // The record exists before the carton is filled, with the pack, its eight items and the
    // landing position.
    ASSERT_TRUE(ModelsExtension::TryGetValue(packs.PackData, 9, record));
    EXPECT_EQ(record->ID, 3);
    EXPECT_EQ(record->ItemIds, std::vector<int>(8, 3));
    EXPECT_EQ(record->Position, dropped.GetTransform().Position());
    // The goods go in later than the record; filledWith stays negative until then.
    RunUntil([&] { return dropped.filledWith >= 0; });
    EXPECT_EQ(dropped.filledWith, 3);

    // The same goods land on the same point; a blind box gets an empty record; the first guide's
    // carton lands exactly where it asks.
    spawner.SpawnPack(3).Forget();
    spawner.SpawnPack(41).Forget();
    StandInCarton* placed = nullptr;
    // The coroutine takes what it needs as parameters: a capturing lambda dies at its first wait.
    const auto spawnAt = [](Spawner& hub, StandInCarton*& out) -> engine::Task<void> {
        engine::Ref<engine::GameObject> box = co_await hub.SpawnPackAtPosition(4, {2.f, 1.f, 3.f});
        out = box->GetComponent<StandInCarton>();
    };
    spawnAt(spawner, placed).Forget();
    RunUntil([&] { return placed != nullptr; });
    // Four cartons from before, two more drops and the one placed at a given position.
    RunUntil([&] { return All<StandInCarton>().size() == 7u; });
    // Ids go out as the cartons' models arrive; each record says which pack it is.
    std::map<int, ItemPackModel*> byPack;
    for (int id = 10; id <= 12; ++id) {
        ASSERT_TRUE(ModelsExtension::TryGetValue(packs.PackData, id, record)) << id;
        // The three spawns may finish in any order, so the records are found by pack and not by
        // expecting a certain id for each.
        byPack[record->ID] = record;
    }
    cartons = CartonsById();
    EXPECT_EQ(cartons.at(byPack.at(3)->JsonID())->GetTransform().Position(),
              dropped.GetTransform().Position());
    EXPECT_TRUE(byPack.at(41)->ItemIds.empty());
    EXPECT_EQ(placed->JsonID(), byPack.at(4)->JsonID());
    EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(2.f, 1.f, 3.f));

    // A restart brings every carton back under its id.
    engine::GameObject::DestroyImmediate(&spawner.GetGameObject());
    // The old cartons are removed as well, or they would be counted along with the restored ones.
    for (StandInCarton* carton : All<StandInCarton>()) {
        engine::GameObject::DestroyImmediate(&carton->GetGameObject());
    }
    // Reads the save data back from the store before the new spawner restores from it.
    Saves().OnInitialize();
    MakeSpawner();
    // Seven cartons at one per frame need at least seven steps.
    Step(8);
    std::vector<int> ids;
    for (const auto& [id, carton] : CartonsById()) {
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 8, 9, 10, 11, 12}));
}

TEST_F(SpawnerTest, ADropWithoutAPackRowOrDropPointFaultsAndDropsNothing) {
    // Pack 3 has a row, as other drops show, so the missing drop points are what makes this one
    // fail.
    Spawner& spawner = MakeSpawner({}, [](Spawner& s) { s.spawnPositions = nullptr; });
    Step();
    // The task is kept instead of forgotten, so that its fault can be read after the step.
    engine::Task<void> drop = spawner.SpawnPack(3);
    Step();
    EXPECT_TRUE(drop.IsFaulted());
    EXPECT_TRUE(All<StandInCarton>().empty());
    // The failure comes before any record is written; one left behind would bring back a carton
    // that was never dropped at the next start.
    EXPECT_TRUE(Saves().PackageSaveData->PackData.empty());
}

}  // namespace
