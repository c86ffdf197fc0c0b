#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Screen.h"
#include "game/content/PlayerPrefab.h"
#include "game/world/player/CustomCharacterCamera.h"

namespace {

void Box(const glm::vec3& centre, const glm::vec3& size, int layer) {
    auto* box = engine::GameObject::Create("Box");
    box->SetLayer(layer);
    box->GetTransform().SetPosition(centre);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// One 60 Hz frame of the first-person player walking a walled 20 x 16 m room with 40 boxes on the
// interactable layer, the forward key held and the view turning, headless.
void BM_FramePlayerWalking(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::SetResolution(1280, 720);
    engine::Camera::SetScreenSize({1280, 720});
    engine.GetInput().SetScreenSize(1280, 720);
    Box({0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, 6);
    Box({0.f, 1.5f, 8.f}, {20.f, 3.f, 0.3f}, 7);
    Box({0.f, 1.5f, -8.f}, {20.f, 3.f, 0.3f}, 7);
    Box({10.f, 1.5f, 0.f}, {0.3f, 3.f, 16.f}, 7);
    Box({-10.f, 1.5f, 0.f}, {0.3f, 3.f, 16.f}, 7);
    for (int i = 0; i < 40; ++i) {
        Box({static_cast<float>(i % 8) * 2.f - 7.f, 0.2f, static_cast<float>(i / 8) * 2.5f - 5.f},
            {0.6f, 0.4f, 0.4f}, 8);
    }
    const PlayerPrefabParts parts = PlayerPrefab::Build(nullptr, glm::vec3(0.f), 0.f);
    engine.GetInput().SimulateKey(engine::Key::W, true);
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0 / 60.0);
    }
    int frame = 0;
    for (auto _ : state) {
        // Keep walking inside the room: turn a little every frame.
        parts.rig->PlanarDirection = glm::vec3(std::sin(frame * 0.02f), 0.f, std::cos(frame * 0.02f));
        engine.Step(1.0 / 60.0);
        ++frame;
    }
}
BENCHMARK(BM_FramePlayerWalking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
