#pragma once

#include <string>

namespace engine {
class SceneManager;
}

// The scenes the game can load, registered by name, and the popup templates their screens use.
void RegisterGameScenes(engine::SceneManager& scenes);
// The scene the build starts with.
std::string FirstSceneName();
