#include "game/content/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {
constexpr const char* kBootScene = "BootScene";
}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Holds the run until the game's own scenes are registered here.
    scenes.RegisterScene(kBootScene, [](engine::Scene&) { engine::GameObject::Create("Boot"); });
}

std::string FirstSceneName() {
    return kBootScene;
}
