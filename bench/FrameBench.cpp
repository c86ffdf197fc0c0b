/*
 * Times an engine frame whose load is many small component updates, each a read and a write of its
 * object's local position.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override {
        auto& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.001f, 0.f, 0.f));
    }
};

// One frame of 10,000 components, each moving its object a little.
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    // The first frame runs untimed, keeping one-time start-up work out of the measurement.
    engine.Step(1.0 / 60.0);
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    // Counts one item per component per frame: 100 iterations make 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
