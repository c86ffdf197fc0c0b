#pragma once

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

// Ends when every task has ended. The results come in argument order (a Task<void> gives
// std::monostate in the tuple; all-void gives Task<void>). If any task failed, it rethrows, once
// all have ended, the first fault in argument order, or else OperationCanceled.
namespace detail {

template <class T>
using ResultSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class... Ts>
using WhenAllResult = std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<ResultSlot<Ts>...>>;

template <class T>
using WhenAllVectorResult = std::conditional_t<std::is_void_v<T>, void, std::vector<ResultSlot<T>>>;

// Keeps the first fault, and the first cancellation in case no task faulted.
class FailureCollector {
public:
    void Add(const TaskStateBase& state) {
        if (state.GetStatus() == TaskStateBase::Status::Faulted && !fault_) {
            fault_ = state.Error();
        } else if (state.GetStatus() == TaskStateBase::Status::Canceled && !cancel_) {
            cancel_ = state.Error();
        }
    }
    void ThrowIfAny() const {
        if (fault_ || cancel_) {
            std::rethrow_exception(fault_ ? fault_ : cancel_);
        }
    }

private:
    std::exception_ptr fault_;
    std::exception_ptr cancel_;
};

template <class T>
ResultSlot<T> TakeSlot(TaskState<T>& state) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return state.Take();
    }
}

}  // namespace detail

template <class... Ts>
requires(sizeof...(Ts) > 0) Task<detail::WhenAllResult<Ts...>> WhenAll(Task<Ts>... tasks) {
    const std::array<std::shared_ptr<detail::TaskStateBase>, sizeof...(Ts)> states{
        detail::TaskAccess::State(tasks)...};
    detail::FailureCollector failures;
    for (const auto& state : states) {
        co_await detail::CompletionAwaiter(state);
        failures.Add(*state);
    }
    failures.ThrowIfAny();
    if constexpr (!std::is_void_v<detail::WhenAllResult<Ts...>>) {
        co_return detail::WhenAllResult<Ts...>{detail::TakeSlot(*detail::TaskAccess::State(tasks))...};
    }
}

template <class T>
Task<detail::WhenAllVectorResult<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::FailureCollector failures;
    for (const Task<T>& task : tasks) {
        co_await detail::CompletionAwaiter(detail::TaskAccess::State(task));
        failures.Add(*detail::TaskAccess::State(task));
    }
    failures.ThrowIfAny();
    if constexpr (!std::is_void_v<T>) {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (const Task<T>& task : tasks) {
            results.push_back(detail::TaskAccess::State(task)->Take());
        }
        co_return results;
    }
}

}  // namespace engine
