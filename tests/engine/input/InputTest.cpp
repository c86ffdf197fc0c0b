#include <initializer_list>
#include <vector>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "support/TestWorld.h"

namespace {

using engine::Input;
using engine::Key;
using engine::MouseButton;

class InputTest : public testing_support::TestWorld {
protected:
    InputTest() { Input::State().SetScreenSize(800, 600); }

    static SDL_Event Motion(int x, int y, int xrel, int yrel) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.xrel = xrel;
        event.motion.yrel = yrel;
        return event;
    }
};

// Counts presses the way game code sees them: in its own Update.
class JumpCounter : public engine::Component {
public:
    void Update() override {
        if (Input::GetKeyDown(Key::Space)) {
            ++presses;
        }
        if (Input::GetKey(Key::Space)) {
            ++heldFrames;
        }
    }
    int presses = 0;
    int heldFrames = 0;
};

}  // namespace

TEST_F(InputTest, KeyEdgesLastExactlyTheFrameAfterTheEvent) {
    Input::SimulateKey(Key::W, true);
    EXPECT_FALSE(Input::GetKey(Key::W)) << "an event shows at the next frame, not before";

    Step();
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_FALSE(Input::GetKeyUp(Key::W));

    Step();
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Key::W));

    Input::SimulateKey(Key::W, false);
    Step();
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetKeyUp(Key::W));

    Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, ComponentsSeeOnePressPerTapEvenWhenReleasedBeforeTheFrame) {
    auto* counter = engine::GameObject::Create("Player")->AddComponent<JumpCounter>();

    // Down and up between two frames: the press must not be lost.
    Input::SimulateKey(Key::Space, true);
    Input::SimulateKey(Key::Space, false);
    Step(3);
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->heldFrames, 0);

    // Held with auto-repeat: one press, held every frame.
    Input::SimulateKey(Key::Space, true);
    Step();
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_SPACE;
    Input::ProcessEvent(repeat);
    Step();
    Input::ProcessEvent(repeat);
    Step();
    EXPECT_EQ(counter->presses, 2);
    EXPECT_EQ(counter->heldFrames, 3);
}

TEST_F(InputTest, MovementAxesFromWasdAndArrows) {
    struct Case {
        std::vector<Key> held;
        float horizontal;
        float vertical;
    };
    const std::vector<Case> cases = {
        {{}, 0.f, 0.f},
        {{Key::D}, 1.f, 0.f},
        {{Key::A}, -1.f, 0.f},
        {{Key::RightArrow}, 1.f, 0.f},
        {{Key::A, Key::D}, 0.f, 0.f},
        {{Key::LeftArrow, Key::D}, 0.f, 0.f},
        {{Key::W}, 0.f, 1.f},
        {{Key::S, Key::DownArrow}, 0.f, -1.f},
        {{Key::UpArrow, Key::A}, -1.f, 1.f},
        {{Key::W, Key::S, Key::D, Key::RightArrow}, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        for (Key key : c.held) {
            Input::SimulateKey(key, true);
        }
        Step();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << "case " << (&c - cases.data());
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << "case " << (&c - cases.data());
        for (Key key : c.held) {
            Input::SimulateKey(key, false);
        }
        Step();
    }
}

TEST_F(InputTest, MousePositionIsBottomLeftPixelsAndMotionSumsPerFrame) {
    // SDL's top-left row is the top pixel row, 599 from the bottom.
    Input::ProcessEvent(Motion(100, 0, 5, -3));
    Input::ProcessEvent(Motion(110, 10, 10, 10));
    Step();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(110.f, 589.f));
    EXPECT_EQ(Input::MouseDelta(), glm::vec2(15.f, -7.f)) << "+y is up: SDL's yrel flips";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.7f);

    Step();
    EXPECT_EQ(Input::MouseDelta(), glm::vec2(0.f));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(110.f, 589.f)) << "the position stays";

    // On a HiDPI drawable one window unit is two pixels.
    Input::State().SetScreenSize(1600, 1200, 2.f);
    Input::ProcessEvent(Motion(50, 0, 4, 0));
    Step();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100.f, 1199.f));
    EXPECT_EQ(Input::MouseDelta(), glm::vec2(8.f, 0.f));
}

TEST_F(InputTest, SimulatedMouseGoesThroughTheSdlPath) {
    Input::SimulateMouseMove({10.f, 20.f});
    Step();
    Input::SimulateMouseMove({40.f, 60.f});
    Input::SimulateMouseMotion({-5.f, 2.f});  // locked-cursor look: motion without moving
    Input::SimulateMouseButton(MouseButton::Right, true);
    Input::SimulateMouseWheel({0.f, 2.f});
    Step();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(40.f, 60.f));
    EXPECT_EQ(Input::MouseDelta(), glm::vec2(25.f, 42.f));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0.f, 2.f));

    Input::SimulateMouseButton(MouseButton::Right, false);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0.f));
}

TEST_F(InputTest, FlippedWheelAndFocusLossAreNormalised) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 1.5f;
    Input::ProcessEvent(wheel);
    Input::SimulateMouseButton(MouseButton::Left, true);
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0.f, -1.5f));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));

    // A button released after the focus went elsewhere may never be reported to us.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::ProcessEvent(focus);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
}

TEST_F(InputTest, UnknownAxisLogsOnceAndReadsZero) {
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    int lines = 0;
    for (const engine::LogEntry& entry : Logs().Entries()) {
        lines += entry.message == "Input: no axis named 'Jump'" ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}
