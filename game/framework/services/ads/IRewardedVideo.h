#pragma once

// The framework's rewarded-video service: succeed is the reward.

#include <functional>

namespace Vantor::Dravo::Runtime::Ads {

class IRewardedVideo {
public:
    using Action = std::function<void()>;

    virtual ~IRewardedVideo() = default;
    // Either action may be empty; an implementation runs the one that fits the outcome.
    virtual void Show(Action succeed, Action failed) = 0;
};

}  // namespace Vantor::Dravo::Runtime::Ads
