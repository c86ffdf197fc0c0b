#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"

namespace Vantor::Core::Runtime {

// A data asset reachable as T::Instance(), loaded on the first read through the allocation the class
// names (static constexpr ... kSingletonAllocation). A load that finds nothing leaves it null, and the
// next read tries again; once loaded it is kept for the rest of the run.
template <class T>
class AssetSingleton : public engine::DataAsset {
public:
    static T* Instance() {
        static_assert(
            requires { T::kSingletonAllocation.template Load<T>(); },
            "an asset singleton names its kSingletonAllocation");
        if (!m_instance) {
            m_instance = T::kSingletonAllocation.template Load<T>();
        }
        return m_instance.get();
    }

private:
    inline static std::shared_ptr<T> m_instance;
};

}  // namespace Vantor::Core::Runtime
