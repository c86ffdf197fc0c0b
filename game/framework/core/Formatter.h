#pragma once

#include "engine/assets/DataAsset.h"

namespace Vantor::Core::Runtime {

// A data asset that turns K values into T texts and back.
template <class T, class K>
class Formatter : public engine::DataAsset {
public:
    virtual T Format(const K& value) const = 0;
    virtual K Parse(const T& value) const = 0;
};

}  // namespace Vantor::Core::Runtime
