#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/tween/TweenNode.h"

namespace engine {

// The value types a generic tween can drive; a colour is a vec4.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4>;

namespace detail {

// A value from a start to an end through a setter. With a getter the start is read when the
// tween starts; without one it is the given `from`.
template <TweenValue T>
class ValueTween final : public TweenNode {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, const T& from, const T& to)
        : getter_(std::move(getter)), setter_(std::move(setter)), from_(from), to_(to) {}

protected:
    void Begin() override {
        if (getter_) {
            from_ = getter_();
        }
    }
    void Apply(float time) override {
        const float f = Fraction(time);
        // This form is exact at both ends.
        setter_(from_ * (1.f - f) + to_ * f);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_;
    T to_;
};

}  // namespace detail
}  // namespace engine
