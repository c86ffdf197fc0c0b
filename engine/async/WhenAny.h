#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

// Ends as soon as one of the tasks ends, in any way, with that task's index (the lowest index
// when several have already ended). The other tasks go on; await them to read their outcomes.
namespace detail {

inline Task<void> SignalWhenDone(std::shared_ptr<TaskStateBase> state,
                                 TaskCompletionSource<std::size_t> winner, std::size_t index) {
    co_await CompletionAwaiter(std::move(state));
    winner.TrySetResult(index);
}

template <class Range>
Task<std::size_t> FirstToEnd(const Range& states) {
    if (states.empty()) {
        throw std::invalid_argument("WhenAny: no tasks given");
    }
    TaskCompletionSource<std::size_t> winner;
    std::size_t index = 0;
    for (const auto& state : states) {
        SignalWhenDone(state, winner, index++).Forget();
    }
    return winner.GetTask();
}

}  // namespace detail

template <class... Ts>
requires(sizeof...(Ts) > 0) Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
    const std::array<std::shared_ptr<detail::TaskStateBase>, sizeof...(Ts)> states{
        detail::TaskAccess::State(tasks)...};
    return detail::FirstToEnd(states);
}

template <class T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        states.push_back(detail::TaskAccess::State(task));
    }
    return detail::FirstToEnd(states);
}

}  // namespace engine
