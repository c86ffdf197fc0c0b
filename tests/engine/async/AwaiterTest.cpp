#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/async/NextPhysicsStep.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using engine::CancellationToken;
using engine::Task;
using engine::Time;

namespace {

class AwaiterTest : public testing_support::TestWorld {
protected:
    engine::TaskScheduler& Scheduler() { return GetEngine().Tasks(); }
};

Task<void> CountFrames(int count, std::vector<std::int64_t>& frames) {
    for (int i = 0; i < count; ++i) {
        co_await engine::NextFrame();
        frames.push_back(Time::FrameCount());
    }
}

Task<void> CountPhysicsSteps(int count, std::vector<double>& fixedTimes) {
    for (int i = 0; i < count; ++i) {
        co_await engine::NextPhysicsStep();
        EXPECT_TRUE(Time::InFixedTimeStep());
        fixedTimes.push_back(Time::FixedTime());
    }
}

Task<void> NoteFrameAfter(engine::DelayAwaiter delay, std::int64_t& frame) {
    co_await delay;
    frame = Time::FrameCount();
}

Task<void> NoteFrameAfter(engine::WaitUntilAwaiter wait, std::int64_t& frame) {
    co_await wait;
    frame = Time::FrameCount();
}

// Writes down where in the frame things happen, and begins waits from inside the hooks.
class PhaseJournal : public engine::Component {
public:
    void FixedUpdate() override {
        journal.push_back("FixedUpdate " + std::to_string(Time::FixedTime()));
        if (!fixedWaitStarted) {
            fixedWaitStarted = true;
            Note(engine::NextPhysicsStep(), "physics step").Forget();
        }
    }
    void Update() override {
        journal.push_back("Update " + std::to_string(Time::FrameCount()));
        if (!frameWaitStarted) {
            frameWaitStarted = true;
            Note(engine::NextFrame(), "next frame").Forget();
        }
    }
    void LateUpdate() override { journal.push_back("LateUpdate " + std::to_string(Time::FrameCount())); }

    std::vector<std::string> journal;

private:
    Task<void> Note(engine::NextFrameAwaiter wait, std::string what) {
        co_await wait;
        journal.push_back(what + " " + std::to_string(Time::FrameCount()));
    }
    Task<void> Note(engine::NextPhysicsStepAwaiter wait, std::string what) {
        co_await wait;
        journal.push_back(what + " " + std::to_string(Time::FixedTime()));
    }

    bool fixedWaitStarted = false;
    bool frameWaitStarted = false;
};

}  // namespace

TEST_F(AwaiterTest, NextFrameResumesOnceInEachFollowingFrame) {
    std::vector<std::int64_t> frames;
    Task<void> task = CountFrames(3, frames);
    EXPECT_TRUE(frames.empty());
    Step(5);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Scheduler().PendingWaits(), 0u);
}

TEST_F(AwaiterTest, WaitsBegunInsideHooksResumeInTheNextStepOrFrameAtTheirPhase) {
    Time::SetFixedDeltaTime(0.03125f);  // powers of two keep the summed times exact
    auto* journal = engine::GameObject::Create("journal")->AddComponent<PhaseJournal>();
    Step(2, 0.0625);  // two fixed steps a frame
    EXPECT_EQ(journal->journal, (std::vector<std::string>{
                                    "FixedUpdate 0.031250",
                                    "FixedUpdate 0.062500",
                                    "physics step 0.062500",  // after the next step's FixedUpdate
                                    "Update 1",
                                    "LateUpdate 1",
                                    "FixedUpdate 0.093750",
                                    "FixedUpdate 0.125000",
                                    "Update 2",
                                    "next frame 2",  // between Update and LateUpdate
                                    "LateUpdate 2",
                                }));
}

TEST_F(AwaiterTest, NextPhysicsStepResumesInEveryStepAcrossFrames) {
    Time::SetFixedDeltaTime(0.03125f);
    std::vector<double> fixedTimes;
    Task<void> task = CountPhysicsSteps(5, fixedTimes);
    Step(2, 0.0625);
    EXPECT_EQ(fixedTimes.size(), 4u);
    Step(2, 0.0625);
    EXPECT_EQ(fixedTimes, (std::vector<double>{0.03125, 0.0625, 0.09375, 0.125, 0.15625}));
    EXPECT_TRUE(task.IsCompleted());
}

namespace {
struct DelayCase {
    const char* name;
    engine::DelayType type;
    float timeScale;
    double seconds;
    std::int64_t frame;  // at 0.1 s a frame
};
}  // namespace

TEST_F(AwaiterTest, DelayResumesInTheFrameWhereItsClockHasPassed) {
    const std::vector<DelayCase> cases{
        {"scaled", engine::DelayType::Scaled, 1.f, 0.5, 5},
        {"scaled at half speed", engine::DelayType::Scaled, 0.5f, 0.5, 10},
        {"scaled at double speed", engine::DelayType::Scaled, 2.f, 0.5, 3},
        {"unscaled at half speed", engine::DelayType::Unscaled, 0.5f, 0.5, 5},
        {"unscaled while paused", engine::DelayType::Unscaled, 0.f, 0.3, 3},
        {"zero", engine::DelayType::Scaled, 1.f, 0.0, 1},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        const std::int64_t start = Time::FrameCount();
        std::int64_t frame = -1;
        Task<void> task = NoteFrameAfter(engine::Delay(c.seconds, c.type), frame);
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 50, 0.1));
        EXPECT_EQ(frame - start, c.frame);
    }
    Time::SetTimeScale(0.f);
    std::int64_t frame = -1;
    Task<void> frozen = NoteFrameAfter(engine::Delay(0.1), frame);
    Step(20, 0.1);
    EXPECT_FALSE(frozen.IsCompleted());
}

TEST_F(AwaiterTest, WaitUntilAndWaitWhileAskAtOnceThenOnceAFrame) {
    for (const bool until : {true, false}) {
        SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
        bool flag = !until;
        int asked = 0;
        auto predicate = [&] {
            ++asked;
            return flag;
        };
        auto wait = [&] { return until ? engine::WaitUntil(predicate) : engine::WaitWhile(predicate); };
        std::int64_t frame = -1;
        Task<void> task = NoteFrameAfter(wait(), frame);
        Step(3);
        EXPECT_EQ(asked, 4);
        flag = until;
        const std::int64_t expected = Time::FrameCount() + 1;
        Step(2);
        EXPECT_EQ(frame, expected);
        EXPECT_EQ(asked, 5);

        asked = 0;
        Task<void> atOnce = NoteFrameAfter(wait(), frame);
        EXPECT_TRUE(atOnce.IsCompleted());
        EXPECT_EQ(asked, 1);
    }
}

TEST_F(AwaiterTest, APredicateThatThrowsResumesTheRoutineWithItsError) {
    int calls = 0;
    std::int64_t frame = -1;
    Task<void> task = NoteFrameAfter(engine::WaitUntil([&]() -> bool {
                                         if (++calls == 3) {
                                             throw std::runtime_error("lost the shelf");
                                         }
                                         return false;
                                     }),
                                     frame);
    Step(5);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(frame, -1);
    EXPECT_EQ(calls, 3);
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(Scheduler().PendingWaits(), 0u);
}
