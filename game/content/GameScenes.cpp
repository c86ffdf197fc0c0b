#include "game/content/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/GamePopups.h"
#include "game/content/Store1Scene.h"
#include "game/utility/startup/SceneLoaderConstant.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(SceneLoaderConstant::SceneName_Game, Store1Scene::Build);
    RegisterGamePopups();
}

std::string FirstSceneName() {
    // The store until the loading and home scenes exist.
    return SceneLoaderConstant::SceneName_Game;
}
