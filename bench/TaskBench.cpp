/*
 * Measures what resuming suspended coroutines adds to an engine frame, with the run of 0 tasks as
 * the baseline for the run of 1000.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/runtime/Engine.h"

namespace {

engine::Task<void> EveryFrame(engine::CancellationToken token, long& resumes) {
    for (;;) {
        co_await engine::NextFrame(token);
        ++resumes;
    }
}

// One engine frame with `range(0)` routines each resumed from NextFrame and waiting again.
void BM_FrameWithSuspendedTasks(benchmark::State& state) {
    engine::Engine engine;
    engine::CancellationTokenSource stop;
    long resumes = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        EveryFrame(stop.Token(), resumes).Forget();
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    // The routines loop forever and hold a reference to resumes, so they are cancelled while it is
    // alive.
    stop.Cancel();
    benchmark::DoNotOptimize(resumes);
    // For example, 50,000 resumes over 50 iterations read as 1000 per frame.
    state.counters["resumes/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_FrameWithSuspendedTasks)->Arg(0)->Arg(1000);
