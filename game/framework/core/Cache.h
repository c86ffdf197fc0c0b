#pragma once

#include <string>
#include <unordered_map>

namespace Vantor::Core::Runtime {

// Values of T by name, shared by the whole run.
template <class T>
class Cache {
public:
    inline static std::unordered_map<std::string, T> Instances;
};

}  // namespace Vantor::Core::Runtime
