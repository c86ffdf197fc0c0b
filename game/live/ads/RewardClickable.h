#pragma once

// The test panel's rewarded-ad action: shows the rewarded unit of a key and logs how it ended.

#include "game/live/ads/IClickable.h"

class RewardClickable : public IClickable {
public:
    std::string Name() const override { return "reward"; }
    void Click(const std::string& key) override;
};
