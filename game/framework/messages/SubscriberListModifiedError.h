#pragma once

#include <stdexcept>
#include <string>

namespace Fennick::Soft {

// A subscriber subscribed to or unsubscribed from the key whose delivery called it.
class SubscriberListModifiedError : public std::logic_error {
public:
    explicit SubscriberListModifiedError(const std::string& key)
        : std::logic_error("The subscribers of " + key +
                           " changed during its delivery; the delivery stopped") {}
};

}  // namespace Fennick::Soft
