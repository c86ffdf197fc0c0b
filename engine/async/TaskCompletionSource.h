#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/OperationCanceled.h"

namespace engine {

// A Task ended by hand, to await callback-driven work (a tween's end, a load, a popup's answer).
// Setting it resumes the awaiting routines inside the call. Copies share one task. A source
// dropped unset leaves its task running; routines awaiting it stay suspended until the engine
// goes. Set... throws std::logic_error when the task has already ended; TrySet... returns false.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return detail::TaskAccess::Make(state_); }

    // SetResult(value) for a Task<T>, SetResult() for a Task<void>.
    template <class... Args>
    bool TrySetResult(Args&&... value) {
        return Finished(state_->SetValue(std::forward<Args>(value)...));
    }
    bool TrySetException(std::exception_ptr error) { return Finished(state_->MarkFailed(std::move(error))); }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    template <class... Args>
    void SetResult(Args&&... value) {
        Require(TrySetResult(std::forward<Args>(value)...));
    }
    void SetException(std::exception_ptr error) { Require(TrySetException(std::move(error))); }
    void SetCanceled() { Require(TrySetCanceled()); }

private:
    bool Finished(bool ended) {
        if (ended) {
            auto keepAlive = state_;  // a waiter may drop this source
            keepAlive->Finish().resume();
        }
        return ended;
    }
    static void Require(bool ended) {
        if (!ended) {
            throw std::logic_error("TaskCompletionSource: the task has already ended");
        }
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
