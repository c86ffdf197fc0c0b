#include <memory>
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
#include "engine/core/OperationCanceled.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "support/TestWorld.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;

namespace {

enum class Kind { NextFrame, NextPhysicsStep, ScaledDelay, UnscaledDelay, WaitUntil };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::NextFrame:
            return "NextFrame";
        case Kind::NextPhysicsStep:
            return "NextPhysicsStep";
        case Kind::ScaledDelay:
            return "ScaledDelay";
        case Kind::UnscaledDelay:
            return "UnscaledDelay";
        case Kind::WaitUntil:
            return "WaitUntil";
    }
    return "?";
}

// Waits that would not end by themselves within a test's frames.
Task<void> WaitLong(Kind kind, CancellationToken token) {
    switch (kind) {
        case Kind::NextFrame:
            for (;;) {
                co_await engine::NextFrame(token);
            }
        case Kind::NextPhysicsStep:
            for (;;) {
                co_await engine::NextPhysicsStep(token);
            }
        case Kind::ScaledDelay:
            co_await engine::Delay(100.0, engine::DelayType::Scaled, token);
            break;
        case Kind::UnscaledDelay:
            co_await engine::Delay(100.0, engine::DelayType::Unscaled, token);
            break;
        case Kind::WaitUntil:
            co_await engine::WaitUntil([] { return false; }, token);
            break;
    }
}

Task<void> Journaled(Kind kind, CancellationToken token, std::vector<std::string>& journal) {
    try {
        co_await WaitLong(kind, std::move(token));
        journal.push_back("after the wait");
    } catch (const engine::OperationCanceled&) {
        journal.push_back("canceled");
        throw;
    }
}

class CancellationTest : public testing_support::TestWorld, public ::testing::WithParamInterface<Kind> {
protected:
    engine::TaskScheduler& Scheduler() { return GetEngine().Tasks(); }
};

// Reports from its destructor whether the component it watches was still alive.
struct AliveProbe {
    engine::Ref<engine::Component> owner;
    std::vector<std::string>& journal;
    ~AliveProbe() { journal.push_back(owner ? "unwound, owner alive" : "unwound, owner gone"); }
};

class Worker : public engine::Component {
public:
    Worker(Kind kind, std::vector<std::string>& journal) : kind_(kind), journal_(journal) {}
    void Start() override { Routine().Forget(); }
    void OnDestroy() override { journal_.push_back("OnDestroy"); }

private:
    Task<void> Routine() {
        AliveProbe probe{engine::Ref<engine::Component>(this), journal_};
        journal_.push_back("waiting");
        co_await WaitLong(kind_, GetDestroyCancellationToken());
        journal_.push_back("resumed into " + Name());  // must never run
    }

    Kind kind_;
    std::vector<std::string>& journal_;
};

}  // namespace

TEST_P(CancellationTest, CancellingEndsTheWaitInsideCancelAndLeavesNothingQueued) {
    CancellationTokenSource source;
    std::vector<std::string> journal;
    Task<void> task = Journaled(GetParam(), source.Token(), journal);
    Step(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Scheduler().PendingWaits(), 1u);

    source.Cancel();
    EXPECT_EQ(journal, std::vector<std::string>{"canceled"});
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Scheduler().PendingWaits(), 0u);
    EXPECT_EQ(Scheduler().LiveTasks(), 0u);
    Step(3);
    EXPECT_EQ(journal, std::vector<std::string>{"canceled"});
}

TEST_P(CancellationTest, AnAlreadyCancelledTokenThrowsWithoutSuspending) {
    CancellationTokenSource source;
    source.Cancel();
    std::vector<std::string> journal;
    Task<void> task = Journaled(GetParam(), source.Token(), journal);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(journal, std::vector<std::string>{"canceled"});
    EXPECT_EQ(Scheduler().PendingWaits(), 0u);
}

TEST_P(CancellationTest, ALinkedTokenCancelsWithEitherParentUntilDisposed) {
    CancellationTokenSource round;
    CancellationTokenSource level;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({round.Token(), level.Token()});
    std::vector<std::string> journal;
    Task<void> task = Journaled(GetParam(), linked.Token(), journal);
    Step();
    level.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(round.IsCancellationRequested());

    auto unlinked = CancellationTokenSource::CreateLinkedTokenSource({round.Token()});
    Task<void> kept = Journaled(GetParam(), unlinked.Token(), journal);
    unlinked.Dispose();
    round.Cancel();
    Step();
    EXPECT_FALSE(kept.IsCompleted());
    unlinked.Cancel();
    EXPECT_TRUE(kept.IsCanceled());
}

TEST_P(CancellationTest, ARoutineOfADestroyedComponentUnwindsWhileItLivesAndNeverResumes) {
    std::vector<std::string> journal;
    auto* object = engine::GameObject::Create("worker");
    object->AddComponent<Worker>(GetParam(), journal);
    Step(2);
    EXPECT_EQ(journal, std::vector<std::string>{"waiting"});

    engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"waiting", "unwound, owner alive", "OnDestroy"}));
    Step(5);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(Scheduler().PendingWaits(), 0u);
    EXPECT_EQ(Scheduler().LiveTasks(), 0u);
    EXPECT_TRUE(Logs().Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWait, CancellationTest,
                         ::testing::Values(Kind::NextFrame, Kind::NextPhysicsStep, Kind::ScaledDelay,
                                           Kind::UnscaledDelay, Kind::WaitUntil),
                         [](const ::testing::TestParamInfo<Kind>& info) { return NameOf(info.param); });

namespace {

class NestedTest : public testing_support::TestWorld {};

Task<int> Inner(CancellationToken token, int depth, std::vector<std::string>& journal) {
    AliveProbe probe{nullptr, journal};
    if (depth == 0) {
        co_await WaitLong(Kind::NextFrame, token);
        co_return 0;
    }
    const int below = co_await Inner(token, depth - 1, journal);
    journal.push_back("resumed after depth " + std::to_string(depth));
    co_return below + 1;
}

Task<void> KillOnNextFrame(engine::GameObject* object) {
    co_await engine::NextFrame();
    engine::Object::DestroyImmediate(object);
}

}  // namespace

TEST_F(NestedTest, CancellingTheInnermostWaitUnwindsEveryAwaitingTask) {
    CancellationTokenSource source;
    std::vector<std::string> journal;
    Task<int> outer = Inner(source.Token(), 2, journal);
    Step(2);
    EXPECT_FALSE(outer.IsCompleted());
    EXPECT_EQ(GetEngine().Tasks().LiveTasks(), 4u);

    source.Cancel();
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_EQ(journal, std::vector<std::string>(3, "unwound, owner gone"));
    EXPECT_EQ(GetEngine().Tasks().LiveTasks(), 0u);
    EXPECT_EQ(GetEngine().Tasks().PendingWaits(), 0u);
}

TEST_F(NestedTest, DestroyingAComponentFromARoutineTakesItsWaitsOutOfTheRunningPass) {
    // The killer's wait comes first in the queue; the workers' waits are in the same pass.
    std::vector<std::string> journal;
    auto* object = engine::GameObject::Create("workers");
    Task<void> killer = KillOnNextFrame(object);
    object->AddComponent<Worker>(Kind::NextFrame, journal);
    object->AddComponent<Worker>(Kind::NextFrame, journal);
    Step();  // the workers start and wait
    Step();  // the killer resumes first and destroys them
    EXPECT_TRUE(killer.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"waiting", "waiting", "unwound, owner alive", "OnDestroy",
                                                 "unwound, owner alive", "OnDestroy"}));
    EXPECT_EQ(GetEngine().Tasks().PendingWaits(), 0u);
}

TEST(TaskTeardownTest, EngineTeardownDestroysSuspendedRoutinesWithoutResumingThem) {
    std::vector<std::string> journal;
    {
        engine::Engine engine;
        CancellationTokenSource never;
        Task<int> outer = Inner(never.Token(), 2, journal);
        Journaled(Kind::ScaledDelay, {}, journal).Forget();
        engine.Step(1.0 / 60.0);
        EXPECT_EQ(engine.Tasks().LiveTasks(), 6u);
    }
    EXPECT_EQ(journal, std::vector<std::string>(3, "unwound, owner gone"));
}

TEST(CancellationTokenSourceTest, ACallbackThatDisposesALaterRegistrationKeepsItFromRunning) {
    CancellationTokenSource source;
    std::vector<std::string> ran;
    auto later = std::make_unique<engine::CancellationRegistration>();
    auto first = source.Token().Register([&] {
        ran.push_back("first");
        later.reset();
    });
    *later = source.Token().Register([&] { ran.push_back("later"); });
    auto last = source.Token().Register([&] { ran.push_back("last"); });
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
}
