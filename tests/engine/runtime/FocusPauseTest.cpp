#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/FocusPause.h"
#include "support/TestWorld.h"

namespace {

class PauseRecorder : public engine::Component {
public:
    std::vector<bool> told;
    void OnApplicationPause(bool paused) override { told.push_back(paused); }
};

SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

using FocusPauseTest = testing_support::TestWorld;

TEST_F(FocusPauseTest, EachFocusChangeReachesTheComponentsOnceAndOtherEventsNot) {
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
    engine::FocusPause focus(GetEngine());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    for (const SDL_Event& event :
         {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), key, WindowEvent(SDL_WINDOWEVENT_RESIZED),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
        focus.OnEvent(event);
    }
    // The first gain is the app coming to the foreground at start, as on the phone.
    EXPECT_EQ(recorder->told, (std::vector<bool>{false, true, false}));
}

}  // namespace
