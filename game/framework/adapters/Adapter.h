#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/TypeName.h"
#include "game/framework/adapters/AdapterAttribute.h"
#include "game/framework/adapters/IAdapter.h"

namespace Vantor::Quellan::Runtime {

// The registry of value adapters. An adapter is found by its handle and model types through the
// key "Adapter_" + handle full name + "_" + model full name [+ "_" + flag], loaded from the asset
// catalog on first use and kept for the rest of the run. The adapters themselves are registered in
// code under those keys (Register), so the set of adapters is closed.
class Adapter {
public:
    // A type as the keys name it.
    struct Type {
        std::string FullName;

        template <class T>
        static Type Of() {
            return {engine::FullTypeName<T>()};
        }
        // The model type of adapters that take any model (or none): std::any.
        static Type Object() { return Of<std::any>(); }
    };

    static std::string Path(const Type& handleType, const Type& modelType);
    // The flag is appended even when it is empty (the key then ends in "_").
    static std::string Path(const Type& handleType, const Type& modelType, std::string_view flag);

    // The cached adapter, or else the loaded one (cached, and initialized once when it implements
    // IAdapterInitialize). Throws std::runtime_error("Missing Adapter at " + path) when the catalog
    // has no adapter there; nothing is cached then, so the next call tries again.
    static std::shared_ptr<IAdapter<>> Get(const std::string& path);
    static std::shared_ptr<IAdapter<>> Get(const Type& handleType);
    static std::shared_ptr<IAdapter<>> Get(const Type& handleType, const Type& modelType);
    // An empty flag means the key without a flag.
    static std::shared_ptr<IAdapter<>> Get(const Type& handleType, std::string_view flag);
    static std::shared_ptr<IAdapter<>> Get(const Type& handleType, const Type& modelType,
                                           std::string_view flag);

    // Typed forms: an adapter of another kind under the key throws std::bad_cast.
    template <class THandle, class TModel>
    static std::shared_ptr<IAdapter<THandle, TModel>> Get(std::string_view flag = {}) {
        return As<IAdapter<THandle, TModel>>(Get(Type::Of<THandle>(), Type::Of<TModel>(), flag));
    }
    template <class THandle>
    static std::shared_ptr<IAdapter<THandle>> Get(std::string_view flag = {}) {
        return As<IAdapter<THandle>>(Get(Type::Of<THandle>(), Type::Object(), flag));
    }

    // A text model would read as a flag, so models are never texts.
    template <class THandle, class TModel>
    requires(!std::convertible_to<const TModel&, std::string_view>) static void Bind(
        THandle* handle, const TModel& model, std::string_view flag = {}) {
        Get(Type::Of<THandle>(), Type::Of<TModel>(), flag)->Bind(std::any(handle), std::any(model));
    }
    // No model.
    template <class THandle>
    static void Bind(THandle* handle, std::string_view flag = {}) {
        Get(Type::Of<THandle>(), flag)->Bind(std::any(handle), std::any());
    }

    // Like Bind, with the types of the arguments as given (C++ knows no other); a null pointer model
    // counts as the object type. The form with a model and a flag always appends the flag.
    template <class THandle>
    static void AnonymousBind(THandle* handle) {
        Get(Type::Of<THandle>(), Type::Object())->Bind(std::any(handle), std::any());
    }
    template <class THandle>
    static void AnonymousBind(THandle* handle, std::string_view flag) {
        Get(Type::Of<THandle>(), flag)->Bind(std::any(handle), std::any());
    }
    template <class THandle, class TModel>
    requires(!std::convertible_to<const TModel&, std::string_view>) static void AnonymousBind(
        THandle* handle, const TModel& model) {
        Get(Path(Type::Of<THandle>(), ModelType(model)))->Bind(std::any(handle), ModelValue(model));
    }
    template <class THandle, class TModel>
    requires(!std::convertible_to<const TModel&, std::string_view>) static void AnonymousBind(
        THandle* handle, const TModel& model, std::string_view flag) {
        Get(Path(Type::Of<THandle>(), ModelType(model), flag))->Bind(std::any(handle), ModelValue(model));
    }

    // Empties the cache.
    static void Clean();

    // The catalog's adapter under `path`; throws "Missing Adapter at " + path when there is none.
    static std::shared_ptr<IAdapter<>> Load(const std::string& path);

    // Puts an instance of TAdapter into the catalog under the key its AdapterAttribute names, or
    // else under its own handle and model types without a flag.
    template <class TAdapter>
    requires std::derived_from<TAdapter, IAdapter<>> && std::default_initializable<TAdapter>
    static void Register(engine::AssetCatalog& catalog) {
        std::string key;
        if constexpr (requires { TAdapter::kAdapterAttribute; }) {
            using Attribute = std::remove_cvref_t<decltype(TAdapter::kAdapterAttribute)>;
            key = KeyOf(Type::Of<typename Attribute::handleType>(), Type::Of<typename Attribute::modelType>(),
                        TAdapter::kAdapterAttribute.flag);
        } else {
            key = Path(Type::Of<typename TAdapter::Handle>(), Type::Of<typename TAdapter::Model>());
        }
        catalog.RegisterAsset<IAdapter<>>(key, std::make_shared<TAdapter>());
    }

private:
    static std::string KeyOf(const Type& handleType, const Type& modelType, std::string_view flag);

    template <class TInterface>
    static std::shared_ptr<TInterface> As(const std::shared_ptr<IAdapter<>>& adapter) {
        auto typed = std::dynamic_pointer_cast<TInterface>(adapter);
        if (!typed) {
            throw std::bad_cast();
        }
        return typed;
    }

    template <class TModel>
    static Type ModelType(const TModel& model) {
        if constexpr (std::is_pointer_v<TModel>) {
            if (model == nullptr) {
                return Type::Object();
            }
        }
        return Type::Of<TModel>();
    }
    template <class TModel>
    static std::any ModelValue(const TModel& model) {
        if constexpr (std::is_pointer_v<TModel>) {
            if (model == nullptr) {
                return {};
            }
        }
        return std::any(model);
    }

    static std::unordered_map<std::string, std::shared_ptr<IAdapter<>>>& adapters();
};

}  // namespace Vantor::Quellan::Runtime
