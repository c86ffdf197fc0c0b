#pragma once

#include <stdexcept>

namespace engine {

// Thrown inside a flow whose wait was cancelled; flows end quietly on it unless they catch it.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace engine
