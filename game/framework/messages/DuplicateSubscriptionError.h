#pragma once

#include <stdexcept>
#include <string>

namespace Fennick::Soft {

// An object subscribed to a key that it is already subscribed to.
class DuplicateSubscriptionError : public std::logic_error {
public:
    DuplicateSubscriptionError(const std::string& subscriberClass, const std::string& key)
        : std::logic_error(subscriberClass + " has been existed with " + key) {}
};

}  // namespace Fennick::Soft
