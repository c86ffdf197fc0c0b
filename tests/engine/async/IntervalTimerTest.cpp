#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/IntervalTimer.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using engine::IntervalTimer;
using engine::Time;

namespace {

using Tick = std::pair<std::int64_t, int>;  // frame, tick index

class IntervalTimerTest : public testing_support::TestWorld {
protected:
    std::function<void(int)> Record() {
        return [this](int tick) { ticks.emplace_back(Time::FrameCount(), tick); };
    }
    std::vector<Tick> ticks;
    int completed = 0;
};

class Blinker : public engine::Component {
public:
    explicit Blinker(int& ticks) : ticks_(ticks) {}
    void Start() override {
        timer = IntervalTimer::Start(
            0.1, [this](int) { ++ticks_; }, engine::IntervalOptions().Owner(GetDestroyCancellationToken()));
    }
    IntervalTimer timer;

private:
    int& ticks_;
};

}  // namespace

TEST_F(IntervalTimerTest, TakeThreeTicksEveryPeriodThenCompletesOnce) {
    IntervalTimer timer =
        IntervalTimer::Start(0.1, Record(), engine::IntervalOptions().Take(3).OnCompleted([this] {
            EXPECT_EQ(ticks.size(), 3u);
            ++completed;
        }));
    Step(10, 0.05);
    EXPECT_EQ(ticks, (std::vector<Tick>{{2, 0}, {4, 1}, {6, 2}}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(GetEngine().Tasks().LiveTasks(), 0u);
}

TEST_F(IntervalTimerTest, ALongFrameDeliversEveryPeriodItSpansInOrder) {
    IntervalTimer timer = IntervalTimer::Start(
        0.1, Record(), engine::IntervalOptions().Take(5).OnCompleted([this] { ++completed; }));
    Step(1, 0.25);
    EXPECT_EQ(ticks, (std::vector<Tick>{{1, 0}, {1, 1}}));
    Step(1, 0.25);
    EXPECT_EQ(ticks, (std::vector<Tick>{{1, 0}, {1, 1}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(completed, 1);
}

TEST_F(IntervalTimerTest, TicksFollowScaledTime) {
    Time::SetTimeScale(0.5f);
    IntervalTimer timer = IntervalTimer::Start(0.1, Record());
    Step(8, 0.05);
    EXPECT_EQ(ticks, (std::vector<Tick>{{4, 0}, {8, 1}}));
    timer.Dispose();
}

TEST_F(IntervalTimerTest, DisposeStopsItWithoutCompletionEvenFromATick) {
    IntervalTimer timer = IntervalTimer::Start(
        0.1, Record(), engine::IntervalOptions().Take(5).OnCompleted([this] { ++completed; }));
    Step(4, 0.05);
    timer.Dispose();
    Step(10, 0.05);
    EXPECT_EQ(ticks, (std::vector<Tick>{{2, 0}, {4, 1}}));
    EXPECT_FALSE(timer.IsRunning());

    ticks.clear();
    IntervalTimer self;
    self = IntervalTimer::Start(0.1, [&](int tick) {
        ticks.emplace_back(Time::FrameCount(), tick);
        self.Dispose();
    });
    Step(1, 0.3);  // spans three periods; the first tick stops it
    EXPECT_EQ(ticks, (std::vector<Tick>{{15, 0}}));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(GetEngine().Tasks().LiveTasks(), 0u);
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(IntervalTimerTest, StopsWhenItsOwnerIsDestroyed) {
    int blinks = 0;
    auto* object = engine::GameObject::Create("blinker");
    auto* blinker = object->AddComponent<Blinker>(blinks);
    Step(5, 0.05);  // started in frame 1: ticks in frames 3 and 5
    EXPECT_EQ(blinks, 2);
    IntervalTimer timer = blinker->timer;
    engine::Object::Destroy(object);
    Step(10, 0.05);
    EXPECT_EQ(blinks, 2);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(IntervalTimerTest, AThrowingTickStopsTheTimerAndIsLogged) {
    IntervalTimer timer = IntervalTimer::Start(0.1, [](int tick) {
        if (tick == 1) {
            throw std::runtime_error("no more stock");
        }
    });
    Step(10, 0.05);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no more stock"));
    EXPECT_THROW(IntervalTimer::Start(0.0, [](int) {}), std::invalid_argument);
}
