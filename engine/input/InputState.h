#pragma once

#include <bitset>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"

union SDL_Event;

namespace engine {

// Keyboard and mouse state of one engine, read through the `Input` facade.
//
// Events arrive between frames (the window pumps SDL's queue before each `Engine::Step`) and are
// gathered until `BeginFrame`, which runs at FramePhase::Input and makes them this frame's state:
// held keys and buttons, the presses and releases since the last frame (a tap that went down and
// up between two frames still shows as both), the summed motion and wheel.
//
// Mouse positions are in pixels with the origin at the bottom-left corner of the window, +y up,
// the convention of the camera and the UI: the top-left pixel is (0, height - 1). Without an SDL
// window (tests, headless) the size given to SetScreenSize is used for the flip.
class InputState {
public:
    static constexpr float kDefaultMouseSensitivity = 0.1f;

    void ProcessEvent(const SDL_Event& event);
    void BeginFrame();

    bool GetKey(Key key) const { return frame_.keys.test(Index(key)); }
    bool GetKeyDown(Key key) const { return frame_.keysDown.test(Index(key)); }
    bool GetKeyUp(Key key) const { return frame_.keysUp.test(Index(key)); }
    bool AnyKey() const { return frame_.keys.any(); }
    bool AnyKeyDown() const { return frame_.keysDown.any(); }

    glm::vec2 MousePosition() const { return frame_.mousePosition; }
    // Pixels moved this frame, +y up; also filled in while the cursor is locked.
    glm::vec2 MouseDelta() const { return frame_.mouseDelta; }
    // Wheel notches this frame; +y away from the user.
    glm::vec2 MouseScrollDelta() const { return frame_.wheel; }
    bool GetMouseButton(MouseButton button) const { return frame_.buttons.test(Index(button)); }
    bool GetMouseButtonDown(MouseButton button) const { return frame_.buttonsDown.test(Index(button)); }
    bool GetMouseButtonUp(MouseButton button) const { return frame_.buttonsUp.test(Index(button)); }

    // "Horizontal" (A/D, left/right) and "Vertical" (S/W, down/up) in -1..1, without smoothing;
    // opposite keys together give 0. "Mouse X"/"Mouse Y" are the motion times the sensitivity and
    // "Mouse ScrollWheel" the wheel's y times the sensitivity. Other names log once and give 0.
    float GetAxis(std::string_view name) const;
    float MouseSensitivity() const { return mouseSensitivity_; }
    void SetMouseSensitivity(float perPixel) { mouseSensitivity_ = perPixel; }

    // Hides the cursor and reports relative motion for mouse-look. Applied to SDL when its video
    // part is running; the flag is kept either way.
    void SetCursorLocked(bool locked);
    bool CursorLocked() const { return cursorLocked_; }

    // Whether more than one finger is tracked. The desktop has one pointer, the mouse (SDL also
    // feeds it from the first finger of a touch screen), so with it off nothing changes here; the
    // flag is what touch input must follow.
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    bool MultiTouchEnabled() const { return multiTouchEnabled_; }

    // The drawable size in pixels and how many pixels one SDL window unit covers (HiDPI).
    void SetScreenSize(int widthPixels, int heightPixels, float pixelsPerPoint = 1.f);
    glm::ivec2 ScreenSize() const { return {screenWidth_, screenHeight_}; }

    // Test and replay injection: each builds the SDL event the window would deliver and passes it
    // through ProcessEvent, so it shows at the next BeginFrame like a real one.
    void SimulateKey(Key key, bool down);
    void SimulateMouseMove(glm::vec2 positionPixels);
    void SimulateMouseMotion(glm::vec2 deltaPixels);
    void SimulateMouseButton(MouseButton button, bool down);
    void SimulateMouseWheel(glm::vec2 notches);

private:
    static constexpr std::size_t kKeyCount = 512;  // SDL_NUM_SCANCODES
    static constexpr std::size_t kButtonCount = 5;

    struct Frame {
        std::bitset<kKeyCount> keys, keysDown, keysUp;
        std::bitset<kButtonCount> buttons, buttonsDown, buttonsUp;
        glm::vec2 mousePosition{0.f};
        glm::vec2 mouseDelta{0.f};
        glm::vec2 wheel{0.f};
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }

    // Window units (SDL, top-left origin) to pixels from the bottom-left, and back.
    struct Mapping {
        float pixelsPerPoint;
        int heightPixels;
    };
    Mapping MappingFor(unsigned windowId) const;
    static glm::vec2 ToPixels(const Mapping& map, float x, float y);
    // Inverse of ToPixels with the configured size, for building simulated events.
    glm::vec2 ToWindowUnits(glm::vec2 pixels) const;
    void SetButton(int sdlButton, bool down);

    Frame pending_;  // live held state, with the edges and sums gathered since the last frame
    Frame frame_;    // what this frame reads
    float mouseSensitivity_ = kDefaultMouseSensitivity;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    float pixelsPerPoint_ = 1.f;
    bool cursorLocked_ = false;
    bool multiTouchEnabled_ = true;
    mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace engine
