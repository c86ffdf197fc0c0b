#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a scene object (or an interface it implements). It reads as empty once the
// object is destroyed, so a kept reference never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U* object)
        : life_(object ? object->Life() : nullptr), pointer_(object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : life_(other.LifeBlock()), pointer_(other.Get()) {}

    // For an interface pointer whose owner is a different Object subobject.
    static Ref Of(const Object* owner, T* pointer) {
        Ref ref;
        if (owner && pointer) {
            ref.life_ = owner->Life();
            ref.pointer_ = pointer;
        }
        return ref;
    }

    T* Get() const { return life_ && life_->object ? pointer_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        life_.reset();
        pointer_ = nullptr;
    }

    const std::shared_ptr<ObjectLife>& LifeBlock() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<ObjectLife> life_;
    T* pointer_ = nullptr;
};

}  // namespace engine
