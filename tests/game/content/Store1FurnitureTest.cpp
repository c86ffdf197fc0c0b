/*
 * Plays through the life of a shelf in the store: delivered in a box, carried, dropped, unpacked,
 * placed, moved, cancelled and restored after a restart. The fixture builds the scene and looks up
 * the components that take part, and Restart repeats this after clearing the static state, so that
 * the records come back from storage. Tests act by simulated keys, button presses or direct calls,
 * then run frames until the expected action is active. They compare the scene, the prompts and the
 * saved records, which have to agree after each step. Pointers into the scene are good only until
 * the next Restart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Screen.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/Store1Furniture.h"
#include "game/content/Store1Layout.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/ModelsExtension.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/ui/interact/ShipContainerInteractUI.h"
#include "game/ui/interact/ShipContentInteractUI.h"
#include "game/ui/interact/StuffsInteractUI.h"
#include "game/utility/PoolUtility.h"
#include "game/world/delivery/BoxDropOnCollide.h"
#include "game/world/furniture/MovableStuffsInteract.h"
#include "game/world/furniture/ShelfShipContainer.h"
#include "game/world/furniture/ShipContainerInteract.h"
#include "game/world/furniture/ShipContentInteract.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/spawner/Spawner.h"

namespace {

using Vantor::Dravo::Runtime::Service;

// The store scene with its saved game, driven through frames; a restart reloads the records from the
// preference store and builds the scene again.
class Store1FurnitureTest : public testing_support::GameTestWorld {
protected:
    // The screen, the camera and the input are each told the same 800 by 600 before the scene is
    // built, so that positions on the screen mean the same to all three.
    Store1FurnitureTest() {
        engine::Screen::SetResolution(800, 600);
        engine::Camera::SetScreenSize({800, 600});
        GetEngine().GetInput().SetScreenSize(800, 600);
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        Start();
    }
    // Layer names are cleared through a static call and would otherwise carry over into the next
    // test.
    ~Store1FurnitureTest() override { engine::LayerMask::ResetLayerNames(); }

    // Services come first, then the scenes, then three frames for the loaded objects to start up
    // before they are looked up. Every member pointer is assigned again here, so after a restart
    // the members refer to the new scene, while pointers a test has kept in its own variables do
    // not.
    void Start() {
        RegisterGameServiceTypes();
        Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step(3);
        resolver = engine::GameObject::FindObjectOfType<InteractiveInputResolver>();
        player = engine::GameObject::FindObjectOfType<MainPlayer>();
        carrying = engine::GameObject::FindObjectOfType<ShipContainerInteract>();
        placing = engine::GameObject::FindObjectOfType<ShipContentInteract>();
        containerPrompt = engine::GameObject::FindObjectOfType<ShipContainerInteractUI>();
        unpackedPrompt = engine::GameObject::FindObjectOfType<ShipContentInteractUI>();
        movePrompt = engine::GameObject::FindObjectOfType<StuffsInteractUI>();
        hub = engine::GameObject::FindObjectOfType<Spawner>();
        startingShelf = engine::GameObject::Find("StartingShelf")->GetComponent<NormalShelf>();
    }
    // The static slots have to be emptied before Start, or the new scene would meet state left
    // from the old one. What remains is what was saved.
    void Restart() {
        framework::StaticSlots::ResetAll();
        Start();
    }

    // Fetched at each call and not kept, since a restart sets the services up again.
    static SaveDataService& Saves() { return *Service::Get<SaveDataService>(); }
    static int PackCount() { return static_cast<int>(Saves().FurniturePackData->FurniturePacks.size()); }

    // Orders one shelf box and waits until its body has come to rest, so that tests start from a
    // settled pose. Uses EXPECT because a function that returns a value cannot use ASSERT. The
    // result is null if no container appeared, which callers check before going on.
    ShelfShipContainer* DeliveredContainer() {
        EXPECT_TRUE(Store1Furniture::DropShelfBox(0));
        ShelfShipContainer* container = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            container = engine::GameObject::FindObjectOfType<ShelfShipContainer>();
            // The container does not exist in the first frames, so the pointer is tested before
            // its body is read.
            return container && container->rgb->IsSleeping();
        }));
        return container;
    }
    // Stands the player at (x, 0, z), looking at a point on the floor.
    void StandAndLook(const glm::vec3& at, const glm::vec3& lookAt) {
        player->Teleport(at, glm::quat(1.f, 0.f, 0.f, 0.f));
        Step(2);
        player->OrbitCamera->RotateToLookAt(lookAt, 0.05f);
        Step(6);
    }
    // Picked up as a held hand button does, so that the waiting pick-up is not let go.
    void Carry(ShelfShipContainer& container) {
        GetEngine().GetInput().SimulateKey(engine::Key::E, true);
        Step();
        resolver->PickUpInRange(container).Forget();
        // The result is kept and the key released before the assertion, so a failed pick-up does
        // not leave the key held down. An ASSERT here leaves this helper but not the test that
        // called it.
        const bool carried = RunUntil([&] { return resolver->ActiveAction() == carrying; }, 10);
        GetEngine().GetInput().SimulateKey(engine::Key::E, false);
        ASSERT_TRUE(carried);
        // About 0.6 s at 60 frames a second, for the pick-up to settle before a test presses
        // anything.
        Step(35);
    }
    // Down and up follow each other within the same frame. Callers run frames afterwards to see
    // what the press has done.
    static void Press(InputComponent& button) {
        engine::PointerEventData data;
        button.OnPointerDown(data);
        button.OnPointerUp(data);
    }
    static glm::vec3 Position(NormalShelf& shelf) { return shelf.GetTransform().Position(); }
    // Tells whether a value is a multiple of one half by doubling it and comparing with the
    // nearest whole number. 5.5 becomes 11 and passes; 5.45 becomes 10.9, is 0.1 off and fails.
    static bool OnGrid(float value) { return std::abs(value * 2.f - std::round(value * 2.f)) < 1e-4f; }

    // The scene owns all of these. They are null until Start has run and are replaced by each
    // restart.
    InteractiveInputResolver* resolver = nullptr;
    MainPlayer* player = nullptr;
    ShipContainerInteract* carrying = nullptr;
    ShipContentInteract* placing = nullptr;
    ShipContainerInteractUI* containerPrompt = nullptr;
    ShipContentInteractUI* unpackedPrompt = nullptr;
    StuffsInteractUI* movePrompt = nullptr;
    Spawner* hub = nullptr;
    NormalShelf* startingShelf = nullptr;
};

TEST_F(Store1FurnitureTest, ADeliveredShelfIsCarriedDroppedUnpackedRefusedOnAnOverlapAndPlaced) {
    ShelfShipContainer* container = DeliveredContainer();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(PackCount(), 1);
    EXPECT_EQ(Saves().FurniturePackData->FurniturePacks[0]->ID, 0);
    // The container holds the shelf by a more general type, so the cast checks its kind as well.
    // While packed, the shelf exists but is inactive.
    auto* shelf = dynamic_cast<NormalShelf*>(container->Shelf());
    ASSERT_NE(shelf, nullptr);
    EXPECT_FALSE(shelf->GetGameObject().ActiveSelf());

    Carry(*container);
    EXPECT_EQ(container->GetTransform().Parent(), carrying->holdingPointTransform.Get());
    EXPECT_TRUE(containerPrompt->Stepping());
    EXPECT_TRUE(containerPrompt->DropButton->GetGameObject().ActiveSelf());
    Press(*containerPrompt->DropButton);
    Step();
    EXPECT_EQ(container->GetTransform().Parent(), nullptr);
    EXPECT_EQ(resolver->ActiveAction(), nullptr);
    EXPECT_FALSE(containerPrompt->Stepping());
    // The record must have the pose already at the drop, or a game closed right afterwards would
    // bring the box back in its old place.
    EXPECT_EQ(Saves().FurniturePackData->FurniturePacks[0]->Position, container->GetTransform().Position())
        << "the pose at the moment of the drop";

    Carry(*container);
    StandAndLook({16.f, 0.f, 1.5f}, {16.f, 0.f, 4.f});
    Press(*containerPrompt->OpenCloseButton);
    // Opening the box hands over from the carrying action to the placing one, and this waits for
    // that change before looking at the shelf.
    ASSERT_TRUE(RunUntil([&] { return resolver->ActiveAction() == placing; }, 10));
    // Two thirds of a second, after which the shelf must be upright and at full size.
    Step(40);
    EXPECT_TRUE(container->Opened());
    EXPECT_TRUE(shelf->IsCarried());
    EXPECT_TRUE(unpackedPrompt->panel->ActiveSelf());
    EXPECT_TRUE(hub->GetFloorGrid()->ActiveSelf());
    EXPECT_NEAR(shelf->GetTransform().Forward().z, 1.f, 1e-4f) << "upright, with no rotation";
    EXPECT_NEAR(shelf->GetTransform().LocalScale().x, 1.f, 1e-4f);

    // In front of the starting shelf: red, and Place does nothing.
    EXPECT_FALSE(shelf->CanPlace());
    EXPECT_EQ(shelf->renderer->SharedMaterial(), shelf->redMaterial);
    // The refused press must leave everything as it was: panel and grid still shown, and the pack
    // record kept.
    unpackedPrompt->placeButton->onClick.Invoke();
    Step();
    EXPECT_TRUE(unpackedPrompt->panel->ActiveSelf());
    EXPECT_TRUE(hub->GetFloorGrid()->ActiveSelf());
    EXPECT_EQ(PackCount(), 1);

    StandAndLook({19.f, 0.f, 1.5f}, {19.f, 0.f, 4.f});
    const glm::vec3 at = Position(*shelf);
    // Looking 57 degrees down from the eye, the reach of a 3 m player is 4.69 m: z 1.5 + 3.95, snapped.
    EXPECT_NEAR(at.x, 19.f, 1e-4f);
    // 1.5 plus 3.95 is 5.45, and the nearest half metre is 5.5.
    EXPECT_NEAR(at.z, 5.5f, 1e-4f);
    EXPECT_TRUE(OnGrid(at.x) && OnGrid(at.z));
    EXPECT_TRUE(shelf->CanPlace());
    EXPECT_EQ(shelf->renderer->SharedMaterial(), shelf->blueMaterial);

    // Two quick presses turn a quarter, not a half.
    unpackedPrompt->rotateRightButton->onClick.Invoke();
    // The second press comes five frames after the first, while the shelf is still turning, and
    // has to be ignored.
    Step(5);
    unpackedPrompt->rotateRightButton->onClick.Invoke();
    Step(40);
    // A quarter turn to the right takes forward from +z to +x. Two quarters would point it to -z,
    // with x near 0.
    EXPECT_NEAR(shelf->GetTransform().Forward().x, 1.f, 1e-3f);

    unpackedPrompt->placeButton->onClick.Invoke();
    Step(3);
    EXPECT_EQ(resolver->ActiveAction(), nullptr);
    EXPECT_FALSE(unpackedPrompt->panel->ActiveSelf());
    EXPECT_FALSE(hub->GetFloorGrid()->ActiveSelf());
    // The starting shelf has record 0, so the new one gets 1. Until now the shelf was known
    // through its pack record, which is gone once it stands.
    EXPECT_EQ(shelf->JsonID(), 1);
    EXPECT_FALSE(shelf->IsCarried());
    EXPECT_EQ(PackCount(), 0);
    EXPECT_FALSE(container->GetGameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(hub->Cabins.size(), 2u);
    ShelfModel* saved = nullptr;
    ASSERT_TRUE(ModelsExtension::TryGetValue(Saves().ShelfSaveData->ShelfData, 1, saved));
    EXPECT_EQ(saved->Position, Position(*shelf));

    // Copied before the restart, because the shelf it is read from belongs to the scene that is
    // about to be replaced.
    const glm::vec3 placedAt = Position(*shelf);
    Restart();
    NormalShelf* restored = nullptr;
    // The starting shelf is of the same type, so the placed one is picked out by its record
    // number.
    for (auto* candidate : engine::GameObject::FindObjectsOfType<NormalShelf>()) {
        if (candidate->JsonID() == 1) {
            restored = candidate;
        }
    }
    ASSERT_NE(restored, nullptr);
    EXPECT_LT(glm::length(Position(*restored) - placedAt), 1e-3f);
    EXPECT_NEAR(restored->GetTransform().Forward().x, 1.f, 1e-3f);
    // The pack record was removed when the shelf was placed, so no box may come back beside it.
    // Otherwise the player would own the shelf twice.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<ShelfShipContainer>(), nullptr);
}

// The box thuds down at the bay and raises a puff of dust that swells, fades and goes back to its
// pool, to be played afresh at the next landing.
TEST_F(Store1FurnitureTest, ADeliveredBoxLandsInAPuffOfSmokeWithNothingLogged) {
    // Cleared first so that messages from building the scene do not count.
    Logs().Clear();
    ASSERT_TRUE(Store1Furniture::DropShelfBox(0));
    engine::GameObject* puff = nullptr;
    // The assignment inside the condition is intended: it keeps the puff that was found and ends
    // the wait once it is not null.
    ASSERT_TRUE(RunUntil([&] { return (puff = engine::GameObject::Find(BoxDropOnCollide::SmokeEffect)); }));
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, ""));

    const auto balls = puff->GetComponentsInChildren<engine::MeshRenderer>(true);
    // Gathers the balls drawn at the moment of the call. The full list is fetched once, and only
    // the enabled state changes as the puff plays.
    const auto shown = [&] {
        std::vector<engine::MeshRenderer*> seen;
        for (engine::MeshRenderer* ball : balls) {
            if (ball->Enabled()) {
                seen.push_back(ball);
            }
        }
        return seen;
    };
    // Reads the colour as the renderer resolves it against its shared material, since a ball can
    // fade without the material itself being changed.
    const auto alpha = [](const engine::MeshRenderer& ball) {
        return ball.EffectiveVector(*ball.SharedMaterial(), "_Color", {}).a;
    };
    // The first round watches the puff raised by the box, the second the one spawned at the end of
    // the first. Both must look the same, so nothing may be left over from the earlier play.
    for (int landing = 0; landing < 2; ++landing) {
        Step(2);
        const std::vector<engine::MeshRenderer*> early = shown();
        ASSERT_FALSE(early.empty()) << landing;
        const float earlySize = early[0]->GetTransform().LocalScale().x;
        EXPECT_LT(alpha(*early[0]), 1.f) << "translucent";
        const float earlyAlpha = alpha(*early[0]);
        Step(20);
        ASSERT_FALSE(shown().empty());
        // The same ball is compared with itself a third of a second later: larger and fainter.
        EXPECT_GT(early[0]->GetTransform().LocalScale().x, earlySize);
        EXPECT_LT(alpha(*early[0]), earlyAlpha);
        // The puff has to be inactive before the next spawn, or the pool would have nothing to
        // give back.
        ASSERT_TRUE(RunUntil([&] { return !puff->ActiveSelf(); }, 120)) << "back in its pool";
        PoolUtility::SpawnVFX(BoxDropOnCollide::SmokeEffect, Store1Layout::DropPoints().back().position,
                              glm::quat(1.f, 0.f, 0.f, 0.f));
        // The pointer is still the one found at the first landing, so its being active again
        // proves the reuse.
        ASSERT_TRUE(puff->ActiveSelf()) << "the pooled puff is reused";
    }
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, ""));
}

TEST_F(Store1FurnitureTest, CancellingAnUnpackedShelfPacksItBackAndTheContainerIsCarriedAgain) {
    ShelfShipContainer* container = DeliveredContainer();
    ASSERT_NE(container, nullptr);
    Carry(*container);
    Press(*containerPrompt->OpenCloseButton);
    ASSERT_TRUE(RunUntil([&] { return resolver->ActiveAction() == placing; }, 10));
    // Cancelled straight after unpacking, with no spot chosen. The way back ends in the carrying
    // action and not in empty hands.
    unpackedPrompt->cancelButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return resolver->ActiveAction() == carrying; }, 10));
    EXPECT_FALSE(container->Opened());
    EXPECT_FALSE(placing->IsInteracting());
    EXPECT_FALSE(dynamic_cast<NormalShelf*>(container->Shelf())->GetGameObject().ActiveSelf());
    EXPECT_TRUE(containerPrompt->Stepping());
    EXPECT_FALSE(unpackedPrompt->panel->ActiveSelf());
    EXPECT_EQ(PackCount(), 1) << "packing back keeps the record";
}

TEST_F(Store1FurnitureTest, APlacedShelfIsMovedAfterAHoldAndACancelPutsItBackWhereItStood) {
    const glm::vec3 home = Position(*startingShelf);
    // Looks at a point 1 m up, on the shelf and not on the floor, because the hold has to be aimed
    // at the shelf itself.
    StandAndLook({16.f, 0.f, 3.5f}, {16.f, 1.f, 6.f});
    auto& input = GetEngine().GetInput();
    // Let go at 1.2 s: the circle hides and nothing moves.
    input.SimulateKey(engine::Key::E, true);
    // 72 frames at 60 a second are 1.2 s, less than the hold that is needed.
    Step(72);
    EXPECT_TRUE(movePrompt->progressCircle->GetGameObject().ActiveSelf());
    input.SimulateKey(engine::Key::E, false);
    Step(3);
    EXPECT_FALSE(movePrompt->progressCircle->GetGameObject().ActiveSelf());
    EXPECT_FALSE(movePrompt->panel->ActiveSelf());
    EXPECT_FALSE(resolver->IsBusy());
    Step(10);

    // Holds until the panel opens, not for a fixed time. Once it is open the key can be released
    // and the shelf stays carried.
    input.SimulateKey(engine::Key::E, true);
    ASSERT_TRUE(RunUntil([&] { return movePrompt->panel->ActiveSelf(); }, 120));
    input.SimulateKey(engine::Key::E, false);
    Step(5);
    EXPECT_TRUE(startingShelf->IsCarried());
    EXPECT_TRUE(hub->GetFloorGrid()->ActiveSelf());
    // The carried shelf follows the player's view, so standing elsewhere is enough to move it.
    StandAndLook({19.f, 0.f, 1.5f}, {19.f, 0.f, 4.f});
    EXPECT_GT(glm::length(Position(*startingShelf) - home), 1.f);

    movePrompt->sellButton->onClick.Invoke();
    Step();
    EXPECT_TRUE(startingShelf->IsCarried()) << "selling is not offered";
    movePrompt->cancelButton->onClick.Invoke();
    // 21 frames are 0.35 s, in the middle of the way home. The shelf still counts as carried
    // there, so the cancel is not finished until it has arrived.
    Step(21);
    const glm::vec3 halfway = Position(*startingShelf);
    EXPECT_GT(glm::length(halfway - home), 0.05f);
    EXPECT_TRUE(startingShelf->IsCarried());
    // 51 frames in all, 0.85 s, by which time it stands at home again and the resolver is free.
    Step(30);
    EXPECT_LT(glm::length(Position(*startingShelf) - home), 1e-3f);
    EXPECT_FALSE(startingShelf->IsCarried());
    EXPECT_FALSE(movePrompt->panel->ActiveSelf());
    EXPECT_FALSE(resolver->IsBusy());
    ShelfModel* saved = nullptr;
    // Record 0 is the starting shelf's. It must hold the old place, so a cancelled move leaves no
    // trace in the save.
    ASSERT_TRUE(ModelsExtension::TryGetValue(Saves().ShelfSaveData->ShelfData, 0, saved));
    EXPECT_LT(glm::length(saved->Position - home), 1e-3f);
}

TEST_F(Store1FurnitureTest, ABoxedShelfAndAMovedShelfComeBackWhereTheyWereAfterARestart) {
    ShelfShipContainer* container = DeliveredContainer();
    ASSERT_NE(container, nullptr);
    Carry(*container);
    Press(*containerPrompt->DropButton);
    Step();
    // Taken from the record and not from the box, as the record is what the restart reads.
    const glm::vec3 boxAt = Saves().FurniturePackData->FurniturePacks[0]->Position;

    MovableStuffsInteract* moving = engine::GameObject::FindObjectOfType<MovableStuffsInteract>();
    StandAndLook({19.f, 0.f, 1.5f}, {19.f, 0.f, 4.f});
    // Starts the move by direct calls, without the key hold, because this test is about what is
    // saved.
    resolver->PickUpInRange(*startingShelf).Forget();
    moving->Interact(*startingShelf);
    startingShelf->OnInteract();
    Step(3);
    moving->Place();
    const glm::vec3 movedTo = Position(*startingShelf);
    // Stops here if the place was refused, since nothing would then have been saved for the
    // restart to restore.
    ASSERT_FALSE(startingShelf->IsCarried());

    Restart();
    // The box is not there as soon as the scene is up, so a few more frames are allowed.
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<ShelfShipContainer>(); }, 3));
    auto* restored = engine::GameObject::FindObjectOfType<ShelfShipContainer>();
    // The box is a physical body that may settle a little after it is restored, so it gets 0.1 m
    // of room. The shelf is held to a millimetre.
    EXPECT_LT(glm::length(restored->GetTransform().Position() - boxAt), 0.1f);
    EXPECT_EQ(restored->JsonID(), 0);
    ASSERT_NE(restored->Shelf(), nullptr);
    EXPECT_EQ(restored->Shelf()->GetShelfData().ID, 0);
    // The member was looked up again by the restart, so this is the new scene's shelf compared
    // with a position copied from the old one.
    EXPECT_LT(glm::length(Position(*startingShelf) - movedTo), 1e-3f);
}

}  // namespace
