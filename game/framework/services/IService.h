#pragma once

#include "engine/core/TypeName.h"
#include "game/framework/errors/InvalidConversionError.h"
#include "game/framework/services/Container.h"

namespace Vantor::Dravo::Runtime {

// IService<> is the plain service protocol; IService<T> binds a service to the slot of T, which is the
// service's own class or an interface it answers for. A class implements one IService<T>.
template <class T = void>
class IService;

template <>
class IService<void> {
public:
    virtual ~IService() = default;
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
};

template <class T>
class IService : public IService<> {
public:
    // The last registration for T wins, silently.
    void Register() override {
        T* self = dynamic_cast<T*>(this);
        if (!self) {
            throw framework::InvalidConversionError(engine::FullTypeName(typeid(*this)),
                                                    engine::FullTypeName<T>());
        }
        Container<T>::Impl = self;
        registeredAs_ = self;
    }

    // Leaves a slot that another service has taken since as it is.
    void UnRegister() override {
        T* self = dynamic_cast<T*>(this);
        if (self && Container<T>::Impl.Get() == self) {
            Container<T>::Impl = nullptr;
        }
        registeredAs_ = nullptr;
    }

    // A service freed while it still fills its slot must not leave the slot dangling.
    ~IService() override {
        if (registeredAs_ && Container<T>::Impl.Get() == registeredAs_) {
            Container<T>::Impl = nullptr;
        }
    }

private:
    T* registeredAs_ = nullptr;
};

}  // namespace Vantor::Dravo::Runtime
