#pragma once

namespace Vantor::UIManager::Runtime {

// A popup that wants one call right after it is created from its template, while still hidden.
class IInitializeOnCreated {
public:
    virtual ~IInitializeOnCreated() = default;
    virtual void OnInitialized() = 0;
};

}  // namespace Vantor::UIManager::Runtime
