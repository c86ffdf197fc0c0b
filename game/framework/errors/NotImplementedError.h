#pragma once

#include <stdexcept>
#include <string>

namespace framework {

// A protocol member that the implementing class was expected to provide and did not.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& member)
        : std::logic_error(member + " is not implemented") {}
};

}  // namespace framework
