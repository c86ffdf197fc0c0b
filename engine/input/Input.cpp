#include "engine/input/Input.h"

#include "engine/core/CurrentInstance.h"
#include "engine/input/InputState.h"

namespace engine {

InputState& Input::State() {
    return CurrentInstance<InputState>::Get();
}

void Input::ProcessEvent(const SDL_Event& event) {
    State().ProcessEvent(event);
}

bool Input::GetKey(Key key) {
    return State().GetKey(key);
}

bool Input::GetKeyDown(Key key) {
    return State().GetKeyDown(key);
}

bool Input::GetKeyUp(Key key) {
    return State().GetKeyUp(key);
}

bool Input::AnyKey() {
    return State().AnyKey();
}

bool Input::AnyKeyDown() {
    return State().AnyKeyDown();
}

glm::vec2 Input::MousePosition() {
    return State().MousePosition();
}

glm::vec2 Input::MouseDelta() {
    return State().MouseDelta();
}

glm::vec2 Input::MouseScrollDelta() {
    return State().MouseScrollDelta();
}

bool Input::GetMouseButton(MouseButton button) {
    return State().GetMouseButton(button);
}

bool Input::GetMouseButtonDown(MouseButton button) {
    return State().GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(MouseButton button) {
    return State().GetMouseButtonUp(button);
}

float Input::GetAxis(std::string_view name) {
    return State().GetAxis(name);
}

void Input::SetCursorLocked(bool locked) {
    State().SetCursorLocked(locked);
}

bool Input::CursorLocked() {
    return State().CursorLocked();
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().SetMultiTouchEnabled(enabled);
}

bool Input::MultiTouchEnabled() {
    return State().MultiTouchEnabled();
}

void Input::SimulateKey(Key key, bool down) {
    State().SimulateKey(key, down);
}

void Input::SimulateMouseMove(glm::vec2 positionPixels) {
    State().SimulateMouseMove(positionPixels);
}

void Input::SimulateMouseMotion(glm::vec2 deltaPixels) {
    State().SimulateMouseMotion(deltaPixels);
}

void Input::SimulateMouseButton(MouseButton button, bool down) {
    State().SimulateMouseButton(button, down);
}

void Input::SimulateMouseWheel(glm::vec2 notches) {
    State().SimulateMouseWheel(notches);
}

}  // namespace engine
