#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>

namespace Simple::PubSub {

// A callback that knows what it calls, so a chain can take "the same action" out again: two actions
// are equal when they call the same free function, the same method on the same object, or were made
// with the same identity. A default one is none.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(void (*function)(Args...)) : call_(function) {
        if (function) {
            std::memcpy(method_.data(), &function, sizeof function);
        }
    }
    template <class T>
    Action(T* target, void (T::*method)(Args...))
        : call_([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
          target_(target) {
        static_assert(sizeof method <= sizeof(Method), "member pointers fit the identity");
        std::memcpy(method_.data(), &method, sizeof method);
    }

    // Any callable, told apart by the identity the caller gives it (one per distinct callback).
    template <class F>
    static Action Of(const void* identity, F&& callable) {
        Action action;
        action.call_ = std::forward<F>(callable);
        action.target_ = identity;
        return action;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

    friend bool operator==(const Action& a, const Action& b) {
        return static_cast<bool>(a.call_) == static_cast<bool>(b.call_) && a.target_ == b.target_ &&
               a.method_ == b.method_;
    }

private:
    struct Probe {
        void Member();
    };
    using Method = std::array<unsigned char, sizeof(void (Probe::*)())>;

    std::function<void(Args...)> call_;
    const void* target_ = nullptr;
    Method method_{};
};

}  // namespace Simple::PubSub
