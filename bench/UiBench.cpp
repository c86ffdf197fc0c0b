/*
 * Times the UI's work on one large shop grid: building draw data when nothing changed, building it
 * after every card's name changed, and handling a pointer click. Each benchmark creates its own
 * scene before its timing loop, so construction is not measured. The grid hands out its name texts
 * so that the second benchmark can rewrite them. None of the loops steps the engine, so the
 * figures leave out the rest of a frame.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace {

// A full-screen shop grid: 400 cards of five widgets each (background, icon, name, price with an
// inline sprite, a radial progress fill), 2,000 widgets laid out by a grid layout group.
class ShopGrid {
public:
    static constexpr int kCards = 400;

    ShopGrid() {
        engine::Screen::SetResolution(1920, 1080);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        auto* scaler = canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Equal to the screen resolution set above, so the UI scale is 1 and the sizes below are
        // in pixels.
        scaler->SetReferenceResolution({1920.f, 1080.f});
        auto* grid = engine::GameObject::Create("Grid", &canvas->GetTransform())
                         ->AddComponent<engine::GridLayoutGroup>();
        // Anchors from corner to corner with a zero size delta stretch the grid over the whole
        // canvas.
        grid->GetRectTransform().SetAnchors(glm::vec2(0.f), glm::vec2(1.f));
        grid->GetRectTransform().SetSizeDelta(glm::vec2(0.f));
        // With 4 between cells and no padding, 20 columns take 20 * 90 + 19 * 4 = 1876 of 1920 and
        // 20 rows take 1076 of 1080, so the 400 cards just fit on the screen.
        grid->SetCellSize({90.f, 50.f});
        grid->SetSpacing({4.f, 4.f});
        for (int i = 0; i < kCards; ++i) {
            auto* card = engine::GameObject::Create("Card", &grid->GetTransform());
            auto* background = card->AddComponent<engine::Image>();
            background->SetCornerRadius(6.f);
            background->SetColor({0.2f, 0.3f, 0.4f, 1.f});
            card->AddComponent<engine::Button>();
            Child<engine::Image>(card, {-30.f, 5.f}, {24.f, 24.f})->SetSprite("icon_item");
            auto* name = Child<engine::Text>(card, {10.f, 10.f}, {60.f, 20.f});
            name->SetFontSize(14.f);
            name->SetText("Item " + std::to_string(i));
            names_.push_back(name);
            auto* price = Child<engine::Text>(card, {10.f, -12.f}, {60.f, 20.f});
            price->SetFontSize(14.f);
            price->SetSpriteSet({"cash", {"icon_cash"}});
            price->SetText("<color=#ffcc00>" + std::to_string(i * 3) + "</color> <sprite=0>");
            auto* progress = Child<engine::Image>(card, {-30.f, -14.f}, {16.f, 16.f});
            progress->SetType(engine::Image::Type::Filled);
            // Fill runs from 0 to 0.9 in steps of a tenth; card 37 gets 0.7.
            progress->SetFillAmount(static_cast<float>(i % 10) / 10.f);
        }
    }

    std::vector<engine::Text*>& Names() { return names_; }

private:
    template <class T>
    static T* Child(engine::GameObject* parent, glm::vec2 position, glm::vec2 size) {
        auto* rect = engine::GameObject::Create("Part", &parent->GetTransform())
                         ->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect->GetGameObject().AddComponent<T>();
    }

    std::vector<engine::Text*> names_;
};

// Member order matters: the engine is built first because the renderer takes its UI system, and it
// is destroyed last.
struct ShopScene {
    engine::Engine engine;
    ShopGrid grid;
    engine::UiRenderer renderer{engine.Ui()};
};

// One frame's UI: layout, then the draw lists (no GL).
void BM_UiFrame2000Widgets(benchmark::State& state) {
    ShopScene scene;
    int vertices = 0;
    for (auto _ : state) {
        vertices = scene.renderer.BuildDrawData().TotalVtxCount;
    }
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_UiFrame2000Widgets)->Unit(benchmark::kMillisecond);

// The same with every card's name changed, so 400 texts are measured and broken again.
void BM_UiFrame2000WidgetsNewTexts(benchmark::State& state) {
    ShopScene scene;
    std::vector<engine::Text*>& names = scene.grid.Names();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The suffix toggles, \"Item 7!\" then \"Item 7\", so every frame's text differs from
            // the one before; building these strings is part of the measured time.
            names[i]->SetText("Item " + std::to_string(i) + (frame % 2 ? "!" : ""));
        }
        benchmark::DoNotOptimize(scene.renderer.BuildDrawData().TotalVtxCount);
    }
}
BENCHMARK(BM_UiFrame2000WidgetsNewTexts)->Unit(benchmark::kMillisecond);

// One pointer press and release over the grid: layout check, raycast, dispatch.
void BM_UiClick2000Widgets(benchmark::State& state) {
    ShopScene scene;
    engine::EventSystem& events = scene.engine.Ui().Events();
    for (auto _ : state) {
        events.SetPointer({960.f, 540.f}, true);
        // Releasing at the same point completes the click and leaves the pointer up, so the next
        // iteration starts with a fresh press.
        events.SetPointer({960.f, 540.f}, false);
    }
}
BENCHMARK(BM_UiClick2000Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
