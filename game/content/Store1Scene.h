#pragma once

namespace engine {
class Scene;
}

// The first store's scene, built in code: the street and its buildings, the store's shell with its
// door and windows, the daylight, the game's layers and contact matrix, the navmesh's sources and
// the marker objects (Store1Layout) where later parts put the counter, the shelf and the rest.
class Store1Scene {
public:
    // Registered as SceneLoaderConstant::SceneName_Game.
    static void Build(engine::Scene& scene);
};
