#include "game/content/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/DemoScene.h"

namespace {
constexpr const char* kDemoScene = "DemoScene";
}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Shown until the game's own scenes are registered here.
    scenes.RegisterScene(kDemoScene, BuildDemoScene);
}

std::string FirstSceneName() {
    return kDemoScene;
}
