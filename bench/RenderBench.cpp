#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/runtime/Engine.h"

namespace {

// A 1280 x 720 offscreen frame of 500 lit meshes (boxes, spheres, cylinders, capsules with a few
// textured and outlined ones) on a 25 x 20 grid, seen from above at an angle.
class Scene {
public:
    Scene() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        window_ = std::make_unique<engine::Window>(engine::WindowSettings{"bench", 1280, 720, false, false});
        renderer_ = std::make_unique<engine::GlRenderer>(*window_);

        auto* camera = engine::GameObject::Create("Camera");
        camera->GetTransform().SetPosition({0.f, 14.f, -22.f});
        camera->GetTransform().LookAt({0.f, 0.f, 4.f});
        camera->AddComponent<engine::Camera>();
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform().SetRotation(engine::math::Euler({50.f, -30.f, 0.f}));
        sun->AddComponent<engine::Light>();

        const engine::PrimitiveType shapes[] = {engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere,
                                                engine::PrimitiveType::Cylinder,
                                                engine::PrimitiveType::Capsule};
        auto plain = engine::Material::Create("Plain");
        plain->SetColor({0.7f, 0.5f, 0.3f, 1.f});
        auto labelled = engine::Material::Create("Labelled");
        labelled->SetMainTexture("initials:Cola Zero");
        for (int i = 0; i < 500; ++i) {
            auto* object = engine::GameObject::Create("Item");
            object->GetTransform().SetPosition(
                {static_cast<float>(i % 25) - 12.f, 0.5f, static_cast<float>(i / 25)});
            object->GetTransform().SetLocalScale(glm::vec3(0.6f));
            auto* renderer = object->AddComponent<engine::MeshRenderer>();
            renderer->SetMesh(shapes[i % 4]);
            renderer->SetSharedMaterial(i % 5 == 0 ? labelled : plain);
            if (i % 50 == 0) {
                engine::MaterialPropertyBlock block;
                block.SetFloat(engine::shader_property::kOutlineWidth, 0.4f);
                renderer->SetPropertyBlock(block);
            }
        }
    }
    ~Scene() {
        renderer_.reset();
        window_.reset();
    }

    engine::Engine& GetEngine() { return engine_; }
    engine::GlRenderer& Renderer() { return *renderer_; }

private:
    engine::Engine engine_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

// nullptr, with the benchmark marked skipped, where no GL window can be made.
std::unique_ptr<Scene> MakeScene(benchmark::State& state) {
    try {
        return std::make_unique<Scene>();
    } catch (const engine::WindowError& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

void BM_Render500LitMeshes(benchmark::State& state) {
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene) {
        return;
    }
    engine::RenderWorld& world = scene->GetEngine().Rendering();
    for (auto _ : state) {
        scene->Renderer().RenderFrame(world);
        scene->Renderer().Finish();
    }
    state.counters["draws"] = scene->Renderer().LastFrameStats().drawCalls;
}
BENCHMARK(BM_Render500LitMeshes)->Unit(benchmark::kMillisecond);

// Reading a 1280 x 720 frame back and flipping it, as a screenshot does.
void BM_CaptureFrame(benchmark::State& state) {
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene) {
        return;
    }
    scene->Renderer().RenderFrame(scene->GetEngine().Rendering());
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Screenshot::Capture(scene->Renderer()));
    }
}
BENCHMARK(BM_CaptureFrame)->Unit(benchmark::kMillisecond);

}  // namespace
