/*
 * Sends poor visitors, pedestrians and browsers through the store and checks where they stop,
 * whether they take goods, and how they end. A test first loads the store, open or closed and with
 * one to three shelves, then takes a walker from the pool and follows it until its object is
 * inactive again. While following, it watches the shelves' waiting points and the walker's
 * thinking flag frame by frame and counts how often they switch on. Walkers return to a pool, so
 * their references can still be read after the outing, and several tests check what was reset by
 * then.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/VisitorPrefabs.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/utility/PoolUtility.h"
#include "game/world/checkout/CheckoutZone.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/PathHolder.h"
#include "game/world/customer/PoorCustomer.h"
#include "game/world/customer/StreetCustomer.h"
#include "game/world/customer/WalkAroundCustomer.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/PartitionSlot.h"
#include "game/world/spawner/Spawner.h"

namespace {

// What a walker did while it was out: per shelf, how often it claimed the shelf's waiting point,
// and how often it stood thinking.
struct Outing {
    // Has one entry for each shelf, in the order of the spawner's list; {1, 0} means the first
    // shelf was claimed once and the second not at all.
    std::vector<int> claims;
    int thinks = 0;
    // False if the walker was still out when the frame limit ran out; the counts then cover only
    // part of its way.
    bool ended = false;
};

// The store scene on the shipped services and tables, with extra shelves restored from the record
// and the spawner's own shoppers and visitors held back, so that each test watches the walkers it
// sends.
class Store1VisitorsTest : public testing_support::GameTestWorld {
protected:
    // Two more shelves along the back wall, their waiting points on the floor of room A.
    static constexpr glm::vec3 kExtraShelves[] = {{12.f, 0.f, 8.5f}, {20.f, 0.f, 8.5f}};

    Store1VisitorsTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        GetEngine().Audio().SetAssetsDirectory(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        // A fixed seed makes the random choices repeat from run to run.
        engine::Random::InitState(7);
    }
    ~Store1VisitorsTest() override { engine::LayerMask::ResetLayerNames(); }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }

    // Sets the clock and writes the extra shelves before the scene is loaded, since the scene
    // reads them while it starts. The extra positions number two, so the shelf count must not
    // exceed three.
    void Load(bool open, int shelves = 1) {
        auto& clock = *Saves().GameClockSaveData;
        // Ten hours' worth of ticks is 10:00 for an open store, 22 hours' worth is 22:00 for a
        // closed one.
        clock.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerHour * (open ? 10 : 22)));
        clock.SetStoreOpenState(open);
        // Half a turn about the vertical axis, which points a shelf from +Z to -Z.
        const glm::quat facingTheDoor = glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f));
        // Starts at 1 because the first shelf is the store's own. For three shelves, ids 1 and 2
        // take extra positions 0 and 1.
        for (int i = 1; i < shelves; ++i) {
            Saves().ShelfSaveData->SaveShelfData(i, 0, 4, kExtraShelves[i - 1], facingTheDoor);
        }
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
        Spawner& spawner = *Spawner::Instance();
        // The spawner exists only once the scene has started, so its prefabs are emptied after the
        // first step.
        spawner.customerPrefab = {};
        spawner.poorCustomerPrefab = {};
        spawner.walkAroundCustomerPrefab = {};
        ASSERT_EQ(static_cast<int>(spawner.Cabins.size()), shelves);
        for (const auto& cabin : spawner.Cabins) {
            // Appends to what is there, so a test that loads again and compares goods has to clear
            // the list in between.
            goodsAtStart.push_back(Goods(*cabin));
        }
    }

    static int Goods(const ICabin& cabin) {
        int count = 0;
        for (const auto& level : cabin.GetPartitions()) {
            for (const auto& slot : level->Slots()) {
                count += slot->HoldingGood() ? 1 : 0;
            }
        }
        return count;
    }
    std::vector<int> GoodsNow() const {
        std::vector<int> goods;
        for (const auto& cabin : Spawner::Instance()->Cabins) {
            goods.push_back(Goods(*cabin));
        }
        return goods;
    }

    template <class Walker>
    static bool AtPathEnd(const Walker& walker) {
        const engine::SplinePath& path = *walker.path;
        return glm::distance(walker.GetTransform().Position(), path.GetPointAtDistance(path.Length())) <
               0.01f;
    }

    // Faster along its paths than by default, so that a test walks a whole path in a few seconds;
    // its agent keeps the template's pace inside.
    template <class Walker>
    Walker& Send(const engine::Prefab& prefab, const glm::vec3& at = glm::vec3(0.f), float speed = 3.f) {
        // The pool may hand out an object that was used before. A walker can also finish its whole
        // outing inside this call, as the path of length zero shows, so the speed set below
        // matters only to one that is still out.
        auto* walker = PoolUtility::SpawnObject<Walker>(prefab, at, glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_NE(walker, nullptr);
        walker->speed = speed;
        return *walker;
    }

    // Steps until the walker is back in the pool, noting what it did on the way.
    template <class Walker>
    Outing Follow(Walker& walker, int maxFrames = 60 * 120) {
        const auto& cabins = Spawner::Instance()->Cabins;
        Outing outing;
        outing.claims.assign(cabins.size(), 0);
        // Points taken by Hold count as claimed from the start, so they are not put down to the
        // walker. The list may be empty or short and is padded with false.
        std::vector<bool> claimed = held;
        claimed.resize(cabins.size(), false);
        bool thinking = false;
        outing.ended = RunUntil(
            [&] {
                for (std::size_t i = 0; i < cabins.size(); ++i) {
                    const bool now = cabins[i]->GetWaitingPosition()->IsOccupied;
                    // Counts only the change from free to taken. A point seen as free, taken,
                    // taken, free, taken over five frames adds two claims.
                    outing.claims[i] += now && !claimed[i] ? 1 : 0;
                    claimed[i] = now;
                }
                // The character may have no animator at the moment, for instance once it has been
                // given back; that reads as not thinking.
                const engine::Animator* animator = walker.customerVisual->Animator.Get();
                const bool now = animator && animator->GetBool(walker.customerVisual->animThink);
                outing.thinks += now && !thinking ? 1 : 0;
                thinking = now;
                // An inactive object marks the return to the pool. The check comes last, so the
                // final frame is still counted.
                return !walker.GetGameObject().ActiveSelf();
            },
            maxFrames);
        return outing;
    }

    // The waiting point of that shelf taken, as by someone else.
    void Hold(int cabin) {
        Spawner::Instance()->Cabins[static_cast<std::size_t>(cabin)]->GetWaitingPosition()->IsOccupied = true;
        // Sized here because the number of shelves is known only after loading.
        held.resize(Spawner::Instance()->Cabins.size(), false);
        held[static_cast<std::size_t>(cabin)] = true;
    }

    std::vector<int> goodsAtStart;
    // Shelves whose waiting point a test took itself; Follow starts from these.
    std::vector<bool> held;
};

TEST_F(Store1VisitorsTest, APoorVisitorLooksAtTheFirstShelvesWithoutTakingAndTheLastOfThreeNever) {
    struct Case {
        int shelves;
        std::vector<int> claims;
    };
    // One or two shelves give a single stop at the first. With three the visitor also stops at the
    // second, and the last stays unclaimed, so the thinking stops number 1, 1 and 2.
    for (const Case& c : {Case{1, {1}}, Case{2, {1, 0}}, Case{3, {1, 1, 0}}}) {
        SCOPED_TRACE(c.shelves);
        Load(true, c.shelves);
        auto& visitor = Send<PoorCustomer>(VisitorPrefabs::PoorCustomer());
        const Outing outing = Follow(visitor);
        ASSERT_TRUE(outing.ended);
        EXPECT_EQ(outing.claims, c.claims);
        EXPECT_EQ(outing.thinks, c.shelves == 3 ? 2 : 1);
        EXPECT_EQ(GoodsNow(), goodsAtStart);
        // A poor visitor is not counted among the store's customers.
        EXPECT_EQ(Spawner::Instance()->customerNumber, 0);
        // The walker is back in the pool here: its travelled distance is zero again and its
        // character has been given up, ready for the next use.
        EXPECT_EQ(visitor.distanceTravelled, 0.f);
        EXPECT_EQ(visitor.customerVisual->characterObj.Get(), nullptr);
        goodsAtStart.clear();
    }
}

TEST_F(Store1VisitorsTest, APoorVisitorEntersAStoreWithoutGoodsWhileAStandingPointIsFree) {
    Load(true);
    ICabin& shelf = *Spawner::Instance()->Cabins[0];
    for (const auto& level : shelf.GetPartitions()) {
        // Takes goods off until the level reports none, so the whole shelf ends up empty.
        while (level->AvailableGoods()) {
            level->PopGoods();
        }
    }
    // Establishes that the store turns ordinary customers away in this state; the poor visitor
    // must come in all the same.
    ASSERT_FALSE(Spawner::Instance()->CanReceiveCustomer());
    auto& visitor = Send<PoorCustomer>(VisitorPrefabs::PoorCustomer());
    const Outing outing = Follow(visitor);
    ASSERT_TRUE(outing.ended);
    EXPECT_EQ(outing.claims, std::vector<int>{1});
    EXPECT_FALSE(visitor.IsRoaming);
}

TEST_F(Store1VisitorsTest, AClosedStoreOrAFullShelfSendsThePoorVisitorOnToTheEndOfItsPath) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        Load(open);
        ICabin& shelf = *Spawner::Instance()->Cabins[0];
        for (const auto& point : shelf.GetCustomerPosition()) {
            // One flag sets up both cases: a closed store with free standing points, then an open
            // store with all of them taken. Each case thus has a single reason for the visitor to
            // pass by.
            point->IsOccupied = open;
        }
        auto& visitor = Send<PoorCustomer>(VisitorPrefabs::PoorCustomer());
        const Outing outing = Follow(visitor);
        ASSERT_TRUE(outing.ended);
        EXPECT_EQ(outing.claims, std::vector<int>{0});
        EXPECT_EQ(outing.thinks, 0);
        EXPECT_TRUE(visitor.IsRoaming);
        EXPECT_TRUE(AtPathEnd(visitor));
    }
}

TEST_F(Store1VisitorsTest, APedestrianWalksItsStreetPathToTheEndAndOneOfLengthZeroEndsAtOnce) {
    Load(false);
    PathHolder& paths = *PathHolder::Instance();
    auto& walker = Send<StreetCustomer>(VisitorPrefabs::StreetCustomer());
    // A single frame shows that the walk has begun; the distance is back at zero once the walk is
    // over.
    Step();
    EXPECT_GT(walker.distanceTravelled, 0.f);
    EXPECT_TRUE(Follow(walker).ended);
    EXPECT_TRUE(AtPathEnd(walker));
    EXPECT_EQ(walker.distanceTravelled, 0.f);

    // A path of one point has no length, and as the only entry in the list it is the one the next
    // pedestrian must get.
    paths.pathStreet = {std::make_shared<const engine::SplinePath>(std::vector<glm::vec3>{{5.f, 0.f, -4.f}})};
    auto& still = Send<StreetCustomer>(VisitorPrefabs::StreetCustomer());
    EXPECT_FALSE(still.GetGameObject().ActiveSelf()) << "ended at its first step, before any frame";
    EXPECT_EQ(still.customerVisual->characterObj.Get(), nullptr);
    // Comparing addresses shows that the pool returned the same object and did not make a second
    // one.
    EXPECT_EQ(&still, &walker) << "the pooled pedestrian came out again";
}

TEST_F(Store1VisitorsTest, ABrowserComesWhileThePlayerWorksACounterLooksAtAShelfAndLeavesByTheDoor) {
    Load(true);
    Spawner& spawner = *Spawner::Instance();
    auto& counters = dynamic_cast<CheckoutZone&>(*spawner.CheckoutZone);
    ASSERT_FALSE(counters.CheckoutCounters.empty());
    // Gives the spawner this one prefab back, since here the spawner itself has to send the
    // browser.
    spawner.walkAroundCustomerPrefab = VisitorPrefabs::WalkAroundCustomer();
    const auto browserOut = [] {
        engine::GameObject* object = engine::GameObject::Find(VisitorPrefabs::WalkAroundCustomerKey);
        return object ? object->GetComponent<WalkAroundCustomer>() : nullptr;
    };
    // Runs as many frames as the later wait allows at most, so the browser's absence is tied to
    // the idle counter and not to a shorter wait.
    Step(60 * 6);
    ASSERT_EQ(browserOut(), nullptr) << "nobody works a counter yet";
    counters.CheckoutCounters[0]->SetState(CheckoutCounterState::ActiveByPlayer);
    WalkAroundCustomer* browser = nullptr;
    // The condition also stores the browser it finds, so the pointer is set as soon as the wait
    // succeeds.
    ASSERT_TRUE(RunUntil([&] { return (browser = browserOut()) != nullptr; }, 60 * 6));
    // Emptied again so that no further browser comes and claims a waiting point while this one is
    // followed.
    spawner.walkAroundCustomerPrefab = {};
    const Outing outing = Follow(*browser);
    ASSERT_TRUE(outing.ended);
    EXPECT_EQ(outing.claims, std::vector<int>{1});
    EXPECT_EQ(outing.thinks, 1);
    EXPECT_EQ(GoodsNow(), goodsAtStart);
    EXPECT_TRUE(AtPathEnd(*browser));
}

TEST_F(Store1VisitorsTest, ABrowserWhoseLaterScanFindsNoFreeWaitingPointLeavesWithoutThinkingAgain) {
    Load(true, 3);
    // Only the first shelf's waiting point stays free, so after its one stop the browser finds
    // nowhere else to go.
    Hold(1);
    Hold(2);
    // Starting at this point inside the store spares the browser its way in from the street.
    const glm::vec3 inside = Spawner::Instance()->customerTutPoint->GetTransform().Position();
    auto& browser = Send<WalkAroundCustomer>(VisitorPrefabs::WalkAroundCustomer(), inside);
    const Outing outing = Follow(browser);
    ASSERT_TRUE(outing.ended);
    EXPECT_EQ(outing.claims, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(outing.thinks, 1);
}

TEST_F(Store1VisitorsTest, ABrowserThinkingWhileTheStoreIsUnloadedGoesNoFurther) {
    Load(true);
    const glm::vec3 inside = Spawner::Instance()->customerTutPoint->GetTransform().Position();
    auto& browser = Send<WalkAroundCustomer>(VisitorPrefabs::WalkAroundCustomer(), inside);
    CustomerVisual& visual = *browser.customerVisual;
    // The scene must be unloaded in the middle of a thinking stop, so the test waits until the
    // flag is set and gives up if it does not come.
    ASSERT_TRUE(
        RunUntil([&] { return visual.Animator && visual.Animator->GetBool(visual.animThink); }, 60 * 20));
    // Loading the same scene again unloads the running one. The browser and its visual belong to
    // the time before and are not used past this line.
    GetEngine().Scenes().LoadScene(FirstSceneName());
    // Leaves 240 frames for anything still pending from the interrupted stop to run; reaching the
    // last check with a spawner present is the result.
    Step(60 * 4);
    EXPECT_NE(Spawner::Instance(), nullptr);
}

}  // namespace
