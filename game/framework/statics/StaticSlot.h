#pragma once

#include <utility>

#include "game/framework/statics/StaticSlots.h"

namespace framework {

// One static value of the framework (a service slot, a root object, a hub). Declared `constinit`, it
// exists before any code runs, whatever the order of static initialisation; it joins StaticSlots on
// its first write, so ResetAll can empty it again.
template <class V>
class StaticSlot {
public:
    constexpr StaticSlot() = default;
    StaticSlot(const StaticSlot&) = delete;
    StaticSlot& operator=(const StaticSlot&) = delete;

    StaticSlot& operator=(V value) {
        Mutable() = std::move(value);
        return *this;
    }

    const V& Get() const { return value_; }
    operator const V&() const { return value_; }
    // For a pointer or pointer-like value: slot->Member().
    const V& operator->() const { return value_; }

    V& Mutable() {
        if (!tracked_) {
            tracked_ = true;
            StaticSlots::Track(&ResetSlot, this);
        }
        return value_;
    }

private:
    static void ResetSlot(void* slot) {
        // Taken out first, so a destructor that the old value runs sees this slot empty.
        [[maybe_unused]] V old = std::exchange(static_cast<StaticSlot*>(slot)->value_, V{});
    }

    V value_{};
    bool tracked_ = false;
};

}  // namespace framework
