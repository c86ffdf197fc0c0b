#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Sarnel::Serialization {

// One interface-typed element as a live field holds it: a plain object, shared with whoever else holds
// it, or an engine object (a component), watched without ownership, that reads as none once destroyed.
template <class T>
class Element {
public:
    Element() = default;
    Element(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> &&
        (!std::derived_from<U, engine::Object>)Element(std::shared_ptr<U> plainObject)
        : plain_(std::move(plainObject)) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, engine::Object> Element(U* engineObject)
        : engine_(engine::Ref<T>::Of(engineObject, engineObject)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Element(const engine::Ref<U>& engineObject)
        : engine_(engineObject) {}

    // An engine object known through an interface pointer, with the object that owns it.
    static Element OfEngineObject(const engine::Object* owner, T* pointer) {
        Element element;
        element.engine_ = engine::Ref<T>::Of(owner, pointer);
        return element;
    }

    T* Get() const { return plain_ ? plain_.get() : engine_.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True for an engine object, also after it has been destroyed.
    bool IsEngineObject() const { return engine_.LifeBlock() != nullptr; }
    const std::shared_ptr<T>& PlainObject() const { return plain_; }
    const engine::Ref<T>& EngineObject() const { return engine_; }

    friend bool operator==(const Element& a, const Element& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<T> plain_;
    engine::Ref<T> engine_;
};

}  // namespace Sarnel::Serialization

template <class T>
struct std::hash<Sarnel::Serialization::Element<T>> {
    std::size_t operator()(const Sarnel::Serialization::Element<T>& element) const noexcept {
        return std::hash<T*>{}(element.Get());
    }
};
