#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTask.h"
#include "support/TestWorld.h"

namespace {

using TweenTaskTest = testing_support::TestWorld;

engine::Task<void> MoveThenMark(engine::Tween tween, engine::CancellationToken token, int& outcome) {
    try {
        outcome = co_await engine::AwaitTween(tween, token) ? 1 : 2;
    } catch (const engine::OperationCanceled&) {
        outcome = 3;
    }
}

}  // namespace

TEST_F(TweenTaskTest, AwaitedTweenReportsCompletionKillOrCancellation) {
    auto& transform = engine::GameObject::Create("mover")->GetTransform();
    engine::TweenManager& tweens = GetEngine().Tweens();

    int completed = 0;
    MoveThenMark(tweens.Move(transform, {1, 0, 0}, 0.5f), {}, completed).Forget();
    int killed = 0;
    auto doomed = tweens.Move(transform, {2, 0, 0}, 5.f);
    MoveThenMark(doomed, {}, killed).Forget();
    engine::CancellationTokenSource cancellation;
    int cancelled = 0;
    auto cancelledTween = tweens.Virtual(0.f, 1.f, 5.f, [](float) {});
    MoveThenMark(cancelledTween, cancellation.Token(), cancelled).Forget();

    Step(10);
    EXPECT_EQ(completed, 0);
    doomed.Kill();
    cancellation.Cancel();
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(cancelled, 3);
    EXPECT_FALSE(cancelledTween.IsActive());

    Step(30);
    EXPECT_EQ(completed, 1);
}
