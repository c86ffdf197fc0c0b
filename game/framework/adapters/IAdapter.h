#pragma once

#include <any>
#include <stdexcept>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace Vantor::Quellan::Runtime {

// IAdapter<> is the untyped adapter; IAdapter<H, M> binds a model of type M into a handle of type
// H; IAdapter<H> binds a handle that needs no model.
template <class... Types>
class IAdapter;

// Untyped arguments: the handle as an H* (empty for none), the model as its value (empty for none).
template <>
class IAdapter<> {
public:
    virtual ~IAdapter() = default;
    virtual void Bind(const std::any& handle, const std::any& model) = 0;
};

template <class H, class M>
class IAdapter<H, M> : public IAdapter<> {
public:
    using Handle = H;
    using Model = M;

    // A handle or model of another type throws std::bad_any_cast; a missing model throws
    // std::invalid_argument unless M can be none (a pointer, or std::any for "any object").
    void Bind(const std::any& handle, const std::any& model) override {
        Bind(HandleOf(handle), ModelOf(model));
    }
    virtual void Bind(H* handle, const M& model) = 0;

protected:
    static H* HandleOf(const std::any& handle) {
        return handle.has_value() ? std::any_cast<H*>(handle) : nullptr;
    }

    static M ModelOf(const std::any& model) {
        if constexpr (std::is_same_v<M, std::any>) {
            return model;
        } else if constexpr (std::is_pointer_v<M>) {
            return model.has_value() ? std::any_cast<M>(model) : nullptr;
        } else {
            if (!model.has_value()) {
                throw std::invalid_argument("Adapter for " + engine::FullTypeName<M>() +
                                            " was given no model");
            }
            return std::any_cast<M>(model);
        }
    }
};

// The model, whatever it is, is ignored.
template <class H>
class IAdapter<H> : public IAdapter<H, std::any> {
public:
    void Bind(const std::any& handle, const std::any&) override {
        Bind(IAdapter<H, std::any>::HandleOf(handle));
    }
    void Bind(H* handle, const std::any&) override { Bind(handle); }
    virtual void Bind(H* handle) = 0;
};

}  // namespace Vantor::Quellan::Runtime
