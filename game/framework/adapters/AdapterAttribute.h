#pragma once

#include <any>
#include <string_view>

namespace Vantor::Quellan::Runtime {

// Which asset an adapter class is registered as: its handle type, model type and flag. A class may
// declare `static constexpr AdapterAttribute<Handle, Model> kAdapterAttribute{"flag"};`; without one
// it is registered under its own IAdapter<H, M> types and no flag (see Adapter::Register).
template <class H, class M = std::any>
struct AdapterAttribute {
    using handleType = H;
    using modelType = M;
    std::string_view flag{};
};

}  // namespace Vantor::Quellan::Runtime
