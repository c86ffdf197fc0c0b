/*
 * Times a whole engine step with 5000 looping move tweens against the same step with none, so the
 * difference is the tweens' cost.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

// One engine frame with N move tweens running (endless yoyos, so none ends while measuring).
void BM_EngineFrameWithMoveTweens(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = engine::GameObject::Create("mover")->GetTransform();
        engine.Tweens()
            .Move(t, glm::vec3(static_cast<float>(i), 1.f, 2.f), 2.f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    }
    // Keeps the work of the first frame out of the timing.
    engine.Step(1.0 / 60.0);
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    // Read after the loop, so a count below the argument would reveal tweens lost during the run.
    state.counters["tweens"] = static_cast<double>(engine.Tweens().ActiveCount());
}
BENCHMARK(BM_EngineFrameWithMoveTweens)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
