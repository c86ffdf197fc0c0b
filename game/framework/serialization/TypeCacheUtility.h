#pragma once

#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "game/framework/serialization/EntryTypes.h"

namespace Sarnel::Serialization {

// The choices a type picker offers for a bridged field of element type TBase: the plain classes that
// may stand there, which are the ones registered in EntryTypes<TBase> (there is no scan of the program
// in C++). Lists are kept per base type once made.
class TypeCacheUtility {
public:
    TypeCacheUtility() = delete;

    static inline const std::type_info& EngineObjectType = typeid(engine::Object);
    static inline std::map<std::type_index, std::vector<const std::type_info*>> typesMap;

    template <class TBase>
    static const std::vector<const std::type_info*>& Children() {
        auto [it, made] = typesMap.try_emplace(typeid(TBase));
        if (made) {
            it->second = EntryTypes<TBase>::Types();
        }
        return it->second;
    }

    // No type first, then TBase itself when a live engine object is given, then the children.
    template <class TBase>
    static std::vector<const std::type_info*> Parentage(const engine::Object* engineObject) {
        std::vector<const std::type_info*> types{nullptr};
        if (engineObject && engineObject->IsAlive()) {
            types.push_back(&typeid(TBase));
        }
        const auto& children = Children<TBase>();
        types.insert(types.end(), children.begin(), children.end());
        return types;
    }
};

}  // namespace Sarnel::Serialization
