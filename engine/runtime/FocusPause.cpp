#include "engine/runtime/FocusPause.h"

#include <SDL.h>

#include "engine/runtime/Engine.h"

namespace engine {

void FocusPause::OnEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    bool paused = false;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        paused = true;
    } else if (event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) {
        return;
    }
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    engine_.Pause(paused);
}

}  // namespace engine
