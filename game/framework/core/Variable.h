#pragma once

namespace Vantor::Core::Runtime {

// A setting with one value per platform; read as a T it gives the Android one, the build's target.
template <class T>
struct Variable {
    T android{};
    T ios{};
    T unsupported{};

    operator T() const { return android; }
};

}  // namespace Vantor::Core::Runtime
