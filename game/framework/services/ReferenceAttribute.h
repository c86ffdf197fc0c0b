#pragma once

#include <typeindex>

namespace Grindle::Runtime {

// Carried by a class (as Vantor::Dravo::Runtime::ClassAttribute<ReferenceAttribute, Class>): the
// class refers to `type`.
struct ReferenceAttribute {
    std::type_index type;
    operator std::type_index() const { return type; }
};

}  // namespace Grindle::Runtime
