#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;

// Frames of 0.05 s. Each event is logged with the sequence's play time after the step that
// fired it, so an event at 0 shows as @5.
class SequenceTest : public testing_support::TestWorld {
protected:
    static constexpr double kDt = 0.05;

    engine::TweenManager& Tweens() { return GetEngine().Tweens(); }
    engine::Transform& NewTransform() { return engine::GameObject::Create("tweened")->GetTransform(); }
    std::function<void()> Note(const std::string& what) {
        return
            [this, what] { log.push_back(what + "@" + std::to_string(std::lround(clock.Elapsed() * 100))); };
    }

    engine::Sequence clock;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksFireOnTheirTimes) {
    engine::Transform& t = NewTransform();
    clock = Tweens().CreateSequence();
    clock
        .Append(Tweens()
                    .MoveX(t, 1.f, 1.f)
                    .SetEase(Ease::Linear)
                    .OnStart(Note("moveA start"))
                    .OnComplete(Note("moveA done")))
        .Join(Tweens().Scale(t, 2.f, 0.5f).OnComplete(Note("scale done")))
        .AppendCallback(Note("callback"))
        .AppendInterval(0.5f)
        .Append(Tweens()
                    .MoveX(t, 3.f, 1.f)
                    .SetEase(Ease::Linear)
                    .OnStart(Note("moveB start"))
                    .OnComplete(Note("moveB done")))
        .InsertCallback(0.25f, Note("inserted"))
        .Insert(1.2f, Tweens().Virtual(0.f, 1.f, 0.1f, [](float) {}).OnComplete(Note("virtual done")))
        .OnStart(Note("seq start"))
        .OnComplete(Note("seq done"))
        .OnKill(Note("seq kill"));
    EXPECT_FLOAT_EQ(clock.Duration(), 2.5f);
    Step(40, kDt);  // 2 s
    // The second move read its start where the first one ended.
    EXPECT_NEAR(t.Position().x, 2.f, 1e-4f);
    EXPECT_EQ(t.LocalScale(), glm::vec3(2.f));
    Step(10, kDt);
    EXPECT_EQ(t.Position().x, 3.f);
    EXPECT_EQ(
        log, (std::vector<std::string>{"seq start@0", "moveA start@5", "inserted@25", "scale done@50",
                                       "moveA done@100", "callback@100", "virtual done@130",
                                       "moveB start@150", "moveB done@250", "seq done@250", "seq kill@250"}));
    EXPECT_TRUE(clock.IsComplete());
}

TEST_F(SequenceTest, CompletingRunsTheRestInOrderWithCallbacks) {
    engine::Transform& t = NewTransform();
    clock = Tweens().CreateSequence();
    clock.AppendCallback(Note("first"))
        .Append(Tweens().LocalMoveY(t, 2.f, 1.f).OnComplete(Note("up")))
        .AppendCallback(Note("middle"))
        .Append(Tweens().LocalMoveY(t, -1.f, 1.f).OnComplete(Note("down")).OnKill(Note("down kill")))
        .Join(Tweens().Scale(t, 0.f, 1.f))
        .OnComplete(Note("seq done"));
    Step(6, kDt);
    clock.Complete();
    EXPECT_EQ(t.LocalPosition().y, -1.f);
    EXPECT_EQ(t.LocalScale(), glm::vec3(0.f));
    EXPECT_EQ(log, (std::vector<std::string>{"first@5", "up@200", "middle@200", "down@200", "seq done@200",
                                             "down kill@200"}));

    // Completing one that never ran starts and finishes everything in it.
    log.clear();
    engine::Transform& other = NewTransform();
    clock = Tweens().CreateSequence();
    clock.Append(Tweens().MoveZ(other, 4.f, 1.f).OnStart(Note("start")).OnComplete(Note("done")))
        .SetDelay(3.f)
        .SetId(5);
    EXPECT_EQ(Tweens().CompleteById(5), 1);
    EXPECT_EQ(other.Position().z, 4.f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@100", "done@100"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenWithoutCompleting) {
    engine::Transform& t = NewTransform();
    int target = 0;
    clock = Tweens().CreateSequence();
    clock.Append(Tweens().MoveX(t, 1.f, 1.f).OnComplete(Note("move done")).OnKill(Note("move kill")))
        .AppendCallback(Note("callback"))
        .SetTarget(&target)
        .OnComplete(Note("seq done"))
        .OnKill(Note("seq kill"));
    Step(4, kDt);
    EXPECT_EQ(Tweens().Kill(&target), 1);
    const glm::vec3 frozen = t.Position();
    Step(40, kDt);
    EXPECT_EQ(t.Position(), frozen);
    EXPECT_EQ(log, (std::vector<std::string>{"move kill@20", "seq kill@20"}));
    EXPECT_FALSE(clock.IsComplete());
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    const struct {
        LoopType type;
        float last;
        int callbacks;  // a yoyo crosses the callback on the way back too
    } cases[] = {{LoopType::Restart, 3.f, 2}, {LoopType::Yoyo, 0.f, 2}};
    for (const auto& c : cases) {
        engine::Transform& t = NewTransform();
        int callbacks = 0;
        int completions = 0;
        int childCompletions = 0;
        clock = Tweens().CreateSequence();
        clock
            .Append(
                Tweens().MoveX(t, 1.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++childCompletions; }))
            .AppendCallback([&] { ++callbacks; })
            .Append(Tweens().MoveX(t, 3.f, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completions; });
        Step(25, kDt);  // 1.25 s: a quarter into the second loop
        EXPECT_NEAR(t.Position().x, c.type == LoopType::Restart ? 0.5f : 2.f, 1e-4f);
        Step(15, kDt);
        EXPECT_EQ(t.Position().x, c.last);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(childCompletions, c.type == LoopType::Restart ? 2 : 1);
    }
}

TEST_F(SequenceTest, TheSequenceOwnsTheTimingOfItsChildren) {
    // The sequence's update mode, delay and ease drive everything in it.
    engine::Time::SetTimeScale(0.f);
    float value = -1.f;
    clock = Tweens().CreateSequence();
    clock
        .Append(
            Tweens().Virtual(0.f, 1.f, 1.f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetDelay(0.5f))
        .PrependInterval(0.5f)
        .SetDelay(0.5f)
        .SetUpdate(true)
        .SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(clock.Duration(), 2.f);
    Step(10, kDt);  // the delay
    EXPECT_EQ(value, -1.f);
    Step(20, kDt);  // 1 s of the timeline, but InQuad holds its playhead at 0.5 s
    EXPECT_EQ(value, -1.f);
    Step(10, kDt);  // 1.5 s: InQuad of 0.75 is 0.5625, the playhead at 1.125 s
    EXPECT_NEAR(value, 0.125f, 1e-4f);
    Step(10, kDt);
    EXPECT_EQ(value, 1.f);
}

TEST_F(SequenceTest, SequencesNestAndChildrenCannotBeSteeredOnTheirOwn) {
    engine::Transform& t = NewTransform();
    auto child = Tweens().MoveX(t, 1.f, 0.5f).SetEase(Ease::Linear);
    auto inner = Tweens().CreateSequence();
    inner.Append(child).AppendCallback(Note("inner end"));
    clock = Tweens().CreateSequence();
    clock.AppendInterval(0.5f).Append(inner).AppendCallback(Note("outer end"));
    child.Kill();
    child.Pause();
    inner.Complete();
    EXPECT_TRUE(child.IsActive());
    Step(15, kDt);
    EXPECT_NEAR(t.Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    Step(5, kDt);
    EXPECT_EQ(t.Position().x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner end@100", "outer end@100"}));
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, BuildingIsRefusedOnceStartedOrForTweensElsewhere) {
    engine::Transform& t = NewTransform();
    auto running = Tweens().MoveX(t, 1.f, 1.f);
    Step(1, kDt);
    clock = Tweens().CreateSequence();
    clock.Append(running);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Sequence: refused"));
    auto taken = Tweens().Scale(t, 2.f, 1.f);
    clock.Append(taken);
    auto other = Tweens().CreateSequence();
    other.Append(taken);
    clock.Append(clock);
    EXPECT_FLOAT_EQ(clock.Duration(), 1.f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.f);
    Step(1, kDt);
    Logs().Clear();
    clock.AppendInterval(1.f);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "can only be built before it starts"));
    EXPECT_FLOAT_EQ(clock.Duration(), 1.f);
}

TEST_F(SequenceTest, AChildWhoseObjectIsDestroyedDropsOutAndTheRestPlaysOn) {
    engine::Transform& doomed = NewTransform();
    engine::Transform& kept = NewTransform();
    clock = Tweens().CreateSequence();
    clock.Append(Tweens().MoveX(doomed, 1.f, 1.f).OnComplete(Note("doomed done")).OnKill(Note("doomed kill")))
        .Join(Tweens().MoveX(kept, 1.f, 1.f))
        .AppendCallback(Note("after"))
        .OnComplete(Note("seq done"));
    Step(5, kDt);
    engine::Object::DestroyImmediate(&doomed.GetGameObject());
    Step(20, kDt);
    EXPECT_EQ(kept.Position().x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"doomed kill@30", "after@100", "seq done@100"}));
}

}  // namespace
