#pragma once

#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Vantor::Core::Runtime {

// Scene components reachable by key. Each registers itself under `key` when it is created (set the
// key before that: in the constructor, or inside an engine::ActivationBatch) and removes whatever the
// key holds when it is destroyed.
template <class T, class Key>
class MonoMultiton : public engine::Component {
public:
    Key key{};

    static bool TryGet(const Key& key, T*& value) {
        const auto found = m_instances().find(key);
        value = found == m_instances().end() ? nullptr : found->second.Get();
        return value != nullptr;
    }

    // Throws std::out_of_range for a key nothing is registered under.
    static T* Get(const Key& key) {
        T* value = nullptr;
        if (!TryGet(key, value)) {
            throw std::out_of_range("The key '" + KeyText(key) + "' is not registered with " +
                                    engine::FullTypeName<T>());
        }
        return value;
    }

    // A key already taken throws std::invalid_argument, and this component stays unregistered.
    // Derived classes that override these call them first.
    void Awake() override {
        if (!m_instances().emplace(key, engine::Ref<T>(static_cast<T*>(this))).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        KeyText(key));
        }
    }
    void OnDestroy() override { m_instances().erase(key); }

private:
    static std::map<Key, engine::Ref<T>>& m_instances() {
        static std::map<Key, engine::Ref<T>> instances;
        return instances;
    }

    static std::string KeyText(const Key& key) {
        if constexpr (std::convertible_to<const Key&, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<Key>) {
            return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
        } else if constexpr (std::is_arithmetic_v<Key>) {
            return std::to_string(key);
        } else {
            return "?";
        }
    }
};

}  // namespace Vantor::Core::Runtime
