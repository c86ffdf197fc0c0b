#include "game/framework/services/ServiceComparer.h"

#include <typeindex>

namespace Vantor::Dravo::Runtime {

bool ServiceComparer::Equals(const IService<>* x, const IService<>* y) const {
    if (x == y) {
        return true;
    }
    if (!x || !y) {
        return false;
    }
    return GetHashCode(x) == GetHashCode(y);
}

std::size_t ServiceComparer::GetHashCode(const IService<>* service) const {
    return service ? std::type_index(typeid(*service)).hash_code() : 0;
}

}  // namespace Vantor::Dravo::Runtime
