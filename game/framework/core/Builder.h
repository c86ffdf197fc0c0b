#pragma once

namespace Vantor::Core::Runtime {

// One T for the whole run, made with its default constructor when first asked for.
template <class T>
class Builder {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace Vantor::Core::Runtime
