#pragma once

#include <stdexcept>
#include <string>

namespace Vantor::Dravo::Runtime {

// The global services could not be brought up; the game cannot run without them.
class ServiceBootstrapError : public std::runtime_error {
public:
    explicit ServiceBootstrapError(const std::string& cause)
        : std::runtime_error("Service bootstrap: " + cause) {}
};

}  // namespace Vantor::Dravo::Runtime
