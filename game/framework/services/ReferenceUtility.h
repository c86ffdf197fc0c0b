#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/TypeName.h"
#include "game/framework/services/ReferenceAttribute.h"
#include "game/framework/services/ReferenceByAttribute.h"
#include "game/framework/services/TypeUtility.h"

namespace Grindle::Runtime {

// Which type a type refers to, from the Reference and ReferenceBy attributes of the listed classes
// (C++ has no scan of the program; no class of the game carries either, so the game's map is empty).
class ReferenceUtility {
public:
    ReferenceUtility() = delete;

    static inline std::unordered_map<std::type_index, std::type_index> Map;

    // Rebuilds Map: ReferenceBy(X) on a class adds X -> the class, Reference(X) adds the class -> X.
    // A second entry for one key throws std::logic_error.
    template <class... Classes>
    static void OnAssembliesLoaded() {
        Map.clear();
        (AddAttributes<Classes>(), ...);
    }

    static std::optional<std::type_index> Reference(std::type_index type) {
        const auto found = Map.find(type);
        return found == Map.end() ? std::nullopt : std::optional<std::type_index>(found->second);
    }
    template <class Object>
    requires(!std::convertible_to<const Object&, std::type_index>) static std::optional<
        std::type_index> Reference(const Object& object) {
        return Reference(typeid(object));
    }

    static bool TryGetReference(std::type_index type, std::optional<std::type_index>& reference) {
        reference = Reference(type);
        return reference.has_value();
    }
    template <class Object>
    requires(!std::convertible_to<const Object&, std::type_index>) static bool TryGetReference(
        const Object& object, std::optional<std::type_index>& reference) {
        return TryGetReference(typeid(object), reference);
    }

private:
    template <class Class>
    static void AddAttributes() {
        using Vantor::Dravo::Runtime::TypeUtility;
        if (ReferenceByAttribute by{typeid(void)};
            TypeUtility::TryGetCustomAttribute<ReferenceByAttribute, Class>(by)) {
            Add(by, typeid(Class));
        }
        if (ReferenceAttribute to{typeid(void)};
            TypeUtility::TryGetCustomAttribute<ReferenceAttribute, Class>(to)) {
            Add(typeid(Class), to);
        }
    }

    static void Add(std::type_index key, std::type_index value) {
        if (!Map.emplace(key, value).second) {
            throw std::logic_error("ReferenceUtility: an item with the key " + engine::FullTypeName(key) +
                                   " has already been added");
        }
    }
};

}  // namespace Grindle::Runtime
