#pragma once

#include <typeindex>

namespace Grindle::Runtime {

// Carried by a class (as Vantor::Dravo::Runtime::ClassAttribute<ReferenceByAttribute, Class>): `type`
// is referred to by the class.
struct ReferenceByAttribute {
    std::type_index type;
    operator std::type_index() const { return type; }
};

}  // namespace Grindle::Runtime
