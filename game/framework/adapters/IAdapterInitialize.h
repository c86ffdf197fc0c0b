#pragma once

namespace Vantor::Quellan::Runtime {

// An adapter that prepares itself once, when its asset is first loaded.
class IAdapterInitialize {
public:
    virtual ~IAdapterInitialize() = default;
    virtual void OnInitialize() = 0;
};

}  // namespace Vantor::Quellan::Runtime
