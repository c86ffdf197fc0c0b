#pragma once

namespace engine {
class Scene;
}

// A small lit store of boxes with walkers and a canvas, shown until the game's own scenes exist.
void BuildDemoScene(engine::Scene& scene);
