/*
 * Plays the first store scene the way a person would: a test stands the player somewhere, aims the
 * camera, presses a key or button, steps frames, and then compares the scene objects with the save
 * records. The fixture registers the services before any scene loads, because the tests read the
 * records through them. A restart drops the static state, registers again and loads the scene
 * anew, so what a test finds afterwards has come through the saved records. The tests cover
 * carrying and stocking cartons, dropping and throwing them, blind boxes, the opening banner and
 * timed deliveries.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/Store1Cartons.h"
#include "game/content/Store1Layout.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/BlindBoxPackModel.h"
#include "game/data/models/ModelsExtension.h"
#include "game/data/models/NormalPackModel.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/ui/shipping/IOnStartNewShippingOrder.h"
#include "game/world/GameLayers.h"
#include "game/world/banner/StoreStateBanner.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/carton/CartonBoxInteract.h"
#include "game/world/clock/GameClock.h"
#include "game/world/delivery/SpawnerFactory.h"
#include "game/world/goods/BlindBox.h"
#include "game/world/goods/IGoods.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/interact/PriceTagScreens.h"
#include "game/world/interact/RaycastShooter.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/InputSystem.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/shelf/HorizontalPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"

namespace {

using Vantor::Dravo::Runtime::Service;

// What the price screens were asked to show.
struct PriceScreens {
    // Static, because the hooks set in Install capture nothing and can reach only static state.
    // The values outlive a test, so Install clears them before it sets the hooks.
    static inline std::vector<int> single;
    static inline int lists = 0;
    static void Install() {
        single.clear();
        lists = 0;
        PriceTagScreens::priceTag = [](int productID) {
            single.push_back(productID);
            return true;
        };
        PriceTagScreens::allPriceTag = [] {
            ++lists;
            return true;
        };
    }
};

// The real store scene with its save records, driven through the player's keys and buttons; a
// restart reloads the scene with the records read again from the preference store.
class Store1CartonsTest : public testing_support::GameTestWorld {
protected:
    // The front of the starting shelf (it faces -z) and where the player stands to stock it.
    static constexpr float kShelfFront = 5.5f;
    // The shelf front is at z 5.5 and faces -z, so the player stands 1.2 m before it at the
    // smaller z of 4.3 and looks towards +z.
    static constexpr glm::vec3 kBeforeShelf{16.f, 0.f, 4.3f};

    // Screen, camera and input are given the same 800 by 600, so that a pointer position means the
    // same pixel to each of them. The asset root is set before Boot registers the services.
    Store1CartonsTest() {
        engine::Screen::SetResolution(800, 600);
        engine::Camera::SetScreenSize({800, 600});
        GetEngine().GetInput().SetScreenSize(800, 600);
        // Copies the mouse position and the left button from the input to the event system in the
        // Input phase of each frame. The returned handle is kept because the destructor needs it
        // to take the handler out again.
        pointerFeed_ = GetEngine().Loop().AddHandler(engine::FramePhase::Input, [] {
            engine::EventSystem::Current().SetPointer(
                engine::Input::MousePosition(), engine::Input::GetMouseButton(engine::MouseButton::Left));
        });
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        Boot();
    }
    // Layer names are static and would carry over into the next test, so they are reset here along
    // with removing the handler.
    ~Store1CartonsTest() override {
        GetEngine().Loop().RemoveHandler(pointerFeed_);
        engine::LayerMask::ResetLayerNames();
    }

    // Types are registered first, then the services are told that loading is over. The constructor
    // runs it for the first launch, and a restart must run it again after the static slots were
    // reset.
    static void Boot() {
        RegisterGameServiceTypes();
        Service::OnAfterAssembliesLoaded();
    }
    // Asks for the service on each call instead of keeping a reference, since a restart resets the
    // static slots and registers the services again.
    static SaveDataService& Saves() { return *Service::Get<SaveDataService>(); }

    // Loads the first scene and waits at most 5 frames for the navigation to be built, then steps
    // twice more before looking up the objects that the helpers use.
    void Launch() {
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        ASSERT_TRUE(RunUntil([this] { return GetEngine().Navigation().IsBuilt(); }, 5));
        Step(2);
        player = engine::GameObject::FindObjectOfType<MainPlayer>();
        resolver = engine::GameObject::FindObjectOfType<InteractiveInputResolver>();
        shelf = engine::GameObject::Find("StartingShelf")->GetComponent<NormalShelf>();
        carry = engine::GameObject::FindObjectOfType<CartonBoxInteract>(true);
        ASSERT_NE(carry, nullptr);
    }
    // Quits and starts again on what the records hold.
    void Restart() {
        // The order matters: the slots are cleared, the services registered on the empty slots,
        // and only then the scene loaded. Pointers into the earlier scene must not be used
        // afterwards, so tests copy ids and positions before they call it.
        framework::StaticSlots::ResetAll();
        Boot();
        Launch();
    }

    // The camera is turned only after the teleport has had two frames, because the direction to
    // the target depends on where the player stands. Eight more frames let the turn and the choice
    // of target settle.
    void StandAndLook(const glm::vec3& standAt, const glm::vec3& lookAt) {
        player->Teleport(standAt, glm::quat(1.f, 0.f, 0.f, 0.f));
        Step(2);
        player->OrbitCamera->RotateToLookAt(lookAt, 0.05f);
        Step(8);
    }
    void LookAtLevel(int level) {
        // Levels are 0.45 m apart and the lowest is aimed at 0.33 m, so level 2 is aimed at 0.33 +
        // 0.9 = 1.23 m and level 3 at 1.68 m.
        StandAndLook(kBeforeShelf, {16.f, 0.33f + 0.45f * static_cast<float>(level), kShelfFront});
    }
    void PressE() {
        GetEngine().GetInput().SimulateKey(engine::Key::E, true);
        Step(2);
        GetEngine().GetInput().SimulateKey(engine::Key::E, false);
        Step(12);  // past the button's and the action's cool-downs
    }
    // Sends the down and up events straight to the button without stepping a frame. The caller has
    // to step before the click takes effect, and two calls in a row land in the same frame.
    static void Press(InputType type) {
        auto* button = dynamic_cast<InputComponent*>(InputSystem::Instance()->GetInputComponent(type));
        ASSERT_NE(button, nullptr);
        engine::PointerEventData data;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
    }
    // Gives false for a missing button as well as for one hidden by itself or through a parent.
    static bool Shown(InputType type) {
        auto* button = dynamic_cast<InputComponent*>(InputSystem::Instance()->GetInputComponent(type));
        return button && button->GetGameObject().ActiveInHierarchy();
    }

    // Takes whichever carton is found, so it suits scenes with a single one. With several, tests
    // search by position or by record id.
    static CartonBox* Carton() { return engine::GameObject::FindObjectOfType<CartonBox>(); }
    void PickUp(CartonBox& box) {
        // Stands 0.9 m from the carton on its -z side, so the player faces +z. Taking 0.18 off the
        // height puts the feet at floor level for a carton whose origin lies 0.18 m up.
        StandAndLook(box.GetTransform().Position() + glm::vec3(0.f, -0.18f, -0.9f),
                     box.GetTransform().Position());
        PressE();
        ASSERT_TRUE(RunUntil([&] { return box.Opened(); }, 60));
    }
    // Gives null for an id without a record, which the tests use to see that an emptied carton's
    // record was removed.
    static ItemPackModel* Record(int jsonID) {
        ItemPackModel* pack = nullptr;
        ModelsExtension::TryGetValue(Saves().PackageSaveData->PackData, jsonID, pack);
        return pack;
    }
    // Lists the ids in slot order and skips empty slots, so the size is the number of goods on the
    // level and not its capacity.
    std::vector<int> ShelfIds(int level) const {
        std::vector<int> ids;
        for (const auto& slot : shelf->GetPartitions()[static_cast<std::size_t>(level)]->Slots()) {
            if (const IGoods* goods = slot->HoldingGood()) {
                ids.push_back(goods->GetItemData()->ID);
            }
        }
        return ids;
    }
    // A shelf without a record gives an empty list, the same result as a recorded level with no
    // goods.
    std::vector<int> SavedShelfIds(int level) const {
        ShelfModel* model = nullptr;
        ModelsExtension::TryGetValue(Saves().ShelfSaveData->ShelfData, shelf->JsonID(), model);
        return model ? model->PartitionModels[static_cast<std::size_t>(level)].GoodsID : std::vector<int>{};
    }
    static int GoodsIn(const CartonBox& box) {
        return static_cast<int>(std::count_if(box.allGoodsSlot.begin(), box.allGoodsSlot.end(),
                                              [](const auto& slot) { return !slot->IsSlotEmpty(); }));
    }
    // A delivered carton of the pack row, dropped 0.3 m above `at`.
    CartonBox* Deliver(int packID, const glm::vec3& at) {
        // The spawn runs as a task that nobody waits for, so the 60 frames must cover both the
        // creation of the carton and its fall.
        auto spawner = SpawnerFactory::CreateShipperSpawner(SpawnerFactory::ItemPackSpawner);
        EXPECT_NE(spawner, nullptr);
        spawner->SpawnContainer(packID, at + glm::vec3(0.f, 0.3f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f))
            .Forget();
        Step(60);
        CartonBox* found = nullptr;
        for (CartonBox* box : engine::GameObject::FindObjectsOfType<CartonBox>()) {
            // Only x and z are compared, since the carton has fallen from its spawn height by now.
            // Anything 0.3 m or more away to the side is taken for another carton; null comes back
            // if none lies there.
            if (glm::length(glm::vec2(box->GetTransform().Position().x - at.x,
                                      box->GetTransform().Position().z - at.z)) < 0.3f) {
                found = box;
            }
        }
        return found;
    }

    // These point into the loaded scene and are looked up again by each Launch. They are null
    // before the first one.
    MainPlayer* player = nullptr;
    InteractiveInputResolver* resolver = nullptr;
    NormalShelf* shelf = nullptr;
    CartonBoxInteract* carry = nullptr;

private:
    std::uint64_t pointerFeed_ = 0;
};

TEST_F(Store1CartonsTest, TheStartingCartonIsCarriedStockedOnePerPressOverflowingToANeighbourThenTrashed) {
    Launch();
    // Set up after the launch, so that only what the player does from here on is counted.
    PriceScreens::Install();
    CartonBox* box = Carton();
    ASSERT_NE(box, nullptr);
    EXPECT_LT(glm::length(box->GetTransform().Position() - Store1Cartons::StartingCartonPosition), 0.1f);
    const int id = box->JsonID();
    ASSERT_NE(Record(id), nullptr);
    const int item = Record(id)->ItemIds.front();
    // The carton starts with eight of one item. The counts below follow from that: 7 after the
    // first press, 6 after the overflow, and 0 after six more.
    EXPECT_EQ(Record(id)->ItemIds, std::vector<int>(8, item));

    PickUp(*box);
    EXPECT_TRUE(box->IsOnHand());
    EXPECT_TRUE(Shown(InputType::ThrowBox));
    EXPECT_TRUE(Shown(InputType::DropBox));
    EXPECT_FALSE(Shown(InputType::OpenBlindBox));

    // Level 2 is the preset's empty one: each press moves one item, written at once on both sides.
    LookAtLevel(2);
    // The highlighted partition is cast to the interface so that both sides are compared as the
    // same pointer type.
    EXPECT_EQ(static_cast<IPartition*>(carry->HighlightedPartition()), shelf->GetPartitions()[2].Get());
    PressE();
    EXPECT_EQ(ShelfIds(2), std::vector<int>{item});
    EXPECT_EQ(SavedShelfIds(2), std::vector<int>{item});
    EXPECT_EQ(Record(id)->ItemIds.size(), 7u);
    EXPECT_EQ(GoodsIn(*box), 7);

    // Level 3 is full: the item goes to the nearest level of the shelf with room.
    const std::vector<int> level3 = ShelfIds(3);
    LookAtLevel(3);
    PressE();
    EXPECT_EQ(ShelfIds(3), level3);
    EXPECT_EQ(ShelfIds(2).size(), 2u);
    EXPECT_EQ(SavedShelfIds(2).size(), 2u);

    // Looking at nothing moves nothing.
    StandAndLook(kBeforeShelf, {16.f, 3.4f, 4.3f});
    PressE();
    EXPECT_EQ(GoodsIn(*box), 6);

    LookAtLevel(2);
    // Two items are on the level and six are left in the carton, so six presses bring the level to
    // eight and the carton to none.
    for (int i = 0; i < 6; ++i) {
        PressE();
    }
    EXPECT_EQ(ShelfIds(2), std::vector<int>(8, item));
    EXPECT_TRUE(box->IsEmptyAll());
    // The emptied carton's record is gone, and the box forgets its id, which a new carton may get.
    EXPECT_EQ(Record(id), nullptr);
    EXPECT_EQ(box->JsonID(), -1);
    // Eight items were placed but the price was asked for only once, and the screen with the whole
    // list was never opened.
    EXPECT_EQ(PriceScreens::single, std::vector<int>{item});
    EXPECT_EQ(PriceScreens::lists, 0);

    // An empty box goes nowhere but into the bin.
    PressE();
    EXPECT_TRUE(box->IsOnHand());
    StandAndLook({15.6f, 0.f, 2.2f}, {14.f, 0.6f, 2.f});
    PressE();
    EXPECT_FALSE(resolver->IsBusy());
    // The trashed box is switched off rather than gone from memory when this condition is checked,
    // so the pointer is still read here.
    EXPECT_TRUE(RunUntil([&] { return !box->GetGameObject().ActiveSelf(); }, 60));
    EXPECT_FALSE(Shown(InputType::ThrowBox));
}

TEST_F(Store1CartonsTest, ABoxDroppedMidwayIsFoundWhereItLayAfterARestartWithTheShelfAsStocked) {
    Launch();
    CartonBox* box = Carton();
    ASSERT_NE(box, nullptr);
    const int id = box->JsonID();
    PickUp(*box);
    LookAtLevel(2);
    for (int i = 0; i < 3; ++i) {
        PressE();
    }
    Press(InputType::DropBox);
    Step();
    EXPECT_FALSE(box->IsOnHand());
    EXPECT_FALSE(resolver->IsBusy());
    EXPECT_FALSE(Shown(InputType::DropBox));
    EXPECT_EQ(box->GetGameObject().Layer(), GameLayers::InteractableThrow);
    // Saved at release, and again once it rests on the floor.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Both conditions are needed. The record already matches at the moment of release,
            // while the box is still in the air, so the height check makes the wait last until it
            // is near the floor.
            return glm::length(Record(id)->Position - box->GetTransform().Position()) < 1e-3f &&
                   box->GetTransform().Position().y < 0.3f;
        },
        240));
    Step(120);
    EXPECT_EQ(box->GetGameObject().Layer(), GameLayers::Interactable);
    // Copied by value, because the box belongs to the scene that the restart replaces.
    const glm::vec3 lay = box->GetTransform().Position();

    Restart();
    CartonBox* restored = Carton();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->JsonID(), id);
    EXPECT_LT(glm::length(restored->GetTransform().Position() - lay), 0.05f);
    // Three of the eight items went to the shelf, so five must come back in the carton and three
    // on level 2.
    EXPECT_EQ(GoodsIn(*restored), 5);
    EXPECT_EQ(ShelfIds(2).size(), 3u);
    // The first launch is over: no second starting carton.
    EXPECT_EQ(Saves().PackageSaveData->PackData.size(), 1u);
}

TEST_F(Store1CartonsTest, ThrowAndDropInOneFrameThrowTheBoxForwardAndUp) {
    Launch();
    CartonBox* box = Carton();
    PickUp(*box);
    const glm::vec3 before = box->GetTransform().Position();
    // No frame is stepped between the two presses, so both clicks are pending when the next frame
    // handles them.
    Press(InputType::ThrowBox);
    Press(InputType::DropBox);
    Step();
    EXPECT_FALSE(resolver->IsBusy());
    // The losing drop click must be used up as well, or it would still be pending when the box is
    // picked up again.
    EXPECT_FALSE(dynamic_cast<InputComponent*>(InputSystem::Instance()->GetInputComponent(InputType::DropBox))
                     ->IsClick());
    Step(6);
    const glm::vec3 flying = box->GetTransform().Position() - before;
    EXPECT_GT(flying.z, 0.02f);  // the player faces +z
    EXPECT_FALSE(box->Opened());
    // It can be picked up again once it is back on the interactable layer.
    ASSERT_TRUE(RunUntil([&] { return box->GetGameObject().Layer() == GameLayers::Interactable; }, 120));
    PickUp(*box);
    EXPECT_TRUE(box->IsOnHand());
}

TEST_F(Store1CartonsTest, ABlindBoxCartonKeepsEachSlotInItsRecordAsItsBoxesAreRevealedAndShelved) {
    Launch();
    // Pack 35 holds the snack blind box, item 35.
    CartonBox* box = Deliver(35, {16.f, 0.2f, 3.f});
    ASSERT_NE(box, nullptr);
    const int id = box->JsonID();
    ASSERT_NE(dynamic_cast<BlindBoxPackModel*>(Record(id)), nullptr);
    // A fresh blind-box carton records no item ids. The list is filled by the first reveal or when
    // something is taken out.
    EXPECT_TRUE(Record(id)->ItemIds.empty());
    const int blindBox = box->allGoodsSlot[0]->HoldingGood()->GetItemData()->ID;

    PickUp(*box);
    EXPECT_TRUE(Shown(InputType::OpenBlindBox));
    // The blind-box screen reveals the first box and writes the product into the record.
    auto* first = dynamic_cast<BlindBox*>(box->allGoodsSlot[0]->HoldingGood());
    // Revealing changes only the object in the slot, so the record is written separately on the
    // next line. The product id is the blind box's id plus the revealed index, here plus 2.
    first->Reveal(2);
    Saves().PackageSaveData->RevealItem(id, blindBox + 2);
    EXPECT_EQ(Record(id)->ItemIds, std::vector<int>{blindBox + 2});

    LookAtLevel(2);
    PressE();  // the revealed product
    PressE();  // an unopened blind box
    EXPECT_EQ(ShelfIds(2), (std::vector<int>{blindBox + 2, blindBox}));
    // Slots 0 and 1 were emptied by the two presses and six blind boxes remain. The list keeps all
    // eight places with a marker for the empty ones, so each entry still belongs to its slot,
    // unlike a normal carton's list, which gets shorter.
    std::vector<int> expected(8, blindBox);
    expected[0] = expected[1] = PackageSaveData::EmptySlot;
    ASSERT_NE(Record(id), nullptr);
    EXPECT_EQ(Record(id)->ItemIds, expected);
    // A reveal now lands on the first slot that still holds a blind box.
    Saves().PackageSaveData->RevealItem(id, blindBox + 1);
    // Only the record is changed here, not the object in slot 2. The product is therefore seen in
    // the carton after the restart, when it is built from the record.
    EXPECT_EQ(Record(id)->ItemIds[2], blindBox + 1);

    Press(InputType::DropBox);
    Step(30);
    Restart();
    CartonBox* restored = nullptr;
    // The starting carton is in the scene too, so the delivered one is found by its record id.
    for (CartonBox* candidate : engine::GameObject::FindObjectsOfType<CartonBox>()) {
        if (candidate->JsonID() == id) {
            restored = candidate;
        }
    }
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->allGoodsSlot[0]->IsSlotEmpty());
    EXPECT_TRUE(restored->allGoodsSlot[1]->IsSlotEmpty());
    EXPECT_EQ(restored->allGoodsSlot[2]->HoldingGood()->GetItemData()->ID, blindBox + 1);
    EXPECT_EQ(GoodsIn(*restored), 6);
    std::vector<IBlindBox*> unopened;
    EXPECT_TRUE(restored->TryGetAllBlindBoxes(unopened));
    // Six goods are left, one of them revealed through the record, which leaves five unopened.
    EXPECT_EQ(unopened.size(), 5u);
    EXPECT_EQ(ShelfIds(2), (std::vector<int>{blindBox + 2, blindBox}));
}

TEST_F(Store1CartonsTest, TheOpenBlindBoxButtonHidesOnceTheLastBlindBoxIsRevealed) {
    Launch();
    CartonBox* box = Deliver(35, {16.f, 0.2f, 3.f});
    ASSERT_NE(box, nullptr);
    PickUp(*box);
    std::vector<IBlindBox*> boxes;
    ASSERT_TRUE(box->TryGetAllBlindBoxes(boxes));
    // The boxes are revealed directly, with neither the screen nor the record involved, so the
    // button has to follow the state of the goods themselves. One frame is enough for it to hide,
    // while the throw button stays because the carton is still held.
    for (IBlindBox* blind : boxes) {
        blind->Reveal(1);
    }
    Step();
    EXPECT_FALSE(Shown(InputType::OpenBlindBox));
    EXPECT_TRUE(Shown(InputType::ThrowBox));
}

TEST_F(Store1CartonsTest, TheBannerStartsADayBeforeNineInTheEveningAndShowsTheStoreOpen) {
    struct Case {
        int hour;
        int minute;
        bool starts;
    };
    // The cases sit on both sides of the limit: 20:59 still starts the day and 21:00 no longer
    // does.
    for (const Case& c : {Case{20, 0, true}, Case{20, 59, true}, Case{21, 0, false}}) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        // The starting date counts as nine in the morning, so 20:59 is saved as 11 hours and 59
        // minutes past it. It has to be saved before the launch, which loads the scene on that
        // time.
        Saves().GameClockSaveData->SaveGameTime(GameClockSaveData::StartCountDateTime +
                                                engine::TimeSpan::FromHours(c.hour - 9) +
                                                engine::TimeSpan::FromMinutes(c.minute));
        Launch();
        auto* banner = engine::GameObject::FindObjectOfType<StoreStateBanner>();
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->storeStateBannerClosed->ActiveSelf());
        int dayStarts = 0;
        // The listener refers to a local counter, so it is removed at the end of each pass, before
        // that counter goes out of scope.
        GameClock::Instance()->AddDayStartListener(this, [&dayStarts] { ++dayStarts; });
        StandAndLook({14.f, 0.f, -2.f}, {13.f, 0.6f, -0.8f});
        PressE();
        EXPECT_EQ(dayStarts, c.starts ? 1 : 0);
        EXPECT_FALSE(resolver->IsBusy());
        if (c.hour == 20 && c.minute == 0) {
            EXPECT_TRUE(GameClock::Instance()->IsStoreOpening());
            EXPECT_TRUE(banner->storeStateBannerOpen->ActiveSelf());
            EXPECT_FALSE(banner->storeStateBannerClosed->ActiveSelf());
            // Used again while open, it changes nothing.
            PressE();
            EXPECT_EQ(dayStarts, 1);
        }
        GameClock::Instance()->RemoveDayStartListener(this);
        // The open state is a saved value and would survive the reset below, so it is cleared to
        // let the next case begin with a closed store.
        Saves().GameClockSaveData->SetStoreOpenState(false);
        framework::StaticSlots::ResetAll();
        Boot();
    }
}

TEST_F(Store1CartonsTest, AnOrderedCartonDropsOntoTheDeliveryBayWhenItsNinetySecondsAreUp) {
    Launch();
    const std::size_t before = engine::GameObject::FindObjectsOfType<CartonBox>().size();
    const std::size_t records = Saves().PackageSaveData->PackData.size();
    IOnStartNewShippingOrder::Publish(Store1Cartons::StartingCartonPack, 9.6f, 1,
                                      std::string(SpawnerFactory::ItemPackSpawner));
    const auto pass = [this](double seconds) {
        // Moves the clock by one sixtieth of a second with each frame, so that clock time and
        // frames advance together. 85 seconds are 5100 frames, short of the ninety; ten more
        // seconds pass it.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            Clock().Advance(std::chrono::microseconds(16'667));
            Step();
        }
    };
    pass(85.0);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<CartonBox>().size(), before) << "still on its way";

    pass(10.0);
    const auto boxes = engine::GameObject::FindObjectsOfType<CartonBox>();
    ASSERT_EQ(boxes.size(), before + 1);
    ASSERT_EQ(Saves().PackageSaveData->PackData.size(), records + 1);
    const auto& record = Saves().PackageSaveData->PackData.back();
    EXPECT_EQ(record->ID, Store1Cartons::StartingCartonPack);
    // It fell from above the bay onto one of its drop points and lies there.
    const auto dropped = std::find_if(boxes.begin(), boxes.end(),
                                      [&](CartonBox* box) { return box->JsonID() == record->JsonID(); });
    // The new carton was matched by its record's id, as the order in which objects are found need
    // not be the order of the records.
    ASSERT_NE(dropped, boxes.end());
    const glm::vec3 landed = (*dropped)->GetTransform().Position();
    EXPECT_LT(landed.y, 0.5f);
    const auto points = Store1Layout::DropPoints();
    // Height is left out and half a metre to the side is allowed, since the carton may shift a
    // little as it lands.
    const bool onAPoint = std::any_of(points.begin(), points.end(), [&](const auto& point) {
        return glm::length(glm::vec2(landed.x - point.position.x, landed.z - point.position.z)) < 0.5f;
    });
    EXPECT_TRUE(onAPoint) << landed.x << ", " << landed.z;
}

}  // namespace
