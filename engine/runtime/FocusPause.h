#pragma once

// Turns the window's focus changes into the engine's application pause: losing the focus pauses,
// regaining it resumes. Each change is passed on once, however often the window repeats it.

#include <optional>

union SDL_Event;

namespace engine {

class Engine;

class FocusPause {
public:
    explicit FocusPause(Engine& engine) : engine_(engine) {}

    // Precondition: called with every window event, in order; others are ignored.
    void OnEvent(const SDL_Event& event);

private:
    Engine& engine_;
    // None until the first focus event, which is passed on whatever it says.
    std::optional<bool> paused_;
};

}  // namespace engine
