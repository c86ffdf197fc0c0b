#pragma once

// A rewarded ad: on_succeed once the reward is earned, on_failed when no ad can show; neither when
// the viewer closes it early.

#include <functional>

class IReward {
public:
    virtual ~IReward() = default;
    virtual void Show(std::function<void()> on_failed, std::function<void()> on_succeed) = 0;
};
