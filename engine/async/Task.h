#pragma once

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/TaskScheduler.h"
#include "engine/async/TaskState.h"

namespace engine {

// The result of an async routine (a coroutine returning Task<T> or Task<void>).
// - It starts at once: the body runs inside the call until its first suspension.
// - Ownership: the coroutine frame owns itself. It lives until the body ends, whether or not
//   anyone still holds a Task, and destroys itself then; the Task is only a shared view of the
//   outcome (copies see the same one). Frames still suspended when the engine goes are destroyed
//   by its TaskScheduler. Drop a Task you do not await with Forget(), so its faults are logged.
// - co_await resumes the awaiter when the task ends (several may wait) and gives the result or
//   rethrows the exception. A task ended by OperationCanceled counts as canceled, not faulted.
template <class T>
class [[nodiscard]] Task;

namespace detail {

struct TaskAccess;

// Destroys the ended frame, then hands over to the first waiter.
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        std::shared_ptr<TaskStateBase> state = handle.promise().state;
        handle.destroy();
        return state->Finish();
    }
    void await_resume() noexcept {}
};

template <class T>
struct PromiseCommon {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TrackedFrame frame;

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->MarkFailed(std::current_exception()); }
};

template <class T>
struct TaskPromise : PromiseCommon<T> {
    TaskPromise() {
        this->frame.handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
        TaskScheduler::Track(this->frame);
    }
    Task<T> get_return_object();
    template <class U = T>
    void return_value(U&& value) {
        this->state->SetValue(std::forward<U>(value));
    }
};

template <>
struct TaskPromise<void> : PromiseCommon<void> {
    TaskPromise() {
        frame.handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
        TaskScheduler::Track(frame);
    }
    Task<void> get_return_object();
    void return_void() { state->SetValue(); }
};

// Waits for a task to end without reading its outcome.
class CompletionAwaiter : public TaskContinuation {
public:
    explicit CompletionAwaiter(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}
    bool await_ready() const { return state_->IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) {
        handle = waiter;
        state_->AddContinuation(*this);
    }
    void await_resume() const {}

protected:
    std::shared_ptr<TaskStateBase> state_;
};

template <class T>
class TaskAwaiter : public CompletionAwaiter {
public:
    using CompletionAwaiter::CompletionAwaiter;
    T await_resume() { return static_cast<TaskState<T>&>(*state_).Take(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty task, for members assigned later; only Valid() may be asked of it.
    Task() = default;

    bool Valid() const { return state_ != nullptr; }
    // Ended in any way: with a result, a fault or a cancellation.
    bool IsCompleted() const { return state_->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == detail::TaskStateBase::Status::Succeeded; }
    bool IsFaulted() const { return Status() == detail::TaskStateBase::Status::Faulted; }
    bool IsCanceled() const { return Status() == detail::TaskStateBase::Status::Canceled; }

    // The result of an ended task (const T&, or nothing for Task<void>); rethrows its fault or
    // OperationCanceled, and throws std::logic_error while it runs.
    decltype(auto) Result() const { return state_->Value(); }

    // Nobody will await this: a fault is logged with Log::Error when it ends (at once if it has);
    // a cancellation ends quietly.
    void Forget() const {
        if (state_) {
            state_->Forget();
        }
    }

    detail::TaskAwaiter<T> operator co_await() const {
        if (!state_) {
            throw std::logic_error("Task: awaiting an empty task");
        }
        return detail::TaskAwaiter<T>(state_);
    }

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    detail::TaskStateBase::Status Status() const { return state_->GetStatus(); }

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

struct TaskAccess {
    template <class T>
    static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
    template <class T>
    static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
        return task.state_;
    }
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return TaskAccess::Make(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return TaskAccess::Make(state);
}

}  // namespace detail

}  // namespace engine
