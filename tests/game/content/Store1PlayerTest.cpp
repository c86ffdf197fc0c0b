/*
 * Plays the first scene through simulated key presses and checks what the player does: walking,
 * being stopped by a wall, and picking up the carton in view. The fixture loads the scene, waits
 * for the navmesh and only then looks up the player, so its pointer is taken from a scene that is
 * already running. Tests change the input state and then step the loop; a key stays down until it
 * is released, so its effect builds up over the stepped frames.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "game/content/GameScenes.h"
#include "game/content/PlayerTestWorld.h"
#include "game/content/Store1Layout.h"
#include "game/data/GameConst.h"
#include "game/world/GameLayers.h"

namespace {

using testing_support::TestCarryAction;
using testing_support::TestCarton;

// The real store scene with its player, HUD and prompt holder, driven through the input state as
// the window drives it.
class Store1PlayerTest : public testing_support::GameTestWorld {
protected:
    Store1PlayerTest() {
        engine::Screen::SetResolution(800, 600);
        engine::Camera::SetScreenSize({800, 600});
        In().SetScreenSize(800, 600);
        // Copies the mouse position and left button to the event system in the input phase of a
        // frame. The returned id is kept because the destructor needs it to remove the handler.
        pointerFeed_ = GetEngine().Loop().AddHandler(engine::FramePhase::Input, [] {
            engine::EventSystem::Current().SetPointer(
                engine::Input::MousePosition(), engine::Input::GetMouseButton(engine::MouseButton::Left));
        });
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        EXPECT_TRUE(RunUntil([this] { return GetEngine().Navigation().IsBuilt(); }, 5));
        Step(2);
        // A constructor cannot use ASSERT, so a failed lookup leaves null here and the tests check
        // the pointer before they use it.
        player_ = engine::GameObject::FindObjectOfType<MainPlayer>();
    }
    ~Store1PlayerTest() override {
        GetEngine().Loop().RemoveHandler(pointerFeed_);
        engine::LayerMask::ResetLayerNames();
    }

    engine::InputState& In() { return GetEngine().GetInput(); }
    glm::vec3 PlayerPosition() const { return player_->GetTransform().Position(); }

    // A carton floating at eye height, `ahead` metres in front of the spawn.
    static TestCarton* CartonAhead(float ahead) {
        // Ahead means +Z here. For 2 m the centre lies 2 m from the eye and, the box being 0.4 m
        // deep, its front face 1.8 m.
        const glm::vec3 centre =
            Store1Layout::PlayerSpawn.position + glm::vec3(0.f, Store1Layout::EyeHeight, ahead);
        auto* box = engine::GameObject::Create("Carton");
        box->SetLayer(GameLayers::Interactable);
        box->GetTransform().SetPosition(centre);
        box->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.4f, 0.4f});
        auto* renderer = box->AddComponent<engine::MeshRenderer>();
        box->AddComponent<MeshOutlineMono>()->OutlineRenderer = renderer;
        return box->AddComponent<TestCarton>();
    }

    static float OutlineWidth(const TestCarton& carton) {
        return carton.GetGameObject().GetComponent<engine::MeshRenderer>()->PropertyBlock().GetFloat(
            GameConst::OUTLINE_WIDTH_PROP, 0.f);
    }

    // Holds the key for the given frames, then steps two more with it up, so that two calls in a
    // row make two separate presses.
    void PressKey(engine::Key key, int frames = 3) {
        In().SimulateKey(key, true);
        Step(frames);
        In().SimulateKey(key, false);
        Step(2);
    }

    MainPlayer* player_ = nullptr;

private:
    std::uint64_t pointerFeed_ = 0;
};

TEST_F(Store1PlayerTest, WalkingForwardFromTheSpawnReachesTheStartingShelfsPlace) {
    ASSERT_NE(player_, nullptr);
    const glm::vec3 target = Store1Layout::StartingShelf.position;
    auto distance = [&] {
        const glm::vec3 offset = PlayerPosition() - target;
        return glm::length(glm::vec2(offset.x, offset.z));
    };
    In().SimulateKey(engine::Key::W, true);
    EXPECT_TRUE(RunUntil([&] { return distance() < 0.8f; }, 120));
    In().SimulateKey(engine::Key::W, false);
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f);
}

TEST_F(Store1PlayerTest, TheBackWallOfTheFirstRoomStopsThePlayerAndItSlidesAlongIt) {
    ASSERT_NE(player_, nullptr);
    In().SimulateKey(engine::Key::W, true);
    Step(300);
    const glm::vec3 stopped = PlayerPosition();
    EXPECT_LT(stopped.z, Store1Layout::RoomA.max.z);
    EXPECT_GT(stopped.z, Store1Layout::RoomA.max.z - 1.f);

    // W stays down while D is added: the wall blocks the forward part of the motion and the
    // sideways part must still carry the player over half a metre in 30 frames.
    In().SimulateKey(engine::Key::D, true);
    Step(30);
    In().SimulateKey(engine::Key::W, false);
    In().SimulateKey(engine::Key::D, false);
    const glm::vec3 slid = PlayerPosition();
    EXPECT_GT(std::abs(slid.x - stopped.x), 0.5f);
    EXPECT_LT(slid.z, Store1Layout::RoomA.max.z);
}

TEST_F(Store1PlayerTest, TheEKeyPicksUpTheCartonUnderTheCrosshairThroughTheStoresOwnButtonAndPrompts) {
    ASSERT_NE(player_, nullptr);
    TestCarton* near = CartonAhead(2.f);
    TestCarton* far = CartonAhead(4.5f);
    // With a half width of 0.3 m, the shift leaves the box's nearest edge 1.2 m beside the line of
    // sight, so only the near carton is straight ahead.
    far->GetTransform().Translate({1.5f, 0.f, 0.f});
    auto* action = engine::GameObject::Create("CarryAction")->AddComponent<TestCarryAction>();
    auto* resolver = engine::GameObject::FindObjectOfType<InteractiveInputResolver>();
    ASSERT_NE(resolver, nullptr);
    action->resolver = resolver;
    resolver->AddInteractAction(action);
    Step(4);
    EXPECT_GT(OutlineWidth(*near), 0.f);
    EXPECT_FLOAT_EQ(OutlineWidth(*far), 0.f);

    PressKey(engine::Key::E);
    EXPECT_EQ(action->carried, near);
    EXPECT_EQ(near->interacts, 1);
    EXPECT_TRUE(resolver->IsBusy());

    // While the carton is carried the hand does nothing more; the action's own end frees it.
    PressKey(engine::Key::E);
    EXPECT_EQ(near->interacts, 1);
    action->Drop();
    EXPECT_FALSE(resolver->IsBusy());
}

}  // namespace
