/*
 * Checks the press latch of a button. A press sets the latch, which stays until a consumer calls
 * ProcessDone, and a cooldown makes the button ignore a press that follows too soon. A holdable
 * button also counts as in use for as long as it is held down. Press and Lift hide the difference
 * between the devices: pointer events act at once, while a simulated key is noticed in the next
 * frame and therefore needs a Step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/utility/UtilityUiWorld.h"

namespace {

constexpr glm::vec2 kCentre{400.f, 300.f};

enum class Device { Mouse, Key };

// One button in the middle of the screen, pressed by the mouse through the event system or by its
// bound key through the engine's input.
class InputComponentTest : public testing_support::UtilityUiWorld {
protected:
    InputComponentTest() {
        // The image gives the event system something to hit at that point; the key path does not
        // depend on it.
        button = Make<engine::Image>("Button", canvas)->GetGameObject().AddComponent<InputComponent>();
        button->boundKey = engine::Key::Space;
    }

    void Press(Device device) {
        if (device == Device::Mouse) {
            Events().SetPointer(kCentre, true);
        } else {
            engine::Input::SimulateKey(engine::Key::Space, true);
            Step();
        }
    }
    void Lift(Device device) {
        if (device == Device::Mouse) {
            Events().SetPointer(kCentre, false);
        } else {
            engine::Input::SimulateKey(engine::Key::Space, false);
            Step();
        }
    }
    void Tap(Device device) {
        Press(device);
        Lift(device);
    }

    InputComponent* button = nullptr;
};

// Frames are counted from press to press: 3 frames (50 ms) fall inside the cooldown and 9 frames
// (150 ms) fall outside it.
struct LatchCase {
    Device device;
    int framesBetween;  // of 1/60 s
    bool secondLatches;
};

class InputComponentLatchTest : public InputComponentTest, public ::testing::WithParamInterface<LatchCase> {};

TEST_P(InputComponentLatchTest, APressWithinTheCooldownOfTheLastIsIgnored) {
    const LatchCase& c = GetParam();
    Tap(c.device);
    ASSERT_TRUE(button->IsClick());
    ASSERT_TRUE(button->IsUse());
    // Clears the first press; otherwise the final IsClick would be true whatever the cooldown did.
    button->ProcessDone();
    EXPECT_FALSE(button->IsUse());

    // A key tap takes two frames of its own (down, up); the mouse none.
    const int tapFrames = c.device == Device::Key ? 2 : 0;
    // For a key and 3 frames this steps once: the first press is seen in frame 1, its release in
    // frame 2, and the second press in frame 4, three frames later.
    Step(c.framesBetween - tapFrames);
    Tap(c.device);
    EXPECT_EQ(button->IsClick(), c.secondLatches);
}

INSTANTIATE_TEST_SUITE_P(MouseAndKey, InputComponentLatchTest,
                         ::testing::Values(LatchCase{Device::Mouse, 3, false},
                                           LatchCase{Device::Mouse, 9, true},
                                           LatchCase{Device::Key, 3, false},
                                           LatchCase{Device::Key, 9, true}));

TEST_F(InputComponentTest, ALatchedPressWaitsForItsConsumerHoweverManyFramesPass) {
    Tap(Device::Mouse);
    Step(120);
    EXPECT_TRUE(button->IsUse());
    button->ProcessDone();
    EXPECT_FALSE(button->IsUse());
}

TEST_F(InputComponentTest, AHeldHoldableButtonIsInUseUntilLiftedEvenAfterItsPressIsConsumed) {
    button->holdable = true;
    for (Device device : {Device::Mouse, Device::Key}) {
        SCOPED_TRACE(device == Device::Mouse ? "mouse" : "key");
        Press(device);
        for (int frame = 0; frame < 60; ++frame) {
            // The latch is cleared in every frame, so IsUse can be true only because of the hold.
            button->ProcessDone();
            Step();
            ASSERT_TRUE(button->IsUse()) << "frame " << frame;
            ASSERT_TRUE(button->IsHold());
        }
        Lift(device);
        EXPECT_FALSE(button->IsHold());
        EXPECT_FALSE(button->IsUse());
    }
}

TEST_F(InputComponentTest, AButtonThatIsNotHoldableNeverReportsAHold) {
    // The mouse stays down through the checks, so what keeps the button in use here is the latch
    // alone.
    Press(Device::Mouse);
    EXPECT_FALSE(button->IsHold());
    button->ProcessDone();
    EXPECT_FALSE(button->IsUse());
}

TEST_F(InputComponentTest, HidingTheButtonEndsItsCooldownAndKeepsItsLatch) {
    Tap(Device::Mouse);
    ASSERT_TRUE(button->InClickCooldown());
    button->GetGameObject().SetActive(false);
    EXPECT_FALSE(button->InClickCooldown());
    EXPECT_TRUE(button->IsClick());

    // No frame passes between the two taps, so the second latches only because hiding ended the
    // cooldown. The kept latch is cleared first so that it cannot pass for the new press.
    button->GetGameObject().SetActive(true);
    button->ProcessDone();
    Tap(Device::Mouse);
    EXPECT_TRUE(button->IsClick());
}

TEST_F(InputComponentTest, AHiddenButtonIgnoresItsKey) {
    // A key needs no raycast, so the button itself has to refuse it while inactive.
    button->GetGameObject().SetActive(false);
    Tap(Device::Key);
    EXPECT_FALSE(button->IsClick());
}

}  // namespace
