#pragma once

namespace Vantor::Core::Runtime {

// A marker: implementing it says something about a class, it asks nothing.
template <class T>
class ISign {
public:
    virtual ~ISign() = default;
};

}  // namespace Vantor::Core::Runtime
