#pragma once

// The framework's interstitial service.

#include <functional>

namespace Vantor::Dravo::Runtime::Ads {

class IInterstitial {
public:
    using Action = std::function<void()>;

    virtual ~IInterstitial() = default;
    // Either action may be empty; an implementation runs the one that fits the outcome.
    virtual void Show(Action succeed, Action failed) = 0;
};

}  // namespace Vantor::Dravo::Runtime::Ads
