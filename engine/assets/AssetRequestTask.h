#pragma once

#include <memory>

#include "engine/assets/AssetRequest.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

// Awaits a catalog request; true when it succeeded (its Result() then holds the asset).
template <class T>
Task<bool> AwaitRequest(std::shared_ptr<AssetRequest<T>> request) {
    TaskCompletionSource<bool> done;
    request->OnCompleted(
        [done](AssetRequest<T>& finished) mutable { done.TrySetResult(finished.Succeeded()); });
    co_return co_await done.GetTask();
}

}  // namespace engine
