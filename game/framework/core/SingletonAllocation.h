#pragma once

#include <string_view>

namespace Vantor::Core::Runtime {

// Where the one asset of an AssetSingleton lives. A kind of allocation derives from this and adds
//   template <class T> std::shared_ptr<T> Load() const;
// and an asset class names its allocation as
//   static constexpr SomeAllocation kSingletonAllocation{"where"};
struct SingletonAllocation {
    std::string_view allocation;

protected:
    constexpr explicit SingletonAllocation(std::string_view where) : allocation(where) {}
};

}  // namespace Vantor::Core::Runtime
