/*
 * Drives the on-screen stick through simulated keys and mouse moves and checks the direction it
 * reports. The fixture spawns the player, takes its joystick and measures the stick's screen
 * centre and radius, so the tests can give drags in radii instead of pixels. Drag and Keys run a
 * whole gesture, from press to release, and return the direction seen while it was held. Input
 * reaches the stick only when the engine steps, so each change is followed by a Step before
 * anything is read.
 */
#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/ui/RectTransform.h"
#include "game/content/PlayerTestWorld.h"
#include "game/world/player/Joystick.h"

namespace {

using testing_support::PlayerTestWorld;

class JoystickTest : public PlayerTestWorld {
protected:
    void SetUp() override {
        // The player has to exist first: the stick, and so its centre, come from the spawned
        // parts.
        SpawnPlayer();
        stick = parts_.joystick;
        centre = stick->Background()->ScreenRect().Center();
        radius = PlayerPrefab::kStickSize * 0.5f;
    }

    // A left-button drag from the stick's centre to `offset` radii from it.
    glm::vec2 Drag(glm::vec2 offset) {
        // The press has a frame of its own at the centre, so the drag begins on the stick with no
        // offset. The direction is read before the button goes up, because a released stick
        // reports zero.
        In().SimulateMouseMove(centre);
        In().SimulateMouseButton(engine::MouseButton::Left, true);
        Step();
        In().SimulateMouseMove(centre + offset * radius);
        Step();
        const glm::vec2 direction = stick->Direction();
        In().SimulateMouseButton(engine::MouseButton::Left, false);
        Step();
        return direction;
    }

    glm::vec2 Keys(engine::Key key) {
        In().SimulateKey(key, true);
        Step();
        const glm::vec2 direction = stick->Direction();
        In().SimulateKey(key, false);
        Step();
        return direction;
    }

    Joystick* stick = nullptr;
    glm::vec2 centre{0.f};
    float radius = 0.f;
};

TEST_F(JoystickTest, KeysAndAMouseDragToTheEdgeGiveTheSameAxes) {
    const struct {
        engine::Key key;
        glm::vec2 offset;
    } cases[] = {{engine::Key::W, {0.f, 1.f}},
                 {engine::Key::S, {0.f, -1.f}},
                 {engine::Key::D, {1.f, 0.f}},
                 {engine::Key::LeftArrow, {-1.f, 0.f}}};
    for (const auto& c : cases) {
        const glm::vec2 fromKeys = Keys(c.key);
        const glm::vec2 fromDrag = Drag(c.offset);
        EXPECT_NEAR(fromKeys.x, c.offset.x, 1e-4f);
        EXPECT_NEAR(fromKeys.y, c.offset.y, 1e-4f);
        EXPECT_NEAR(fromDrag.x, fromKeys.x, 1e-3f);
        EXPECT_NEAR(fromDrag.y, fromKeys.y, 1e-3f);
        EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
    }
}

TEST_F(JoystickTest, InputStaysOfLengthOneBeyondTheEdgeAndTheHandleStopsThere) {
    In().SimulateMouseMove(centre);
    In().SimulateMouseButton(engine::MouseButton::Left, true);
    Step();
    // At 1.5 radii the input is cut to 1 and the handle stays one radius out.
    In().SimulateMouseMove(centre + glm::vec2(1.5f * radius, 0.f));
    Step();
    EXPECT_NEAR(stick->Horizontal(), 1.f, 1e-4f);
    EXPECT_NEAR(stick->Handle()->AnchoredPosition().x, radius, 1e-3f);
    In().SimulateMouseButton(engine::MouseButton::Left, false);
    Step();
    EXPECT_EQ(stick->Handle()->AnchoredPosition(), glm::vec2(0.f));
}

TEST_F(JoystickTest, DiagonalKeysGiveAUnitInputAndTheDeadZoneSwallowsSmallOffsets) {
    In().SimulateKey(engine::Key::W, true);
    In().SimulateKey(engine::Key::D, true);
    Step();
    // W and D together would add up to (1, 1), of length 1.414, without being normalised.
    EXPECT_NEAR(glm::length(stick->Direction()), 1.f, 1e-4f);
    In().SimulateKey(engine::Key::W, false);
    In().SimulateKey(engine::Key::D, false);
    Step();

    // A negative dead zone is stored as its magnitude, so -0.2 becomes 0.2 and a drag of 0.15
    // radii falls inside it.
    stick->SetDeadZone(-0.2f);
    EXPECT_FLOAT_EQ(stick->DeadZone(), 0.2f);
    EXPECT_EQ(Drag({0.15f, 0.f}), glm::vec2(0.f));
}

TEST_F(JoystickTest, SnappingUsesTheAngleFromUp) {
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    // At 30 degrees from up the offset is about (0.4, 0.69) and both axes snap to 1. At 80 degrees
    // it is about (0.79, 0.14), and the small vertical part snaps to 0.
    const glm::vec2 at30 = Drag({std::sin(glm::radians(30.f)) * 0.8f, std::cos(glm::radians(30.f)) * 0.8f});
    EXPECT_EQ(at30, glm::vec2(1.f, 1.f));
    const glm::vec2 at80 = Drag({std::sin(glm::radians(80.f)) * 0.8f, std::cos(glm::radians(80.f)) * 0.8f});
    EXPECT_EQ(at80, glm::vec2(1.f, 0.f));
}

TEST_F(JoystickTest, AStickWithVerticalAxisOnlyReportsNoHorizontal) {
    stick->SetAxisOptions(AxisOptions::Vertical);
    EXPECT_EQ(Drag({0.7f, 0.7f}).x, 0.f);
    // D alone has no vertical part, so the whole direction is zero.
    EXPECT_EQ(Keys(engine::Key::D), glm::vec2(0.f));
}

}  // namespace
