#pragma once

#include <cstddef>

#include "game/framework/services/IService.h"

namespace Vantor::Dravo::Runtime {

// Equality of services by their class: an object (or a missing one) is equal to itself, a missing
// service to no service, and two services are equal when the hash codes of their classes are.
class ServiceComparer {
public:
    bool Equals(const IService<>* x, const IService<>* y) const;
    std::size_t GetHashCode(const IService<>* service) const;

    bool operator()(const IService<>* x, const IService<>* y) const { return Equals(x, y); }
    std::size_t operator()(const IService<>* service) const { return GetHashCode(service); }
};

}  // namespace Vantor::Dravo::Runtime
