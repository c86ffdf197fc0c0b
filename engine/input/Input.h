#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"

union SDL_Event;

namespace engine {

class InputState;

// Keyboard and mouse of the running engine (`Engine::Current().GetInput()`), as game code reads
// them. Each engine owns its state, so a new engine (every test) starts with nothing held. See
// InputState for the frame rules and the pixel convention (bottom-left origin, +y up).
class Input {
public:
    static InputState& State();

    // The window passes every SDL event here before stepping the engine.
    static void ProcessEvent(const SDL_Event& event);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKey();
    static bool AnyKeyDown();

    static glm::vec2 MousePosition();
    static glm::vec2 MouseDelta();
    static glm::vec2 MouseScrollDelta();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);

    static float GetAxis(std::string_view name);

    static void SetCursorLocked(bool locked);
    static bool CursorLocked();
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();

    static void SimulateKey(Key key, bool down);
    static void SimulateMouseMove(glm::vec2 positionPixels);
    static void SimulateMouseMotion(glm::vec2 deltaPixels);
    static void SimulateMouseButton(MouseButton button, bool down);
    static void SimulateMouseWheel(glm::vec2 notches);
};

}  // namespace engine
