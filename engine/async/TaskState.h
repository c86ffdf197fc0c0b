#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/IntrusiveList.h"

namespace engine::detail {

// One coroutine waiting for a task; it lives in the waiter's frame and leaves the list when that
// frame is destroyed, so a completing task never resumes a frame that is gone.
struct TaskContinuation : IntrusiveNode {
    std::coroutine_handle<> handle;
};

// What a Task and its producer (a coroutine or a TaskCompletionSource) share.
class TaskStateBase {
public:
    enum class Status { Running, Succeeded, Faulted, Canceled };

    Status GetStatus() const { return status_; }
    bool IsDone() const { return status_ != Status::Running; }
    const std::exception_ptr& Error() const { return error_; }
    // Rethrows the fault or the cancellation; does nothing for a success.
    void ThrowIfFailed() const;

    void AddContinuation(TaskContinuation& waiter) { waiters_.PushBack(waiter); }

    // Record the end; returns false when the task had already ended.
    bool MarkSucceeded();
    bool MarkFailed(std::exception_ptr error);

    // Reports a fault of a forgotten task and resumes the waiters; the last one is returned
    // instead of resumed, so a finishing coroutine can transfer to it.
    std::coroutine_handle<> Finish();

    void Forget();

private:
    void ReportIfUnobserved() const;

    IntrusiveList<TaskContinuation> waiters_;
    std::exception_ptr error_;
    Status status_ = Status::Running;
    bool forgotten_ = false;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    bool SetValue(U&& value) {
        if (IsDone()) {
            return false;
        }
        value_.emplace(std::forward<U>(value));
        return MarkSucceeded();
    }
    const T& Value() const {
        ThrowIfFailed();
        return *value_;
    }
    // What an awaiter receives: a copy, so other readers still see the value, unless T only moves.
    T Take() {
        ThrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *value_;
        } else {
            return std::move(*value_);
        }
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool SetValue() { return MarkSucceeded(); }
    void Value() const { ThrowIfFailed(); }
    void Take() { ThrowIfFailed(); }
};

}  // namespace engine::detail
