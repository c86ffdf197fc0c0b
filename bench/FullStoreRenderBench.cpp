// An offscreen 1280 x 720 frame of the store with 30 shelves, every slot of every level holding goods,
// seen from above the door: the goods' thousands of small meshes are the renderer's worst case.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/runtime/Engine.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/ShelfPrefabs.h"
#include "game/content/Store1Shelves.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"

namespace {

constexpr int kShelfColumns = 5;
constexpr int kShelfRows = 6;

// Each level holds one product, as a stocked shelf does; the products cycle through the table.
void Fill(NormalShelf& shelf, const std::vector<ItemData>& items, std::size_t& next) {
    for (const auto& partition : shelf.GetPartitions()) {
        if (!partition) {
            continue;
        }
        const ItemData& row = items[next++ % items.size()];
        for (const auto& slot : partition->Slots()) {
            engine::Transform* spawned =
                slot ? SpawnerUtility::SpawnGoods(row.ID, &slot->SlotPlacement()) : nullptr;
            IGoods* goods = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
            if (goods) {
                goods->SetItemData(row);
                slot->SetHoldingGood(*goods);
            }
        }
    }
}

// Shelves in rows across room A, fronts to the door; returns the goods placed.
int BuildFullShelves() {
    const ShelfData* shelfRow = Database::Get<Shelf>()->GetRowByID(Store1Shelves::StartingShelfRow);
    std::vector<ItemData> items;
    for (const ItemData& row : Database::Get<Item>()->Collection) {
        if (!row.VisualPath.empty() && row.VisualPath != "Goods_BlindBox") {
            items.push_back(row);
        }
    }
    std::size_t next = 0;
    for (int row = 0; row < kShelfRows; ++row) {
        for (int column = 0; column < kShelfColumns; ++column) {
            engine::GameObject* object = ShelfPrefabs::Build(*shelfRow, nullptr);
            object->GetTransform().SetPositionAndRotation(
                {11.4f + static_cast<float>(column) * 2.3f, 0.f, 3.2f + static_cast<float>(row) * 1.2f},
                engine::math::Euler({0.f, 180.f, 0.f}));
            Fill(*object->GetComponent<NormalShelf>(), items, next);
        }
    }
    return static_cast<int>(next);
}

void BM_RenderTheFullStore(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const engine::ScopedPreferenceStore preferences;
    framework::StaticSlots::ResetAll();
    {
        engine::Engine engine;
        engine.Assets().SetRoot(SHOP_ASSETS_DIR);
        std::unique_ptr<engine::Window> window;
        try {
            window =
                std::make_unique<engine::Window>(engine::WindowSettings{"bench", 1280, 720, false, false});
        } catch (const engine::WindowError& error) {
            state.SkipWithError(error.what());
            return;
        }
        auto renderer = std::make_unique<engine::GlRenderer>(*window);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(engine.Scenes());
        engine.Scenes().LoadScene(FirstSceneName());
        while (!engine.Navigation().IsBuilt()) {
            engine.Step(1.0 / 60.0);
        }
        const int levels = BuildFullShelves();
        engine.Step(1.0 / 60.0);
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

        engine::Camera* camera = engine::Camera::Main();
        if (auto* brain = camera->GetGameObject().GetComponent<engine::CameraBrain>()) {
            brain->SetEnabled(false);
        }
        // 0: from above the door over every shelf; 1: at eye height before the front row, as a player
        // stands there.
        if (state.range(0) == 0) {
            camera->GetTransform().SetPosition({16.f, 3.3f, 0.4f});
            camera->GetTransform().LookAt({16.f, 0.4f, 7.f});
        } else {
            camera->GetTransform().SetPosition({16.f, 1.6f, 1.2f});
            camera->GetTransform().LookAt({16.f, 0.9f, 3.2f});
        }

        engine::RenderWorld& world = engine.Rendering();
        renderer->RenderFrame(world);
        // FULL_STORE_SHOT=/tmp/store saves the first frame of each view, to look at.
        if (const char* shot = getenv("FULL_STORE_SHOT")) {
            engine::Screenshot::SavePng(engine::Screenshot::Capture(*renderer),
                                        std::string(shot) + std::to_string(state.range(0)) + ".png");
        }
        for (auto _ : state) {
            renderer->RenderFrame(world);
            renderer->Finish();
            window->SwapBuffers();
        }
        const engine::RenderStats& stats = renderer->LastFrameStats();
        state.counters["draws"] = stats.drawCalls;
        state.counters["meshes"] = stats.meshes;
        state.counters["levels"] = levels;
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        renderer.reset();
        window.reset();
    }
    framework::StaticSlots::ResetAll();
    engine::LayerMask::ResetLayerNames();
}
BENCHMARK(BM_RenderTheFullStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
