#pragma once

#include "game/framework/services/ClassAttribute.h"

namespace Vantor::Dravo::Runtime {

class TypeUtility {
public:
    TypeUtility() = delete;

    // Whether Class carries a TAttribute (see ClassAttribute), handed out through attribute. Only the
    // class itself is searched: C++ cannot list a class's bases.
    template <class TAttribute, class Class>
    static bool TryGetCustomAttribute(TAttribute& attribute) {
        if constexpr (requires { ClassAttribute<TAttribute, Class>::value; }) {
            attribute = ClassAttribute<TAttribute, Class>::value;
            return true;
        } else {
            return false;
        }
    }
};

}  // namespace Vantor::Dravo::Runtime
