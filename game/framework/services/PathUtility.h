#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "game/framework/services/PathAttribute.h"
#include "game/framework/services/TypeUtility.h"

namespace Vantor::Dravo::Runtime {

class PathUtility {
public:
    PathUtility() = delete;

    // Class's PathAttribute text; nullopt when it carries none.
    template <class Class>
    static std::optional<std::string> GetLocationAsset() {
        PathAttribute attribute;
        if (TypeUtility::TryGetCustomAttribute<PathAttribute, Class>(attribute)) {
            return std::string(attribute.assetPath);
        }
        return std::nullopt;
    }

    // Type -> asset key of every class that carries a PathAttribute.
    static inline std::unordered_map<std::type_index, std::string> Map;
    // Fills Map from the classes of the framework that carry one (there is no scan of the program in
    // C++, so they are listed in the source).
    static void InitializedOnLoad();
};

}  // namespace Vantor::Dravo::Runtime
