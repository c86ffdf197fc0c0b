#include "support/TestWorld.h"

namespace testing_support {

TestWorld::TestWorld()
    : clock_(std::make_shared<engine::ManualSystemClock>(
          std::chrono::system_clock::time_point(std::chrono::seconds(1'767'225'600)))) {  // 2026-01-01 UTC
    previousClock_ = engine::SystemClock::SetSource(clock_);
    previousRandom_ = engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(12345));
    engine_ = std::make_unique<engine::Engine>();
}

TestWorld::~TestWorld() {
    engine_.reset();
    engine::Random::SetSource(previousRandom_);
    engine::SystemClock::SetSource(previousClock_);
}

void TestWorld::Step(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        engine_->Step(deltaSeconds);
    }
}

bool TestWorld::RunUntil(const std::function<bool()>& predicate, int maxFrames, double deltaSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        engine_->Step(deltaSeconds);
    }
    return predicate();
}

}  // namespace testing_support
