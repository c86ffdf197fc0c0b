#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ManualSystemClock.h"
#include "engine/core/Random.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"

namespace testing_support {

// A fresh engine per test: stepped clock, seeded randomness, a fixed wall clock, in-memory
// preferences and a captured log. Every global it touches is put back when the test ends.
class TestWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    TestWorld();
    ~TestWorld() override;

    engine::Engine& GetEngine() { return *engine_; }
    engine::ManualSystemClock& Clock() { return *clock_; }
    engine::ScopedLogCapture& Logs() { return logs_; }
    engine::PreferenceStore& Preferences() { return preferences_.Store(); }

    void Step(int frames = 1, double deltaSeconds = kFrame);
    // Steps until the predicate holds; false when it still does not after maxFrames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 600, double deltaSeconds = kFrame);

private:
    engine::ScopedLogCapture logs_;
    engine::ScopedPreferenceStore preferences_;
    std::shared_ptr<engine::ManualSystemClock> clock_;
    std::shared_ptr<engine::SystemClockSource> previousClock_;
    std::shared_ptr<engine::RandomSource> previousRandom_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
