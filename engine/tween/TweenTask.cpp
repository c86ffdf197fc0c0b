#include "engine/tween/TweenTask.h"

#include "engine/async/TaskCompletionSource.h"

namespace engine {

Task<bool> AwaitTween(Tween tween, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<bool> ended;
    tween.OnEnd([ended](bool completed) mutable { ended.TrySetResult(completed); });
    // Cancel first, so the kill below cannot answer the wait as an ordinary end.
    auto registration = token.Register([ended, tween]() mutable {
        ended.TrySetCanceled();
        tween.Kill();
    });
    co_return co_await ended.GetTask();
}

}  // namespace engine
