#include "engine/input/InputState.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

static_assert(SDL_NUM_SCANCODES <= 512, "InputState keeps one bit per scancode");

// SDL numbers buttons 1 left, 2 middle, 3 right, 4 and 5 the side buttons.
int ButtonIndexFromSdl(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return static_cast<int>(MouseButton::Left);
        case SDL_BUTTON_RIGHT:
            return static_cast<int>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE:
            return static_cast<int>(MouseButton::Middle);
        case SDL_BUTTON_X1:
            return static_cast<int>(MouseButton::Back);
        case SDL_BUTTON_X2:
            return static_cast<int>(MouseButton::Forward);
        default:
            return -1;
    }
}

int SdlButtonFromIndex(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return SDL_BUTTON_LEFT;
        case MouseButton::Right:
            return SDL_BUTTON_RIGHT;
        case MouseButton::Middle:
            return SDL_BUTTON_MIDDLE;
        case MouseButton::Back:
            return SDL_BUTTON_X1;
        case MouseButton::Forward:
            return SDL_BUTTON_X2;
    }
    return 0;
}

}  // namespace

InputState::Mapping InputState::MappingFor(unsigned windowId) const {
    if (windowId != 0 && SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
            int points = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
            SDL_GetWindowSize(window, &points, &height);
            SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
            if (points > 0 && pixelsHigh > 0) {
                return {static_cast<float>(pixelsWide) / static_cast<float>(points), pixelsHigh};
            }
        }
    }
    return {pixelsPerPoint_, screenHeight_};
}

glm::vec2 InputState::ToPixels(const Mapping& map, float x, float y) {
    return {x * map.pixelsPerPoint, static_cast<float>(map.heightPixels - 1) - y * map.pixelsPerPoint};
}

void InputState::SetButton(int sdlButton, bool down) {
    const int index = ButtonIndexFromSdl(sdlButton);
    if (index < 0) {
        return;
    }
    const auto bit = static_cast<std::size_t>(index);
    if (down) {
        pending_.buttons.set(bit);
        pending_.buttonsDown.set(bit);
    } else {
        pending_.buttons.reset(bit);
        pending_.buttonsUp.set(bit);
    }
}

void InputState::ProcessEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is a text-entry concern; a held key is one press.
            if (event.key.repeat) {
                return;
            }
            const auto bit = static_cast<std::size_t>(event.key.keysym.scancode);
            if (bit >= kKeyCount) {
                return;
            }
            if (event.type == SDL_KEYDOWN) {
                pending_.keys.set(bit);
                pending_.keysDown.set(bit);
            } else {
                pending_.keys.reset(bit);
                pending_.keysUp.set(bit);
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            const Mapping map = MappingFor(event.motion.windowID);
            pending_.mousePosition =
                ToPixels(map, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            pending_.mouseDelta +=
                glm::vec2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)) *
                map.pixelsPerPoint;
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const Mapping map = MappingFor(event.button.windowID);
            pending_.mousePosition =
                ToPixels(map, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            SetButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_MOUSEWHEEL: {
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            pending_.wheel += glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * sign;
            return;
        }
        case SDL_WINDOWEVENT:
            // Focus loss: SDL sends the key releases itself, but buttons held while leaving would stick.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                pending_.buttonsUp |= pending_.buttons;
                pending_.buttons.reset();
            }
            return;
        default:
            return;
    }
}

void InputState::BeginFrame() {
    frame_ = pending_;
    pending_.keysDown.reset();
    pending_.keysUp.reset();
    pending_.buttonsDown.reset();
    pending_.buttonsUp.reset();
    pending_.mouseDelta = glm::vec2(0.f);
    pending_.wheel = glm::vec2(0.f);
}

float InputState::GetAxis(std::string_view name) const {
    const auto keyAxis = [this](Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
        const auto held = [this](Key key) { return frame_.keys.test(Index(key)); };
        return ((held(positive) || held(positiveAlt)) ? 1.f : 0.f) -
               ((held(negative) || held(negativeAlt)) ? 1.f : 0.f);
    };
    if (name == "Horizontal") {
        return keyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    }
    if (name == "Vertical") {
        return keyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    }
    if (name == "Mouse X") {
        return frame_.mouseDelta.x * mouseSensitivity_;
    }
    if (name == "Mouse Y") {
        return frame_.mouseDelta.y * mouseSensitivity_;
    }
    if (name == "Mouse ScrollWheel") {
        return frame_.wheel.y * mouseSensitivity_;
    }
    if (unknownAxes_.emplace(name).second) {
        Log::Error("Input: no axis named '" + std::string(name) + "'");
    }
    return 0.f;
}

void InputState::SetCursorLocked(bool locked) {
    cursorLocked_ = locked;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0) {
        Log::Warning(std::string("Input: could not ") + (locked ? "lock" : "unlock") +
                     " the cursor: " + SDL_GetError());
    }
}

void InputState::SetScreenSize(int widthPixels, int heightPixels, float pixelsPerPoint) {
    screenWidth_ = widthPixels;
    screenHeight_ = heightPixels;
    pixelsPerPoint_ = pixelsPerPoint > 0.f ? pixelsPerPoint : 1.f;
}

void InputState::SimulateKey(Key key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    ProcessEvent(event);
}

glm::vec2 InputState::ToWindowUnits(glm::vec2 pixels) const {
    return glm::vec2(pixels.x, static_cast<float>(screenHeight_ - 1) - pixels.y) / pixelsPerPoint_;
}

void InputState::SimulateMouseMove(glm::vec2 positionPixels) {
    const glm::vec2 from = ToWindowUnits(pending_.mousePosition);
    const glm::vec2 to = ToWindowUnits(positionPixels);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(std::lround(to.x));
    event.motion.y = static_cast<Sint32>(std::lround(to.y));
    event.motion.xrel = static_cast<Sint32>(std::lround(to.x - from.x));
    event.motion.yrel = static_cast<Sint32>(std::lround(to.y - from.y));
    ProcessEvent(event);
}

void InputState::SimulateMouseMotion(glm::vec2 deltaPixels) {
    const glm::vec2 at = ToWindowUnits(pending_.mousePosition);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(std::lround(at.x));
    event.motion.y = static_cast<Sint32>(std::lround(at.y));
    event.motion.xrel = static_cast<Sint32>(std::lround(deltaPixels.x / pixelsPerPoint_));
    event.motion.yrel = static_cast<Sint32>(std::lround(-deltaPixels.y / pixelsPerPoint_));
    ProcessEvent(event);
}

void InputState::SimulateMouseButton(MouseButton button, bool down) {
    const glm::vec2 at = ToWindowUnits(pending_.mousePosition);
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = static_cast<Uint8>(SdlButtonFromIndex(button));
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(std::lround(at.x));
    event.button.y = static_cast<Sint32>(std::lround(at.y));
    ProcessEvent(event);
}

void InputState::SimulateMouseWheel(glm::vec2 notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.x = static_cast<Sint32>(notches.x);
    event.wheel.y = static_cast<Sint32>(notches.y);
    event.wheel.preciseX = notches.x;
    event.wheel.preciseY = notches.y;
    ProcessEvent(event);
}

}  // namespace engine
