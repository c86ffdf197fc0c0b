#pragma once

#include <string>
#include <utility>

namespace Vantor::Core::Runtime::Attributes {

// Inspector marker: only types accepted by `type` (a full type name) are offered for the field. It
// changes nothing in the game.
struct TypeFilterAttribute {
    explicit TypeFilterAttribute(std::string filter) : type(std::move(filter)) {}

    std::string type;
};

}  // namespace Vantor::Core::Runtime::Attributes
