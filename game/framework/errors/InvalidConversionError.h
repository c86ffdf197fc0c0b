#pragma once

#include <stdexcept>
#include <string>

namespace framework {

// An object was used as a type it does not implement: a service bound to a slot it cannot fill, a
// message subscriber without the callback being published.
class InvalidConversionError : public std::logic_error {
public:
    InvalidConversionError(const std::string& fromType, const std::string& toType)
        : std::logic_error("Unable to cast object of type '" + fromType + "' to type '" + toType + "'.") {}
};

}  // namespace framework
