#pragma once

// The framework's banner service: a banner that stands in for a real ad network's.

namespace Vantor::Dravo::Runtime::Ads {

class IBanner {
public:
    virtual ~IBanner() = default;
    // Either may be called in any state; showing a shown banner or hiding a hidden one does nothing new.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Vantor::Dravo::Runtime::Ads
