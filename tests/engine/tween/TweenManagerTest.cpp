#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TweenManager.h"
#include "support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Frames are cut to 1/3 s by the engine, so longer spans are stepped in quarters.
class TweenManagerTest : public testing_support::TestWorld {
protected:
    engine::TweenManager& Tweens() { return GetEngine().Tweens(); }
    engine::GameObject& NewObject(const glm::vec3& position = glm::vec3(0.f)) {
        engine::GameObject* object = engine::GameObject::Create("tweened");
        object->GetTransform().SetPosition(position);
        return *object;
    }
};

TEST_F(TweenManagerTest, MoveEndsExactlyOnTheFrameItsDurationIsReached) {
    // 0.02 s frames add up to a hair under one second in floats; the end must still come on time.
    const struct {
        double dt;
        int frames;
    } cases[] = {{1.0 / 60.0, 60}, {0.02, 50}, {0.1, 10}, {1.0 / 30.0, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        engine::Transform& t = NewObject().GetTransform();
        int completions = 0;
        auto tween =
            Tweens().Move(t, {3.f, 6.f, -9.f}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Step(c.frames / 2, c.dt);
        ExpectNear(t.Position(), {1.5f, 3.f, -4.5f});
        Step(c.frames / 2 - 1, c.dt);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(completions, 0);
        Step(1, c.dt);
        EXPECT_EQ(t.Position(), glm::vec3(3.f, 6.f, -9.f));
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_FALSE(tween.IsActive());
        Step(3, c.dt);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, TheEaseShapesTheMoveAndTheDefaultIsOutQuad) {
    const struct {
        bool setEase;
        Ease ease;
        float half;
    } cases[] = {{false, Ease::Linear, 0.75f},
                 {true, Ease::Linear, 0.5f},
                 {true, Ease::InQuad, 0.25f},
                 {true, Ease::OutBack, 1.0876975f}};
    for (const auto& c : cases) {
        engine::Transform& t = NewObject().GetTransform();
        auto tween = Tweens().LocalMoveX(t, 10.f, 1.f);
        if (c.setEase) {
            tween.SetEase(c.ease);
        }
        Step(2, 0.25);
        EXPECT_NEAR(t.LocalPosition().x, 10.f * c.half, 1e-4f);
        Step(2, 0.25);
        EXPECT_EQ(t.LocalPosition().x, 10.f);
    }
}

TEST_F(TweenManagerTest, GenericValuesGoFromTheGetterReadingAtTheStartToTheEnd) {
    float alpha = 0.2f;
    glm::vec4 colour(1.f, 0.f, 0.f, 1.f);
    Tweens().To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    Tweens()
        .To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; },
                       glm::vec4(0.f, 0.f, 1.f, 0.f), 1.f)
        .SetEase(Ease::Linear);
    std::vector<float> seen;
    Tweens().Virtual(10.f, 20.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    alpha = 0.6f;  // read when the tween starts, not when it was made
    Step(2, 0.25);
    EXPECT_NEAR(alpha, 0.8f, 1e-6f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-6f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-6f);
    Step(2, 0.25);
    EXPECT_EQ(alpha, 1.f);
    EXPECT_EQ(colour, glm::vec4(0.f, 0.f, 1.f, 0.f));
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 15.f, 17.5f, 20.f}));
}

TEST_F(TweenManagerTest, DelayWaitsAndStartValuesAreReadWhenTheTweenStarts) {
    engine::Transform& t = NewObject().GetTransform();
    int starts = 0;
    auto tween =
        Tweens().MoveX(t, 10.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(1, 0.25);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(t.Position().x, 0.f);
    t.SetPosition({4.f, 1.f, 2.f});
    Step(2, 0.25);  // past the delay by a quarter of a second
    EXPECT_EQ(starts, 1);
    ExpectNear(t.Position(), {7.f, 1.f, 2.f});
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-6f);
    Step(1, 0.25);
    EXPECT_EQ(t.Position(), glm::vec3(10.f, 1.f, 2.f));
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenManagerTest, LoopsRestartOrPlayBackAndForth) {
    const struct {
        int loops;
        LoopType type;
        float atOneAndAQuarter;
        float last;
    } cases[] = {
        {3, LoopType::Restart, 2.5f, 10.f}, {2, LoopType::Yoyo, 7.5f, 0.f}, {3, LoopType::Yoyo, 7.5f, 10.f}};
    for (const auto& c : cases) {
        float value = -1.f;
        int completions = 0;
        auto tween = Tweens()
                         .Virtual(0.f, 10.f, 1.f, [&](float v) { value = v; })
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, c.type)
                         .OnComplete([&] { ++completions; });
        Step(5, 0.25);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-5f);
        Step(4 * c.loops - 6, 0.25);
        EXPECT_TRUE(tween.IsActive());
        Step(1, 0.25);
        EXPECT_EQ(value, c.last);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }

    // A frame across a loop end shows that end, then the new loop's time, and nothing between.
    std::vector<float> seen;
    Tweens().Virtual(0.f, 10.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).SetLoops(2);
    Step(8, 0.3);
    const std::vector<float> expected = {3.f, 6.f, 9.f, 10.f, 2.f, 5.f, 8.f, 10.f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-4f);
    }
}

TEST_F(TweenManagerTest, AnEndlessYoyoRunsUntilCompletedOrKilled) {
    float value = 0.f;
    int completions = 0;
    auto endless = Tweens()
                       .Virtual(0.f, 10.f, 1.f, [&](float v) { value = v; })
                       .SetEase(Ease::Linear)
                       .SetLoops(-1, LoopType::Yoyo)
                       .OnComplete([&] { ++completions; });
    EXPECT_EQ(endless.Duration(true), std::numeric_limits<float>::infinity());
    Step(45, 0.25);  // 11.25 s: the twelfth loop, which runs backwards
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_TRUE(endless.IsPlaying());
    endless.Complete();
    EXPECT_EQ(value, 10.f);  // where a forward loop ends
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(endless.IsComplete());

    auto killed = Tweens().Virtual(0.f, 1.f, 1.f, [](float) {}).SetLoops(-1);
    Step(10, 0.25);
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(killed.IsComplete());
}

TEST_F(TweenManagerTest, UnscaledTweensRunWhileScaledTimeStandsStill) {
    engine::Time::SetTimeScale(0.f);
    engine::Transform& scaled = NewObject().GetTransform();
    engine::Transform& unscaled = NewObject().GetTransform();
    auto standing = Tweens().MoveX(scaled, 1.f, 1.f);
    Tweens().MoveX(unscaled, 1.f, 1.f).SetUpdate(true);
    int realCalls = 0;
    int gameCalls = 0;
    Tweens().DelayedCall(
        0.5f, [&] { ++realCalls; }, true);
    Tweens().DelayedCall(0.5f, [&] { ++gameCalls; });
    Step(60);
    EXPECT_EQ(unscaled.Position().x, 1.f);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(scaled.Position().x, 0.f);
    EXPECT_EQ(standing.Elapsed(), 0.f);
    EXPECT_EQ(gameCalls, 0);

    engine::Time::SetTimeScale(2.f);
    Step(30);
    EXPECT_EQ(scaled.Position().x, 1.f);
    EXPECT_EQ(gameCalls, 1);
}

class MakesATweenInUpdate : public engine::Component {
public:
    void Update() override {
        if (!made.IsActive() && !made.IsComplete()) {
            made =
                engine::Engine::Current().Tweens().LocalMoveX(GetTransform(), 1.f, 1.f).SetEase(Ease::Linear);
        }
    }
    engine::Tween made;
};

TEST_F(TweenManagerTest, TweensMadeBeforeTheTweenPhaseRunThatFrameAndOnesMadeDuringItWaitANextFrame) {
    auto* maker = NewObject().AddComponent<MakesATweenInUpdate>();
    Step(1, 0.25);
    EXPECT_NEAR(maker->made.Elapsed(), 0.25f, 1e-6f);
    EXPECT_NEAR(maker->GetTransform().LocalPosition().x, 0.25f, 1e-6f);

    engine::Tween second;
    Tweens().DelayedCall(0.f, [&] { second = Tweens().Virtual(0.f, 1.f, 1.f, [](float) {}); });
    Step(1, 0.25);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(second.Elapsed(), 0.f);
    Step(1, 0.25);
    EXPECT_NEAR(second.Elapsed(), 0.25f, 1e-6f);
}

TEST_F(TweenManagerTest, KillAndCompleteByTargetOrIdReachOnlyThoseTweens) {
    engine::Transform& a = NewObject().GetTransform();
    engine::Transform& b = NewObject().GetTransform();
    std::vector<std::string> log;
    auto note = [&log](std::string what) { return [&log, what] { log.push_back(what); }; };
    Tweens().MoveX(a, 10.f, 1.f).OnComplete(note("a move complete")).OnKill(note("a move kill"));
    Tweens().Scale(a, 2.f, 1.f).OnComplete(note("a scale complete"));
    Tweens().MoveX(b, 10.f, 1.f).SetEase(Ease::Linear).OnComplete(note("b complete")).OnKill(note("b kill"));
    Step(2, 0.25);
    EXPECT_EQ(Tweens().Kill(&a), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a move kill"}));
    const glm::vec3 frozen = a.Position();
    Step(1, 0.25);
    EXPECT_EQ(a.Position(), frozen);
    EXPECT_NEAR(b.Position().x, 7.5f, 1e-5f);

    log.clear();
    EXPECT_EQ(Tweens().Complete(&b), 1);
    EXPECT_EQ(b.Position().x, 10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"b complete", "b kill"}));
    EXPECT_EQ(Tweens().Complete(&b), 0);

    // Any pointer is a key; ids are a separate key.
    int owner = 0;
    int keyed = 0;
    int byId = 0;
    Tweens().DelayedCall(1.f, [&] { ++keyed; }).SetTarget(&owner);
    Tweens().DelayedCall(1.f, [&] { ++byId; }).SetId(7);
    EXPECT_EQ(Tweens().KillById(8), 0);
    EXPECT_EQ(Tweens().KillById(7), 1);
    EXPECT_EQ(Tweens().Complete(&owner), 1);
    Step(120);
    EXPECT_EQ(keyed, 1);
    EXPECT_EQ(byId, 0);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillAllCanCompleteEveryTween) {
    engine::Transform& t = NewObject().GetTransform();
    int completions = 0;
    Tweens().Move(t, {1.f, 2.f, 3.f}, 1.f).OnComplete([&] { ++completions; });
    Tweens().Scale(t, 3.f, 1.f).SetDelay(5.f).OnComplete([&] { ++completions; });
    EXPECT_EQ(Tweens().KillAll(true), 2);
    EXPECT_EQ(t.Position(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(t.LocalScale(), glm::vec3(3.f));
    EXPECT_EQ(completions, 2);
}

class Holder : public engine::Component {};

TEST_F(TweenManagerTest, ADestroyedTargetKillsItsTweensQuietly) {
    engine::GameObject& object = NewObject();
    engine::Transform& t = object.GetTransform();
    int completions = 0;
    int kills = 0;
    auto move =
        Tweens().Move(t, {5.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    // A value tween bound to a component dies with it too.
    float value = 0.f;
    auto* holder = object.AddComponent<Holder>();
    auto bound = Tweens().Virtual(0.f, 1.f, 1.f, [&](float v) { value = v; }).SetTarget(holder);
    Step(10);
    engine::Object::Destroy(&object);
    Step(1);  // gone at the end of this frame
    EXPECT_EQ(kills, 0);
    Step(1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move.IsComplete());
    EXPECT_FALSE(bound.IsActive());
    const float frozen = value;
    Step(60);
    EXPECT_EQ(value, frozen);
    // The transform's address is still only a key.
    EXPECT_EQ(Tweens().Complete(&t), 0);
}

TEST_F(TweenManagerTest, AnObjectDestroyedByACallbackMidFrameIsNotTouched) {
    engine::GameObject& doomed = NewObject();
    int kills = 0;
    int updates = 0;
    Tweens().Virtual(0.f, 1.f, 1.f, [&](float) {
        if (updates++ == 3) {
            engine::Object::DestroyImmediate(&doomed);
        }
    });
    Tweens().Scale(doomed.GetTransform(), 2.f, 1.f).OnKill([&] { ++kills; });
    Tweens().PunchPosition(doomed.GetTransform(), {1.f, 0.f, 0.f}, 1.f).SetDelay(0.5f).OnKill([&] {
        ++kills;
    });
    Step(60);
    EXPECT_EQ(kills, 2);
}

TEST_F(TweenManagerTest, AJumpArcsToThePowerAndLandsOnItsEnd) {
    for (int jumps : {1, 2}) {
        SCOPED_TRACE(jumps);
        engine::Transform& t = NewObject({0.f, 1.f, 0.f}).GetTransform();
        Tweens().Jump(t, {4.f, 1.f, 2.f}, 2.f, jumps, 1.f).SetEase(Ease::Linear);
        float peak = 0.f;
        float atHalf = 0.f;
        for (int frame = 1; frame <= 100; ++frame) {
            Step(1, 0.01);
            peak = std::max(peak, t.Position().y);
            if (frame == 50) {
                atHalf = t.Position().y;
                EXPECT_NEAR(t.Position().x, 2.f, 1e-4f);
            }
        }
        EXPECT_NEAR(peak, 3.f, 0.01f);
        EXPECT_NEAR(atHalf, jumps == 1 ? 3.f : 1.f, 1e-3f);
        EXPECT_EQ(t.Position(), glm::vec3(4.f, 1.f, 2.f));
    }
}

TEST_F(TweenManagerTest, APunchSwingsOutAndReturnsToTheStart) {
    engine::Transform& t = NewObject().GetTransform();
    engine::Time::SetTimeScale(0.f);
    Tweens().PunchScale(t, glm::vec3(0.3f), 0.25f, 2, 1.f).SetUpdate(true);
    float biggest = 1.f;
    for (int i = 0; i < 15; ++i) {
        Step();
        biggest = std::max(biggest, t.LocalScale().x);
    }
    EXPECT_GT(biggest, 1.2f);
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.f));

    // Without elasticity the swings stay on the punch's side of the start.
    engine::Transform& stiff = NewObject().GetTransform();
    Tweens().PunchPosition(stiff, {0.f, 1.f, 0.f}, 1.f, 10, 0.f).SetEase(Ease::Linear).SetUpdate(true);
    float lowest = 0.f;
    int swingsOut = 0;
    float previous = 0.f;
    for (int i = 0; i < 100; ++i) {
        Step(1, 0.01);
        const float y = stiff.LocalPosition().y;
        lowest = std::min(lowest, y);
        swingsOut += previous < 0.05f && y >= 0.05f;
        previous = y;
    }
    EXPECT_GE(lowest, 0.f);
    EXPECT_EQ(swingsOut, 5);  // ten half-waves, every second one backwards and flattened
    EXPECT_EQ(stiff.LocalPosition(), glm::vec3(0.f));
}

TEST_F(TweenManagerTest, AShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    engine::Transform& t = NewObject({1.f, 2.f, 3.f}).GetTransform();
    Tweens().ShakePosition(t, 0.5f, {0.f, 0.05f, 0.05f}, 10, 90.f, true);
    float widest = 0.f;
    for (int i = 0; i < 30; ++i) {
        Step();
        const glm::vec3 offset = t.LocalPosition() - glm::vec3(1.f, 2.f, 3.f);
        EXPECT_EQ(offset.x, 0.f);
        EXPECT_LE(std::abs(offset.y), 0.05f + 1e-6f);
        EXPECT_LE(std::abs(offset.z), 0.05f + 1e-6f);
        widest = std::max(widest, glm::length(offset));
    }
    EXPECT_GT(widest, 0.01f);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1.f, 2.f, 3.f));
}

TEST_F(TweenManagerTest, APathPassesThroughItsPointsAtAnEvenSpeed) {
    engine::Transform& t = NewObject().GetTransform();
    const std::vector<glm::vec3> points = {{1.f, 0.f, 0.f}, {1.f, 0.f, 1.f}, {3.f, 0.f, 1.f}};
    Tweens().Path(t, points, 2.f).SetEase(Ease::Linear);
    std::vector<float> closest(points.size(), 1e9f);
    float slowest = 1e9f;
    float fastest = 0.f;
    glm::vec3 previous = t.Position();
    for (int i = 0; i < 200; ++i) {
        Step(1, 0.01);
        const glm::vec3 now = t.Position();
        for (std::size_t p = 0; p < points.size(); ++p) {
            closest[p] = std::min(closest[p], glm::length(now - points[p]));
        }
        slowest = std::min(slowest, glm::length(now - previous));
        fastest = std::max(fastest, glm::length(now - previous));
        previous = now;
    }
    for (float distance : closest) {
        EXPECT_LT(distance, 0.02f);
    }
    EXPECT_LT(fastest / slowest, 1.05f);  // steps across a sample corner are chords
    EXPECT_EQ(t.Position(), points.back());
}

TEST_F(TweenManagerTest, RotationsTurnTheShortWayOrSpinPast360) {
    engine::Transform& fast = NewObject().GetTransform();
    engine::Transform& spin = NewObject().GetTransform();
    engine::Transform& shortest = NewObject().GetTransform();
    Tweens().Rotate(fast, glm::vec3(0.f, 90.f, 0.f), 1.f).SetEase(Ease::Linear);
    Tweens()
        .LocalRotate(spin, glm::vec3(0.f, 0.f, -360.f), 1.f, engine::RotateMode::Beyond360)
        .SetEase(Ease::Linear);
    Tweens().LocalRotate(shortest, glm::vec3(0.f, 0.f, -360.f), 1.f).SetEase(Ease::Linear);
    Step(2, 0.25);
    EXPECT_NEAR(engine::math::Angle(fast.Rotation(), glm::quat(1.f, 0.f, 0.f, 0.f)), 45.f, 0.01f);
    EXPECT_NEAR(engine::math::Angle(spin.LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f)), 180.f, 0.01f);
    EXPECT_NEAR(engine::math::Angle(shortest.LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f)), 0.f, 0.01f);
    Step(2, 0.25);
    EXPECT_NEAR(engine::math::Angle(fast.Rotation(), engine::math::Euler({0.f, 90.f, 0.f})), 0.f, 0.01f);
    EXPECT_NEAR(engine::math::Angle(spin.LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f)), 0.f, 0.01f);
}

TEST_F(TweenManagerTest, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
    std::vector<std::string> log;
    engine::Tween b;
    engine::Tween c;
    engine::Tween made;
    auto a = Tweens().Virtual(0.f, 1.f, 0.5f, [&](float) {
        if (b.IsActive()) {
            b.Kill();
            made = Tweens().Virtual(0.f, 1.f, 5.f, [&](float) { log.push_back("made update"); });
            made.OnKill([&] { log.push_back("made kill"); });
        }
    });
    a.OnComplete([&] { Tweens().KillAll(); });
    b = Tweens().Virtual(0.f, 1.f, 1.f, [&](float) { log.push_back("b update"); }).OnKill([&] {
        log.push_back("b kill");
    });
    c = Tweens().Virtual(0.f, 1.f, 1.f, [&](float) {
        log.push_back("c update");
        c.Kill();
    });
    c.OnKill([&] { log.push_back("c kill"); });
    Step(1, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"b kill", "c update", "c kill"}));
    log.clear();
    Step(1, 0.25);  // a completes and kills everything left
    EXPECT_EQ(log, (std::vector<std::string>{"made kill"}));
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    Step(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenManagerTest, PauseHoldsTheTweenAndPlayCarriesOn) {
    engine::Transform& t = NewObject().GetTransform();
    auto tween = Tweens().MoveX(t, 1.f, 1.f).SetEase(Ease::Linear);
    Step(1, 0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Step(10, 0.25);
    EXPECT_NEAR(t.Position().x, 0.25f, 1e-6f);
    tween.Play();
    Step(3, 0.25);
    EXPECT_EQ(t.Position().x, 1.f);
}

TEST_F(TweenManagerTest, HandlesStaySafeAndTellHowTheTweenEnded) {
    engine::Tween nothing;
    EXPECT_FALSE(nothing.IsActive());
    nothing.SetEase(Ease::InQuad).SetLoops(2).Pause().Kill(true);

    int completions = 0;
    std::vector<bool> ends;
    auto done = Tweens().Virtual(0.f, 1.f, 0.5f, [](float) {}).OnComplete([&] { ++completions; });
    done.OnEnd([&](bool completed) { ends.push_back(completed); });
    auto killed = Tweens().Virtual(0.f, 1.f, 5.f, [](float) {});
    killed.OnEnd([&](bool completed) { ends.push_back(completed); });
    Step(2, 0.25);
    killed.Kill();
    Step(3);  // both are freed by now
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    EXPECT_TRUE(done.IsComplete());
    EXPECT_FALSE(done.IsActive());
    EXPECT_FALSE(killed.IsComplete());
    done.SetDelay(1.f).OnComplete([&] { completions += 10; }).Complete();
    done.Kill(true);
    EXPECT_EQ(completions, 1);
    done.OnEnd([&](bool completed) { ends.push_back(completed); });  // runs at once
    EXPECT_EQ(ends, (std::vector<bool>{true, false, true}));
}

}  // namespace
