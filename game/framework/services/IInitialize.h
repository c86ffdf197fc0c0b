#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/framework/errors/NotImplementedError.h"
#include "game/framework/services/Container.h"

namespace Vantor::Dravo::Runtime {

// IInitialize<> is the start-up protocol of a service; IInitialize<T> is the form for services that
// need a context object, kept in Container<T>::Context (shared by every service bound to T).
template <class T = void>
class IInitialize;

template <>
class IInitialize<void> {
public:
    virtual ~IInitialize() = default;

    virtual bool NeedContext() const { return false; }
    virtual engine::GameObject* Context() const {
        throw framework::NotImplementedError(engine::FullTypeName(typeid(*this)) + ".Context");
    }
    virtual void SetContext(engine::GameObject*) {
        throw framework::NotImplementedError(engine::FullTypeName(typeid(*this)) + ".Context");
    }
    virtual void OnInitialize() = 0;
};

template <class T>
class IInitialize : public IInitialize<> {
public:
    bool NeedContext() const override { return true; }
    engine::GameObject* Context() const override { return Container<T>::Context.Get().Get(); }
    void SetContext(engine::GameObject* context) override {
        Container<T>::Context = engine::Ref<engine::GameObject>(context);
    }
    void OnInitialize() final { OnInitialize(Container<T>::Context.Get().Get()); }

    virtual void OnInitialize(engine::GameObject* context) = 0;
};

}  // namespace Vantor::Dravo::Runtime
