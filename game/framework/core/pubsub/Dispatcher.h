#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/core/pubsub/Action.h"

namespace Simple::PubSub {

namespace detail {

// The chains of one callback signature by event name, for the whole run.
template <class... Args>
class Chains {
public:
    static void Add(const std::string& name, const Action<Args...>& action) {
        auto& chain = actions()[name];
        if (action) {
            chain.push_back(action);
        }
    }

    // The last occurrence; an emptied chain stays, empty.
    static void Remove(const std::string& name, const Action<Args...>& action) {
        const auto found = actions().find(name);
        if (found == actions().end()) {
            return;
        }
        auto& chain = found->second;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (*it == action) {
                chain.erase(std::next(it).base());
                return;
            }
        }
    }

    // In the order added. A callback that changes the chain changes the next dispatch, not this one.
    template <class... Values>
    static void Dispatch(const std::string& name, Values&&... values) {
        const auto found = actions().find(name);
        if (found == actions().end() || found->second.empty()) {
            return;
        }
        const std::vector<Action<Args...>> chain = found->second;
        for (const auto& action : chain) {
            action(values...);
        }
    }

private:
    static std::unordered_map<std::string, std::vector<Action<Args...>>>& actions() {
        static std::unordered_map<std::string, std::vector<Action<Args...>>> chains;
        return chains;
    }
};

}  // namespace detail

// Named events: Dispatcher<> for callbacks without arguments, Dispatcher<T> for callbacks taking one
// T. The chains live for the whole run and are never cleared.
template <class... T>
class Dispatcher;

template <>
class Dispatcher<> {
public:
    // Appends the action to the chain under `name`; then, when asked to and the action is not none,
    // calls it once.
    static void Add(const std::string& name, const Action<>& action, bool invokeImmediately = false) {
        detail::Chains<>::Add(name, action);
        if (action && invokeImmediately) {
            action();
        }
    }
    static void Remove(const std::string& name, const Action<>& action) {
        detail::Chains<>::Remove(name, action);
    }
    static void Dispatch(const std::string& eventName) { detail::Chains<>::Dispatch(eventName); }
};

template <class T>
class Dispatcher<T> {
public:
    static void Add(const std::string& name, const Action<T>& action) {
        detail::Chains<T>::Add(name, action);
    }
    // Appends, then calls the action with `arg` when it is not none.
    static void Add(const std::string& name, const Action<T>& action, const T& arg) {
        detail::Chains<T>::Add(name, action);
        if (action) {
            action(arg);
        }
    }
    static void Remove(const std::string& name, const Action<T>& action) {
        detail::Chains<T>::Remove(name, action);
    }
    static void Dispatch(const std::string& eventName, const T& arg) {
        detail::Chains<T>::Dispatch(eventName, arg);
    }
};

}  // namespace Simple::PubSub
